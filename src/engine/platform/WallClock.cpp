/*
 * Supplies the date and time either from the device or from a virtual clock, which adds the real
 * time passed since it was last set to the moment it was set to.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

#include "engine/core/Time.h"

namespace kerbside {
namespace {

class DeviceClock final : public WallClock {
    DateTime Now() const override {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        tm local{};
        localtime_r(&now.tv_sec, &local);
        // The C struct counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
        // The nanoseconds are added as a fraction of a second.
        return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec)
            .AddSeconds(now.tv_nsec * 1e-9);
    }
};

}  // namespace

std::unique_ptr<WallClock> WallClock::MakeDefault() {
    return std::make_unique<VirtualClock>();
}

std::unique_ptr<WallClock> WallClock::OfDevice() {
    return std::make_unique<DeviceClock>();
}

DateTime VirtualClock::Now() const {
    return setTo.AddSeconds(Time::Now(Clock::Real) - setAt);
}

void VirtualClock::Set(DateTime now) {
    setTo = now;
    setAt = Time::Now(Clock::Real);
}

}  // namespace kerbside
