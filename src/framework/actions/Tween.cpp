/*
 * Keeps the time, the passes and the ending that the tween actions share. Run starts a pass and
 * Update moves it to the clock's reading; when a pass is over, OnPartialTweenFinished counts it
 * and either starts the next or calls Finish. The holder must be set before Run, since
 * TweenInterval hands it to Begin and Apply.
 */
#include "framework/actions/Tween.h"

#include "engine/core/Log.h"
#include "framework/actions/Actions.h"

namespace kerbside::Quarn::cc {

Tween& Tween::Easing(Ease ease) {
    easeFunc = EaseTool::Get(ease);
    return *this;
}

Tween& Tween::From(Value value) {
    fromPara = std::move(value);
    return *this;
}

Tween& Tween::OnUpdate(Callback<float> callback) {
    updateCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<const Payload&> callback, Payload params) {
    completeCallback = std::move(callback);
    completeCallbackParams = std::move(params);
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool value) {
    clock = value ? Clock::Real : Clock::Game;
    return *this;
}

Tween& Tween::SetRepeatTimes(int times) {
    repeatTimes = times;
    return *this;
}

Tween& Tween::SetRepeatType(RepeatType type) {
    repeatType = type;
    return *this;
}

Tween& Tween::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

Tween& Tween::SetTweenName(std::string name) {
    tweenName = std::move(name);
    return *this;
}

Sequence Tween::Delay(float seconds) const {
    return {DelayTime(seconds), *this};
}

void Tween::Pause() {
    if (!std::exchange(isPause, true)) lastPausedTime = GetTime();
}

void Tween::Resume() {
    if (std::exchange(isPause, false)) totalPausedTime += GetTime() - lastPausedTime;
}

void Tween::Finish() {
    isDone = true;
    // With the count back at 0, a later Run is a first pass again and calls Begin.
    repeatedTimes = 0;
    completeCallback(completeCallbackParams);
    TweenFinished({holder, this});
}

void Tween::StartPassClock() {
    isDone = false;
    truePartialRunTime = 0;
    // Offsets the pauses made before this pass, as ReadPassClock subtracts the whole total.
    // Started at 10 with 2 s paused, startTime is 8; after 3 s more, the reading at 16 is 16 - 8 -
    // 5 = 3.
    startTime = GetTime() - totalPausedTime;
}

float Tween::ReadPassClock() {
    return truePartialRunTime = static_cast<float>(GetTime() - startTime - totalPausedTime);
}

bool Tween::ReportUpdate() const {
    if (!isDone && IsStillWanted()) updateCallback(truePartialRunTime);
    return isDone;
}

void FiniteTimeTween::OnPartialTweenFinished() {
    ++repeatedTimes == repeatTimes ? Finish() : Run();
}

void TweenInterval::Run() {
    tweenDiretion = repeatedTimes > 0 && repeatType == RepeatType::PingPong ? -tweenDiretion : 1;
    if (repeatedTimes == 0 && !isRejected) Begin(*holder);
    StartPassClock();
}

bool TweenInterval::Update() {
    if (isDone || isPause) return isDone;
    const float elapsed = ReadPassClock();
    // At the end the curve is bypassed, so the value lands exactly on the target and a duration of
    // 0 is not divided by.
    if (!isRejected) Apply(*holder, elapsed < duration ? easeFunc(elapsed / duration) : 1);
    if (IsPassOver(elapsed)) {
        OnPartialTweenFinished();
        if (!isDone && !isRejected) Apply(*holder, 0);
    }
    return ReportUpdate();
}

void TweenInterval::Accept(bool accepted, float seconds, std::string_view rejection) {
    if (isRejected) return;
    isRejected = !accepted;
    // With duration 0 a rejected action's pass ends at its first Update, so OnComplete can still
    // be reached.
    duration = accepted ? seconds : 0;
    if (isRejected) log::Error("{}", rejection);
}

}  // namespace kerbside::Quarn::cc
