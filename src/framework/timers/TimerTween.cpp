/*
 * Runs callbacks after a delay, at the end of repeated passes, or each frame with an eased ratio.
 * The free functions build a Timer and hand it to TimerManager, which owns it, gives it an id and
 * updates it once a frame until it is done. A timer counts only after Start. Its progress is
 * worked out from startTime on its clock, so a pause or a change of clock moves startTime instead
 * of keeping a running sum.
 */
#include "framework/timers/TimerTween.h"

#include "engine/core/Log.h"
#include "framework/base/FrameOrder.h"
#include "framework/timers/EaseTool.h"

namespace kerbside::Quarn::TimerTween {

Timer::Timer(float seconds, Action complete, Callback<float> update, int passes, bool realTime, Object* owner)
    : onComplete(std::move(complete)),
      onUpdate(std::move(update)),
      duration(seconds),
      loop(passes),
      clock(realTime ? Clock::Real : Clock::Game) {
    // The order settles who owns the timer: the given owner first, then that of the update, then
    // that of the completion, since AdoptOwner fills only an empty id.
    SetOwner(owner);
    AdoptOwner(onUpdate.OwnerId());
    AdoptOwner(onComplete.OwnerId());
}

Handle<Timer> Timer::Start() {
    // Both times are set, so the first Update does not count the time between creation and Start.
    startTime = lastUpdateTime = Time::Now(clock);
    startFlag = true;
    return this;
}

void Timer::Cancel() {
    if (IsDone()) return;
    // The elapsed time is read before the pause is cleared, so a timer cancelled while paused
    // keeps the time at which it was paused.
    timeElapsedBeforeCancel = GetTimeElapsed();
    timeElapsedBeforePause.reset();
}

void Timer::Pause() {
    if (!IsPaused() && !IsDone()) timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    // Clearing the mark is enough, because Update has been moving startTime along during the
    // pause.
    if (!IsDone()) timeElapsedBeforePause.reset();
}

Timer& Timer::SetOnComplete(Action callback) {
    if (onComplete) log::Warning("Timer already has onComplete function,you will override it");
    onComplete = std::move(callback);
    AdoptOwner(onComplete.OwnerId());
    return *this;
}

Timer& Timer::SetOnUpdate(Callback<float> callback) {
    if (onUpdate) log::Warning("Timer already has onUpdate function,you will override it");
    onUpdate = std::move(callback);
    AdoptOwner(onUpdate.OwnerId());
    return *this;
}

Timer& Timer::SetLoop(int passes) {
    if (passes < 0) log::Error("loop can not less than 0, we force set it to 1");
    // Zero is kept and means passes without end.
    loop = passes < 0 ? 1 : passes;
    return *this;
}

Timer& Timer::SetUseRealTime(bool value) {
    // A timer that has started keeps the time that it has counted.
    const double before = Time::Now(clock);
    clock = value ? Clock::Real : Clock::Game;
    // With a start at 10 on a game clock now at 13, and a real clock at 100, the start becomes 97,
    // so 3 seconds are still counted.
    startTime += Time::Now(clock) - before;
    lastUpdateTime += Time::Now(clock) - before;
    return *this;
}

Timer& Timer::SetEase(Ease value) {
    ease = value;
    return *this;
}

Timer& Timer::SetOwner(ObjectId owner) {
    autoDestroyOwner = owner;
    return *this;
}

Timer& Timer::SetTag(std::string value) {
    tag = std::move(value);
    return *this;
}

void Timer::AdoptOwner(ObjectId owner) {
    if (autoDestroyOwner == ObjectId{}) autoDestroyOwner = owner;
}

float Timer::GetTimeElapsed() const {
    const double now = Time::Now(clock);
    // A timer past its end reports its duration and not more, however late the frame is.
    if (isCompleted || now >= startTime + duration) return duration;
    return timeElapsedBeforeCancel.value_or(timeElapsedBeforePause.value_or(static_cast<float>(now - startTime)));
}

void Timer::Update() {
    if (!startFlag || IsDone()) return;
    const double now = Time::Now(clock);
    // Storing the new time in the same step makes each interval count once, and keeps it current
    // during a pause too.
    const double sinceLastUpdate = now - std::exchange(lastUpdateTime, now);
    if (IsPaused()) {
        // The start moves with the clock, so the elapsed time stands still: paused at 12 with a
        // start of 10, the start is 13 when the clock shows 15, still 2 seconds in.
        startTime += sinceLastUpdate;
        return;
    }

    if (onUpdate) onUpdate(EaseTool::Get(ease)(GetRatioComplete()));
    // The second IsDone catches a timer that its own update has just cancelled, whose completion
    // must not run.
    if (now < startTime + duration || IsDone()) return;
    onComplete();
    ++loopedCount;
    // With 3 passes the third raises the count to 3 and completes the timer; with 0 this branch is
    // never taken.
    if (loop != 0 && loopedCount >= loop) {
        isCompleted = true;
    } else {
        startTime = now;  // The overshoot is dropped, so passes are never closer than their duration.
    }
}

Timer& TimerManager::RegisterTimer(Owned<Timer> timer) {
    // The reference is taken while `timer` still holds the object, since it is moved into the list
    // below.
    Timer& registered = *timer;
    // Once the ids have come round, one may still be held by a long timer: the next free id is taken instead, or a
    // timer that its caller started would never run.
    for (int tries = 0; tries < kTimerIds; ++tries) {
        TimerGlobal::SetCounter(TimerGlobal::Counter() + 1);
        const int id = TimerGlobal::Counter();
        if (GetTimer(id)) continue;
        timer->SetId(id);
        // New timers wait in a list of their own, because a callback may register one while
        // OnFrame walks `timers`, and growing that list would break the walk.
        timersToAdd.push_back(std::move(timer));
        return registered;
    }
    log::Error("can not register timer, for every id is in use");
    return registered;
}

Timer* TimerManager::GetTimer(int id) const {
    // Both lists are searched, so a timer can be found before its first frame.
    for (const auto* list : {&timersToAdd, &timers}) {
        for (const Owned<Timer>& timer : *list) {
            if (timer->ID() == id && timer->IsAlive()) return timer.get();
        }
    }
    return nullptr;
}

// An expired timer is as good as gone. It leaves the list in OnFrame, which may be walking it just now.
void TimerManager::CancelTimer(Timer& timer) {
    timer.Cancel();
    timer.Expire();
}

void TimerManager::CancelTimer(int id) {
    if (Timer* timer = GetTimer(id)) timer->Cancel();
}

void TimerManager::CancelAllTimers() {
    for (const Owned<Timer>& timer : timers) CancelTimer(*timer);
    // OnFrame does not run callbacks while it walks this list, so these can be removed outright.
    timersToAdd.clear();
}

void TimerManager::PauseAllTimers() {
    for (const Owned<Timer>& timer : timers) timer->Pause();
}

void TimerManager::ResumeAllTimers() {
    for (const Owned<Timer>& timer : timers) timer->Resume();
}

size_t TimerManager::TimerCount() const {
    const auto isPending = [](const Owned<Timer>& timer) { return !timer->IsDone(); };
    return std::ranges::count_if(timers, isPending) + std::ranges::count_if(timersToAdd, isPending);
}

int TimerManager::FrameOrder() const {
    return frameOrder::kTimers;
}

void TimerManager::OnFrame() {
    // The waiting timers join before the walk, so one registered by a callback during the walk
    // gets its first update in the next frame.
    std::ranges::move(timersToAdd, std::back_inserter(timers));
    timersToAdd.clear();
    for (const Owned<Timer>& timer : timers) timer->Update();
    // Finished timers leave only after the walk, as erasing during it would invalidate the
    // iteration.
    std::erase_if(timers, [](const Owned<Timer>& timer) { return timer->IsDone(); });
}

void TimerManager::OnDestroyed() {
    CancelAllTimers();
}

namespace {

Timer& Register(float duration, int loop = 1) {
    return TimerManager::Instance().RegisterTimer(Owned<Timer>(new Timer(duration, {}, {}, loop)));
}

/// `update` gets the eased ratio, for as long as the callback that it serves has an owner.
template <class Update>
Timer& RegisterValue(float duration, ObjectId owner, Update update, Action complete) {
    // The owner is set first, because the update below belongs to the timer itself and would
    // otherwise be no tie to the caller's object.
    Timer& timer = Register(duration).SetOwner(owner).SetOnComplete(std::move(complete));
    return timer.SetOnUpdate({&timer, std::move(update)});
}

float ValueAt(float from, float to, float ratio) {
    // A finished ratio gives `to` exactly, without the rounding that interpolation can leave.
    return ratio == 1 ? to : Mix(from, to, ratio);
}

Timer* Find(int id) {
    return id > 0 ? TimerManager::Instance().GetTimer(id) : nullptr;
}

}  // namespace

Timer& Delay(float delayTime, Action call) {
    return Register(delayTime).SetOnComplete(std::move(call));
}

Timer& Value(float from, float to, float duration, const Callback<float>& updateCallback, Action complteCallback) {
    // Everything is captured by copy, because the reference to the callback may be gone by the
    // time the timer runs.
    const auto update = [=](float ratio) { updateCallback(ValueAt(from, to, ratio)); };
    return RegisterValue(duration, updateCallback.OwnerId(), update, std::move(complteCallback));
}

Timer& Value(float from, float to, float duration, float interval, const Callback<float>& updateCallback,
             Action complteCallback) {
    const auto update = [=, lastRatio = 0.0f](float ratio) mutable {
        log::Info("  t:{}", ratio);
        // `interval` is a distance in eased ratio, not in seconds. With 0.25, a ratio of 0.1 is
        // held back, 0.3 is passed on, and the next has to differ from 0.3 by at least 0.25.
        if (std::abs(ratio - lastRatio) < interval) return;
        lastRatio = ratio;
        updateCallback(ValueAt(from, to, ratio));
    };
    return RegisterValue(duration, updateCallback.OwnerId(), update, std::move(complteCallback));
}

Timer& Repeat(float interval, RepeatCallback repeatCallback) {
    // RepeatCount gives null only for a negative count, so the result for 0 can be dereferenced.
    return *RepeatCount(interval, 0, std::move(repeatCallback));
}

Timer* RepeatCount(float interval, int count, RepeatCallback repeatCallback) {
    if (count < 0) {
        log::Error("error, count<0");
        return nullptr;
    }
    Timer& timer = Register(interval, count).SetOwner(repeatCallback.owner);
    // The timer can be captured by reference because it holds this callback itself.
    const auto onPassEnd = [&timer, repeat = std::move(repeatCallback)] {
        // The owner is checked before the call, so nothing runs on a dead one. A callback that
        // returns false ends the repeats before the count is reached.
        if (!repeat.owner.IsAlive() || !repeat.call()) timer.Cancel();
    };
    return &timer.SetOnComplete({&timer, onPassEnd});
}

void Cancel(const Handle<Timer>& timer) {
    if (timer) timer->Cancel();
}

void Cancel(int id) {
    if (Timer* timer = Find(id)) timer->Cancel();
}

void Pause(int id) {
    if (Timer* timer = Find(id)) timer->Pause();
}

void Resume(int id) {
    if (Timer* timer = Find(id)) timer->Resume();
}

}  // namespace kerbside::Quarn::TimerTween
