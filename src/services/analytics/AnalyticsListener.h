#pragma once

#include "engine/core/Object.h"

namespace kerbside {

/// Turns each analytics event on the EventDispatcher into named parameters and has them sent. An event whose payload
/// is too short or of the wrong kind is logged and dropped.
class AnalyticsListener final : public Object {
public:
    /// Subscribes, the first time only.
    void Init();

private:
    bool isInit = false;
};

}  // namespace kerbside
