#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"

// Frame-driven timers. The functions at the end make and register one; it does nothing until it is started.
//
//     Handle<Timer> timer = TimerTween::Delay(0.5f, {this, &Shop::OnDue}).SetUseRealTime(true).Start();
//     TimerTween::Cancel(timer);  // Safe on a timer that is over.

namespace kerbside {
namespace Quarn::TimerTween {

/// Counts passes of one duration. It belongs to the owner of its callbacks and ends with it. Once it is done, it is
/// freed and its handles are empty.
class Timer final : public Object {
public:
    Timer(float seconds, Action complete, Callback<float> update = {}, int passes = 1, bool realTime = false,
          Object* owner = nullptr);

    Handle<Timer> Start();
    /// Ends it without its completion.
    void Cancel();
    void Pause();
    void Resume();

    /// Runs at the end of each pass.
    Timer& SetOnComplete(Action callback);
    /// Runs every frame with the eased ratio.
    Timer& SetOnUpdate(Callback<float> callback);
    /// The number of passes; 0 is endless.
    Timer& SetLoop(int passes);
    Timer& SetUseRealTime(bool value);
    Timer& SetEase(Ease value);
    Timer& SetOwner(const Object* owner) { return SetOwner(owner ? owner->Id() : ObjectId{}); }
    Timer& SetOwner(ObjectId owner);
    Timer& SetTag(std::string value);
    void SetId(int value) { timerId = value; }

    int ID() const { return timerId; }
    const std::string& Tag() const { return tag; }
    float Duration() const { return duration; }
    int Loop() const { return loop; }
    bool UseRealTime() const { return clock == Clock::Real; }
    bool IsCompleted() const { return isCompleted; }
    bool IsPaused() const { return timeElapsedBeforePause.has_value(); }
    bool IsCancelled() const { return timeElapsedBeforeCancel.has_value(); }
    bool IsDone() const { return isCompleted || IsCancelled() || IsOwnerDestroyed(); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    /// 1 for a duration of 0.
    float GetRatioComplete() const { return duration > 0 ? GetTimeElapsed() / duration : 1; }
    float GetRatioRemaining() const { return 1 - GetRatioComplete(); }

    /// The manager's step.
    void Update();

private:
    bool IsOwnerDestroyed() const { return autoDestroyOwner != ObjectId{} && !autoDestroyOwner.IsAlive(); }
    void AdoptOwner(ObjectId owner);

    Action onComplete;
    Callback<float> onUpdate;
    std::optional<float> timeElapsedBeforePause, timeElapsedBeforeCancel;
    ObjectId autoDestroyOwner;
    double startTime = 0, lastUpdateTime = 0;
    float duration;
    int loop, loopedCount = 0, timerId = 0;
    Ease ease = Ease::Linear;
    Clock clock;
    bool isCompleted = false, startFlag = false;
    std::string tag;
};

constexpr int kTimerIds = 1'000'000;

/// The last timer id given. Ids run from 1 to a million and round again.
class TimerGlobal {
public:
    static int Counter() { return Global<TimerGlobal>().counter; }
    static void SetCounter(int value) { Global<TimerGlobal>().counter = value > kTimerIds ? 1 : value; }

private:
    int counter = 0;
};

/// Owns the timers and steps them once a frame, after the windows.
class TimerManager final : public SingletonComponent<TimerManager> {
public:
    /// The timer joins at the next update. One that is refused is dead on return.
    Timer& RegisterTimer(Owned<Timer> timer);
    Timer* GetTimer(int id) const;
    void CancelTimer(Timer& timer);
    void CancelTimer(int id);
    void CancelAllTimers();
    void PauseAllTimers();
    void ResumeAllTimers();

    /// How many are registered and not done; for finding leaks.
    size_t TimerCount() const;

private:
    int FrameOrder() const override;
    void OnFrame() override;
    void OnDestroyed() override;

    std::vector<Owned<Timer>> timers, timersToAdd;
};

/// An owned method or lambda that answers whether to go on: `{this, &Spawner::MakeOne}`.
struct RepeatCallback {
    template <class Owner, class Function>
    RepeatCallback(Owner* ownedBy, Function function) : owner(ownedBy->Id()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            call = std::bind_front(function, ownedBy);
        } else {
            call = std::move(function);
        }
    }

    ObjectId owner;
    std::function<bool()> call;
};

Timer& Delay(float delayTime, Action call);
/// Calls `updateCallback` every frame with a value on its way from `from` to `to`.
Timer& Value(float from, float to, float duration, const Callback<float>& updateCallback, Action complteCallback = {});
/// The same, but only when the ratio has moved by `interval` since the last call.
Timer& Value(float from, float to, float duration, float interval, const Callback<float>& updateCallback,
             Action complteCallback = {});
/// Calls back every `interval` seconds until the answer is false.
Timer& Repeat(float interval, RepeatCallback repeatCallback);
/// The same, at most `count` times (0 is endless). Null for a negative count.
Timer* RepeatCount(float interval, int count, RepeatCallback repeatCallback);

void Cancel(const Handle<Timer>& timer);
void Cancel(int id);
void Pause(int id);
void Resume(int id);

}  // namespace Quarn::TimerTween

namespace TimerTween = Quarn::TimerTween;
using Quarn::TimerTween::Timer;
using Quarn::TimerTween::TimerManager;

}  // namespace kerbside
