/*
 * Plans the local reminders and hands each one to the notification service, or to an empty
 * function on the platform that has none. Adding cancels any waiting retry, clears the old
 * reminders and then schedules new ones. Removing polls with a timer until the service has
 * initialised, and then cancels everything. The manager's single timer handle links the two paths.
 */
#include "services/Reminders.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/text/Language.h"
#include "services/outside/OutsideServices.h"

namespace kerbside {
namespace {

// The platform supplies the create function, so both share the same ids, texts and times.
void Schedule(void (*create)(const std::string& id, const std::string& text, DateTime time)) {
    constexpr int kEvenings = 5, kEveningHour = 18, kEveningMinutes = 120;
    const DateTime now = DateTime::Now();
    create("OfflineRewards", ToLanguageValue(LanguageType::Notification_OffLineRewardMax), now.AddHours(1));
    create("offline2Hours", ToLanguageValue(LanguageType::Notification_2H), now.AddHours(2));
    for (int day = 0; day < kEvenings; ++day) {
        const int minutes = Random::Range(0, kEveningMinutes + 1);
        if (now.Hour() >= kEveningHour) continue;
        // Counting from today's midnight makes the time of day independent of when this runs. With
        // 45 minutes and day 2, the reminder falls at 18:45 two days from today.
        create(fmt::format("notificationEveryDay{}", day), ToLanguageValue(LanguageType::Notification_EveryDay),
               now.Date().AddHours(kEveningHour).AddMinutes(minutes).AddDays(day));
    }
}

/// Answers whether to try again.
bool TryToCancelAll() {
    if (!Global<NotificationService>().Initialise()) return true;
    KQAndroidNotification::RemoveNotifications();
    return false;
}

}  // namespace

void KQNotificationManager::AddNotifications() {
    // A retry still waiting for the service would otherwise cancel the reminders that are about to
    // be added.
    TimerTween::Cancel(Global<KQNotificationManager>().timer);
    KQAndroidNotification::AddNotifications();
}

void KQNotificationManager::RemoveNotifications() {
    constexpr float kRetrySeconds = 0.2f;
    KQNotificationManager& manager = Global<KQNotificationManager>();
    TimerTween::Cancel(manager.timer);  // One left over would wipe a later schedule.
    // Real time keeps the retries going while game time is stopped.
    manager.timer = TimerTween::Repeat(kRetrySeconds, {&manager, TryToCancelAll}).SetUseRealTime(true).Start();
}

void KQAndroidNotification::AddNotifications() {
    // Clears what an earlier call scheduled, so repeated calls do not pile up reminders.
    RemoveNotifications();
    Schedule(CreatNotificaionWuthId);
}

void KQAndroidNotification::RemoveNotifications() {
    Global<NotificationService>().CancelAll();
}

void KQAndroidNotification::CreatNotificaionWuthId(const std::string& channlId, const std::string& detail,
                                                   DateTime time) {
    constexpr int kHighImportance = 4;
    NotificationService& service = Global<NotificationService>();
    // The channel has to exist before Send names it. The id doubles as the channel name, so each
    // evening's reminder, numbered by day, gets a channel of its own.
    service.RegisterChannel(
        {.id = channlId, .name = channlId, .description = "Generic notifications", .importance = kHighImportance});
    service.Send({.text = detail, .smallIcon = "icon_0", .fireTime = time}, channlId);
    log::Info("{}推送时间:{}", channlId, time.ToText());
}

void KQIOSNotigication::AddNotifications() {
    Schedule(CreatNofification);
}

}  // namespace kerbside
