/*
 * Paces the rating prompt with three stored settings: the prompts shown, the day prompting
 * stopped, and whether the player has rated. A start clears the count if the stop was on another
 * day, then sets one timer, unless the player has rated or prompting has stopped for today. When
 * the timer fires, the window is shown and the count goes up.
 */
#include "services/rating/RateManager.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Fields.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventDispatcher.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"
#include "services/Links.h"
#include "services/RemoteConfig.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {
namespace {

bool HasRated() {
    return Settings::Get().GetInt(RateManager::userIsRate) == 1;
}

/// The day on which prompting stopped, if it has.
std::optional<DateTime> StoppedOn() {
    if (!Settings::Get().Has(RateManager::userinfoOfLastRateTime)) return std::nullopt;
    const std::string text = Settings::Get().GetText(RateManager::userinfoOfLastRateTime);
    // Only the day is kept, so that it can be compared with Today. A text that cannot be parsed is
    // logged and counts as no stop.
    if (const std::optional<DateTime> time = DateTime::Parse(text)) return time->Date();
    UtilsLog::LogError("Not a date: " + text);
    return std::nullopt;
}

void StopForToday() {
    Settings::Get().SetText(RateManager::userinfoOfLastRateTime, DateTime::Now().ToText());
    Settings::Get().Save();
}

}  // namespace

KERBSIDE_COMPONENT(RateManager);

void RateManager::OnStart() {
    if (HasRated()) return;
    // Any day but today counts, so a stop dated ahead of the clock is cleared too.
    if (const std::optional<DateTime> day = StoppedOn(); day && day != DateTime::Today()) {
        Settings& settings = Settings::Get();
        settings.SetInt(userTodyShowRateTimes, 0);
        settings.Delete(userinfoOfLastRateTime);  // Or every later start would reset the count again.
        settings.Save();
    }
    CountDownToShowRateWindow();
}

void RateManager::CountDownToShowRateWindow() {
    if (HasRated() || StoppedOn() == DateTime::Today()) return;
    // With a limit of 3, starts that find a count of 0, 1 or 2 set the timer; one that finds 3
    // records the stop instead.
    if (Settings::Get().Has(userTodyShowRateTimes) &&
        Settings::Get().GetInt(userTodyShowRateTimes) >= RemoteConfigUtil::GetInt(RemoteConfig::RateShowMaxCount)) {
        return StopForToday();
    }
    TimerTween::Delay(RemoteConfigUtil::GetFloat(RemoteConfig::RateShowTime), {this, &RateManager::OnPromptDue})
        .Start();
}

void RateManager::OnPromptDue() {
    ShowRateWindow();
    Settings& settings = Settings::Get();
    settings.SetInt(userTodyShowRateTimes, SaturatingAdd(settings.GetInt(userTodyShowRateTimes), 1));
    settings.Save();
}

void RateManager::ShowRateWindow() {
    WindowManager::Instance().ShowWindow(WindowNames::RateWindow, false, WindowLayer::Hud);
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Comment_Show);
}

void RateManager::ShowRateView() {
    OpenStorePage();
    Settings::Get().SetInt(userIsRate, 1);
    // Comes last because it also saves, which stores the rated mark along with the day.
    StopForToday();
}

}  // namespace kerbside
