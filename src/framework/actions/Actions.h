#pragma once

#include <initializer_list>
#include <vector>

#include "framework/actions/Tween.h"
#include "framework/actions/TweenManager.h"

// The tween actions. Durations are seconds and the curve is linear unless Easing says otherwise.
//
//     TweenExt::RunTween(label, cc::MoveTo(1.2f, top, cc::Space::Self).IgnoreTimeScale().OnComplete({this, &X::Done}));
//     TweenExt::RunTween(icon, cc::Sequence({cc::DelayTime(1), cc::CallFunc({this, &X::OnDue})}));

namespace kerbside {

class Drawable;
class Graphic;

namespace Quarn::cc {

enum class Space { World, Self };

/// Gives an action its Clone.
template <class Self, class Base>
class Cloneable : public Base {
public:
    std::unique_ptr<Tween> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }

protected:
    using Base::Base;
};

class MoveTo final : public Cloneable<MoveTo, TweenInterval> {
public:
    MoveTo(float seconds, Vec3 target, Space space);

private:
    void Begin(GameObject& object) override;
    void Apply(GameObject& object, float ratio) override;

    Vec3 startPos{0}, targetPos;
    Space relativeSpace;
};

/// Its duration must be above 0.
class ScaleTo final : public Cloneable<ScaleTo, TweenInterval> {
public:
    ScaleTo(float seconds, Vec3 target);

private:
    void Begin(GameObject& object) override;
    void Apply(GameObject& object, float ratio) override;

    Vec3 startScale{0}, targetScale;
};

/// To Euler angles, the shorter way round on each axis.
class RotateTo final : public Cloneable<RotateTo, TweenInterval> {
public:
    RotateTo(float seconds, Vec3 target, Space space);

private:
    void Begin(GameObject& object) override;
    void Apply(GameObject& object, float ratio) override;

    Vec3 startAngle{0}, targetAngle;
    Space relativeSpace;
};

/// Along a curve with one or two control points. Its duration must be above 0.
class BezierTo final : public Cloneable<BezierTo, TweenInterval> {
public:
    BezierTo(float seconds, std::vector<Vec3> controls, Vec3 target, Space space);

    /// The point at t of the curve with these control points. Throws std::out_of_range if there are none.
    static Vec3 Bezier(float t, std::vector<Vec3> points);

private:
    void Begin(GameObject& object) override;
    void Apply(GameObject& object, float ratio) override;

    Vec3 startPos{0}, targetPos;
    std::vector<Vec3> controlPoints;
    Space relativeSpace;
};

/// Turns by so many degrees a second of game time, until it is removed.
class Rotate final : public Cloneable<Rotate, InfiniteTimeTween> {
public:
    Rotate(float xValue, float yValue, float zValue, Space space);

    void Run() override { StartPassClock(); }
    bool Update() override;
    void Finish() override;

private:
    Vec3 speed;
    Space relativeSpace;
};

/// Reserved for a relative turn.
struct RotateBy {};

/// Fades the images, texts and materials of an object from the alpha that each has.
class AlphaTo final : public Cloneable<AlphaTo, TweenInterval> {
public:
    AlphaTo(float seconds, float alpha, bool withChildren, bool withInactive);

private:
    template <class T>
    struct Faded {
        Handle<T> item;
        float startAlpha;
    };

    void Begin(GameObject& object) override;
    void Apply(GameObject& object, float ratio) override;

    float targetAlpha;
    bool includeChilds, includeInactive;
    std::vector<Faded<Drawable>> allMaterials;
    std::vector<Faded<Graphic>> allGraphics;
};

class DelayTime final : public Cloneable<DelayTime, TweenInterval> {
public:
    explicit DelayTime(float time);

    Sequence Delay(float seconds) const override;

private:
    bool IsPassOver(float elapsed) const override { return elapsed > duration; }
};

/// Calls its function as it is run, and finishes in the next frame.
class CallFunc final : public Cloneable<CallFunc, TweenInstant> {
public:
    explicit CallFunc(Callback<const Payload&> function, Payload arguments = {});

    void Run() override;
    bool Update() override;
    void Pause() override;
    void Resume() override;

private:
    Callback<const Payload&> func;
    Payload paras;
};

/// Runs copies of other actions in turn. Each keeps its own curve, clock and callbacks.
class Composite : public TweenInterval {
public:
    /// Lets a braced list hold temporaries of different kinds.
    struct Child {
        Child(const Tween& action) : tween(action) {}
        const Tween& tween;
    };

    Composite(const Composite& other);

    Tween& Easing(Ease ease) override;
    void SetHolder(GameObject& object) override;
    void Run() override;
    bool Update() override;
    void Finish() override;
    void Pause() override;
    void Resume() override;
    void ExpireParts() override;

protected:
    Composite(std::string name, std::initializer_list<Child> actions, std::string_view ifEmpty,
              std::string_view ifEased);

private:
    void OnPartialTweenFinished() override;
    void RunNext();

    std::vector<std::unique_ptr<Tween>> children;
    size_t next = 0;
    Tween* curRunningTween = nullptr;  // One of the children.
    std::string_view easingError;
};

class Sequence final : public Cloneable<Sequence, Composite> {
public:
    Sequence(std::initializer_list<Child> tweens);
};

/// Runs its children `times` over; 0 or less is endless.
class Repeat final : public Cloneable<Repeat, Composite> {
public:
    Repeat(int times, std::initializer_list<Child> tweens);
};

}  // namespace Quarn::cc
}  // namespace kerbside
