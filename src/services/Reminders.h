#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "framework/timers/TimerTween.h"

// Local reminders to come back: after one and two hours, and on five evenings.

namespace kerbside {

class KQNotificationManager final : public Object {
public:
    /// Replaces the whole schedule.
    static void AddNotifications();
    /// Cancels every reminder as soon as the notification service is ready.
    static void RemoveNotifications();

private:
    Handle<Timer> timer;  // Waits for the service.
};

namespace KQAndroidNotification {

void AddNotifications();
void RemoveNotifications();
/// Schedules one reminder on a channel of its own.
void CreatNotificaionWuthId(const std::string& channlId, const std::string& detail, DateTime time);
inline void Register() {}

}  // namespace KQAndroidNotification

/// Works out the same schedule but has no service to hand it to.
namespace KQIOSNotigication {

void AddNotifications();
inline void RemoveNotifications() {}
inline void CreatNofification(const std::string& /*identifier*/, const std::string& /*detail*/, DateTime /*time*/) {}

}  // namespace KQIOSNotigication
}  // namespace kerbside
