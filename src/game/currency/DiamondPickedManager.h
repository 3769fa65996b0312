#pragma once

#include "engine/core/Callback.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// Spends the account's diamonds.
class DiamondPickedManager final : public SingletonComponent<DiamondPickedManager> {
public:
    /// Only the first call acts.
    void Init();
    /// Takes the diamonds and runs `onUsed`, or shows a tip when they are short. A count of 0 or less does nothing.
    void UseDiamond(int count, const Action& onUsed);

private:
    bool isInit = false;
};

}  // namespace kerbside
