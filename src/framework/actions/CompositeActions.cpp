// The actions that wait, call, and run other actions.

#include "engine/core/Log.h"
#include "framework/actions/Actions.h"

namespace kerbside::Quarn::cc {

DelayTime::DelayTime(float time) : Cloneable("DelayTime") {
    duration = time;
}

Sequence DelayTime::Delay(float) const {
    log::Error("Set delay for DelayTime will not take effect");
    // The sequence holds just a copy of this wait, without the extra one that Tween::Delay would
    // put before it.
    return {Composite::Child(*this)};
}

CallFunc::CallFunc(Callback<const Payload&> function, Payload arguments)
    : Cloneable("CallFunc"), func(std::move(function)), paras(std::move(arguments)) {
    if (func.OwnerId() == ObjectId{}) log::Error("func can not be null");
}

void CallFunc::Run() {
    StartPassClock();
    func(paras);
}

bool CallFunc::Update() {
    if (isDone) return true;
    // Run has already called the function, so the pass ends here. With three repeats, the first
    // Run and the first two updates each call it, and the third update finishes.
    OnPartialTweenFinished();
    ReadPassClock();
    return ReportUpdate();
}

void CallFunc::Pause() {
    log::Warning("CallFunc is TweenInstant, can not Pause");
}

void CallFunc::Resume() {
    log::Warning("CallFunc is TweenInstant, can not Resume");
}

Composite::Composite(std::string name, std::initializer_list<Child> actions, std::string_view ifEmpty,
                     std::string_view ifEased)
    : TweenInterval(std::move(name)), easingError(ifEased) {
    if (actions.size() == 0) log::Error("{}", ifEmpty);
    // The children are copies owned here, because the listed actions may be temporaries that end
    // with the caller's statement.
    for (const Child& action : actions) children.push_back(action.tween.Clone());
}

Composite::Composite(const Composite& other) : TweenInterval(other), easingError(other.easingError) {
    // The position and the running child stay at their defaults, since a copied pointer would lead
    // into the other composite's children.
    for (const auto& child : other.children) children.push_back(child->Clone());
}

Tween& Composite::Easing(Ease) {
    log::Error("{}", easingError);
    return *this;
}

void Composite::SetHolder(GameObject& object) {
    Tween::SetHolder(object);
    for (const auto& child : children) child->SetHolder(object);
}

void Composite::Run() {
    next = 0;
    RunNext();
}

void Composite::RunNext() {
    // The clock restarts for each child, so OnUpdate gets the seconds since the current child
    // began, not those of the whole pass.
    StartPassClock();
    curRunningTween = next < children.size() ? children[next++].get() : nullptr;
    curRunningTween ? curRunningTween->Run() : OnPartialTweenFinished();
}

bool Composite::Update() {
    if (isDone || isPause) return isDone;
    // A callback in the child's update may have removed this composite or its object; then nothing
    // further is started.
    if (curRunningTween && curRunningTween->Update() && IsStillWanted()) RunNext();
    ReadPassClock();
    return ReportUpdate();
}

void Composite::OnPartialTweenFinished() {
    // An empty composite finishes at once; an endless one would otherwise go round through Run and
    // RunNext without returning.
    if (++repeatedTimes == repeatTimes || children.empty()) return Finish();
    if (repeatTimes > 0 && repeatedTimes > repeatTimes) return log::Error("something wrong!!");
    Run();
}

void Composite::Finish() {
    curRunningTween = nullptr;
    Tween::Finish();
}

void Composite::Pause() {
    Tween::Pause();
    // The child reads its own clock, which would run on through the pause.
    if (curRunningTween) curRunningTween->Pause();
}

void Composite::Resume() {
    Tween::Resume();
    if (curRunningTween) curRunningTween->Resume();
}

void Composite::ExpireParts() {
    for (const auto& child : children) {
        child->ExpireParts();
        child->Expire();
    }
}

Sequence::Sequence(std::initializer_list<Child> tweens)
    : Cloneable("Sequence", tweens, "tweens must contain at least one", "Sequence set easing will not work") {}

Repeat::Repeat(int times, std::initializer_list<Child> tweens)
    : Cloneable("Repeat", tweens, "error, repeat tweens at leaset have one",
                "set easing for repeat tween will not work") {
    repeatTimes = times;
}

}  // namespace kerbside::Quarn::cc
