#pragma once

#include <deque>

#include "framework/windows/Window.h"

namespace kerbside {

/// The quest banner of the main window.
class QuestArea final : public Area {
public:
    /// No reward is being shown and none waits.
    bool isFinish() const { return !isFlying && showQueue.empty(); }

private:
    bool isFlying = false;
    std::deque<int> showQueue;  // The ids of reached quests.
};

}  // namespace kerbside
