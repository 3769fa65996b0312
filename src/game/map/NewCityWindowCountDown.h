#pragma once

#include "framework/timers/TimerTween.h"
#include "game/GameCenter.h"

namespace kerbside {

/// Counts down, on real time, to the next diamond reward of one finished city.
class NewCityWindowCountDown final : public Object {
public:
    void SetData(const GameCenter::SmallCityInfo& info);
    /// Resumes from the saved time of the city's last reward; with none, a full period starts now.
    void CheckCountDown();
    /// Counts down from CountDownTime.
    void BeginCountDown();
    /// Counts down a full period.
    void ReCountDown();

    GameCenter::SmallCityInfo dataSource;
    int LastTime = 0;       // Seconds left.
    int CountDownTime = 0;  // Seconds at the start.
    bool isOnCountDown = false;
    Signal<int> OnCountDownUpdate;  // At the start and after every second.
    Signal<> OnCountDownEnd;

private:
    bool Tick();

    Handle<Timer> timer;
};

}  // namespace kerbside
