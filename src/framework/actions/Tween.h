#pragma once

#include <memory>
#include <string>

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/timers/EaseTool.h"

namespace kerbside {
namespace Quarn::cc {

class Sequence;
class Tween;

enum class RepeatType {
    Clamp,     // Every pass runs forward.
    PingPong,  // Every second pass runs backward.
};

struct TweenFinishedEventArgs {
    Handle<GameObject> Holder;
    cc::Tween* Tween = nullptr;
};

/// An object that can be copied; the copy is an object of its own.
class CopyableObject : public Object {
protected:
    CopyableObject() = default;
    // GCC asks for the base to be named in a copy constructor. NOLINTNEXTLINE(readability-redundant-member-init)
    CopyableObject(const CopyableObject&) : Object() {}
};

/// The base of the tween actions. An action is a value: build it, chain its setters, and hand it to RunTween or to a
/// composite, which take a copy.
class Tween : public CopyableObject {
public:
    /// Raised after the completion callback.
    Signal<const TweenFinishedEventArgs&> TweenFinished;

    virtual Tween& Easing(Ease ease);
    /// The start value of a MoveTo or ScaleTo, a Vec3.
    Tween& From(Value value);
    /// Gets the seconds that the pass has run, in every frame but the last.
    Tween& OnUpdate(Callback<float> callback);
    Tween& OnComplete(Callback<const Payload&> callback, Payload params = {});
    /// Runs on real time. A composite does not pass this on to its children.
    Tween& IgnoreTimeScale(bool value = true);
    /// 0 or less is endless.
    Tween& SetRepeatTimes(int times);
    Tween& SetRepeatType(RepeatType type);
    Tween& SetDuration(float seconds);
    Tween& SetTweenName(std::string name);
    /// A wait of game time and then this action. Setters chained after it apply to the sequence.
    virtual Sequence Delay(float seconds) const;

    int GetId() const { return tweenId; }
    void SetId(int value) { tweenId = value; }
    GameObject* GetHolder() const { return holder.Get(); }
    const std::string& GetTweenName() const { return tweenName; }
    float GetDuration() const { return duration; }
    int GetRepeatTimes() const { return repeatTimes; }
    RepeatType GetRepeatType() const { return repeatType; }
    bool IsDone() const { return isDone; }
    bool IsPause() const { return isPause; }
    double GetTotalPausedTime() const { return totalPausedTime; }
    /// The reading of its clock.
    double GetTime() const { return Time::Now(clock); }

    virtual void Pause();
    virtual void Resume();

    // For the manager and the composites.
    virtual std::unique_ptr<Tween> Clone() const = 0;
    virtual void SetHolder(GameObject& object) { holder = &object; }
    /// Starts a pass.
    virtual void Run() = 0;
    /// Advances to the clock's reading. True once it is done.
    virtual bool Update() = 0;
    virtual void Finish();
    virtual void ExpireParts() {}

protected:
    explicit Tween(std::string name) : tweenName(std::move(name)) {}

    void StartPassClock();
    float ReadPassClock();
    /// False once a callback has removed the action or destroyed its object.
    bool IsStillWanted() const { return IsAlive() && holder; }
    /// Ends an Update.
    bool ReportUpdate() const;

    Handle<GameObject> holder;
    float duration = 0;
    bool isDone = false, isPause = false;
    int repeatTimes = 1, repeatedTimes = 0;
    RepeatType repeatType = RepeatType::Clamp;
    EaseTool::EaseFunction easeFunc;
    Value fromPara;
    Callback<const Payload&> completeCallback;

private:
    int tweenId = 0;
    std::string tweenName;
    Clock clock = Clock::Game;
    double startTime = 0, totalPausedTime = 0, lastPausedTime = 0;
    float truePartialRunTime = 0;
    Callback<float> updateCallback;
    Payload completeCallbackParams;
};

/// An action that runs in passes.
class FiniteTimeTween : public Tween {
protected:
    using Tween::Tween;

    /// A pass has ended: finishes, or starts the next.
    virtual void OnPartialTweenFinished();

    int tweenDiretion = 1;  // -1 while a pass runs backward.
};

/// An action whose passes take time.
class TweenInterval : public FiniteTimeTween {
public:
    void Run() override;
    bool Update() override;

protected:
    using FiniteTimeTween::FiniteTimeTween;

    /// Before the first pass: records the start value.
    virtual void Begin(GameObject& /*object*/) {}
    /// Sets the value for an eased ratio of the pass.
    virtual void Apply(GameObject& /*object*/, float /*ratio*/) {}
    virtual bool IsPassOver(float elapsed) const { return elapsed > duration || duration <= 0; }

    /// The value between two ends, in the direction of the pass.
    template <class T>
    T Between(const T& start, const T& target, float ratio) const {
        const T& from = tweenDiretion > 0 ? start : target;
        const T& to = tweenDiretion > 0 ? target : start;
        return ratio == 1 ? to : Mix(from, to, ratio);
    }
    /// Takes the duration if `accepted`. Otherwise it logs, and the action will change nothing.
    void Accept(bool accepted, float seconds, std::string_view rejection);

private:
    bool isRejected = false;
};

class TweenInstant : public FiniteTimeTween {
protected:
    using FiniteTimeTween::FiniteTimeTween;
};

class InfiniteTimeTween : public Tween {
protected:
    using Tween::Tween;
};

}  // namespace Quarn::cc

namespace cc = Quarn::cc;

}  // namespace kerbside
