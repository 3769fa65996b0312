#pragma once

#include <string_view>

#include "framework/base/Singleton.h"

namespace kerbside {

/// Decides when to ask for a rating: once a start at most, a few minutes in, until the player has answered.
class RateManager final : public SingleBehaviour<RateManager> {
public:
    // Keys of the stored settings.
    static constexpr std::string_view userinfoOfLastRateTime = "LastShowRateView";  // When prompting last stopped.
    static constexpr std::string_view userTodyShowRateTimes = "userTodyShowRateTimes";
    static constexpr std::string_view userIsRate = "userIsRate";

    void CountDownToShowRateWindow();
    void ShowRateWindow();
    /// Opens the store page, and never asks again.
    static void ShowRateView();

    // The platforms that the game runs on need no permission for reminders.
    void CheckNofificationAuth() {}
    void RequestAuthorization() {}

private:
    void OnStart() override;
    void OnPromptDue();
};

}  // namespace kerbside
