#pragma once

#include <memory>

#include "engine/core/Globals.h"
#include "engine/platform/DateTime.h"

namespace kerbside {

/// The source of DateTime::Now(): a VirtualClock, until Desktop puts the device's clock in place.
class WallClock {
public:
    static std::unique_ptr<WallClock> MakeDefault();
    static std::unique_ptr<WallClock> OfDevice();
    virtual ~WallClock() = default;

    virtual DateTime Now() const = 0;
};

/// A clock that moves only with the frames' real time. It starts at 2026-01-01 09:00:00.
class VirtualClock final : public WallClock {
public:
    /// The run's clock, when it has not been replaced by another kind.
    static VirtualClock& Get() { return dynamic_cast<VirtualClock&>(Global<WallClock>()); }

    DateTime Now() const override;
    void Set(DateTime now);
    /// Jumps without running any frame.
    void Skip(double seconds) { Set(Now().AddSeconds(seconds)); }

private:
    DateTime setTo{2026, 1, 1, 9};
    double setAt = 0;  // In real time.
};

}  // namespace kerbside
