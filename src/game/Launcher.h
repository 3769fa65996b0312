#pragma once

#include "framework/base/Singleton.h"

namespace kerbside {

/// The scene's entry: reads the tables, starts the services, opens the windows that last for the run, and starts the
/// game behind the loading screen.
class Launcher final : public SingleBehaviour<Launcher> {
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
