// The actions that move, scale, turn and fade an object.

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"
#include "framework/actions/Actions.h"
#include "framework/util/GameObjectExt.h"

namespace kerbside::Quarn::cc {
namespace {

Vec3 PositionIn(Space space, const GameObject& object) {
    return space == Space::Self ? object.LocalPosition() : object.Position();
}

void SetPositionIn(Space space, GameObject& object, Vec3 position) {
    space == Space::Self ? object.SetLocalPosition(position) : object.SetPosition(position);
}

/// Whether From gave a start value that can be used.
bool IsStartValue(const Value& from, std::string_view ifWrongKind) {
    // None means that From was not used and passes silently; another kind is logged and ignored,
    // so the action starts from the object's present state.
    if (!from.IsNone() && !from.Is<Vec3>()) log::Error("{}", ifWrongKind);
    return from.Is<Vec3>();
}

/// The target angle, or the same a turn less or more, whichever is nearest to the start.
float closestRot(float start, float target) {
    // From 350 to 10 the distances are 340 for 10, 700 for -350 and 20 for 370, so 370 is taken.
    // On a tie the given target loses: from 0, 180 becomes -180. Only one turn either way is
    // tried, so from 0 a target of 720 gives 360.
    const auto distance = [start](float angle) { return std::abs(angle - start); };
    const float less = target - 360, more = target + 360;
    if (distance(target) < std::min(distance(less), distance(more))) return target;
    return distance(less) < distance(more) ? less : more;
}

}  // namespace

MoveTo::MoveTo(float seconds, Vec3 target, Space space) : Cloneable("MoveTo"), targetPos(target), relativeSpace(space) {
    Accept(seconds >= 0, seconds, "error,MoveTo duration should >=0");
}

// Runs again whenever the action is started afresh, as by a Repeat composite. With a From value
// the object jumps back to it each time; without one the move starts from wherever the object then
// is.
void MoveTo::Begin(GameObject& object) {
    if (IsStartValue(fromPara, "wrong type,para should be Vector3")) {
        SetPositionIn(relativeSpace, object, fromPara.AsVec3());
    }
    startPos = PositionIn(relativeSpace, object);
}

void MoveTo::Apply(GameObject& object, float ratio) {
    SetPositionIn(relativeSpace, object, Between(startPos, targetPos, ratio));
}

ScaleTo::ScaleTo(float seconds, Vec3 target) : Cloneable("ScaleTo"), targetScale(target) {
    Accept(seconds > 0, seconds, "error, duration should >0");
}

void ScaleTo::Begin(GameObject& object) {
    if (IsStartValue(fromPara, "SceleTo's From para should be Vector3")) object.SetLocalScale(fromPara.AsVec3());
    startScale = object.LocalScale();
}

void ScaleTo::Apply(GameObject& object, float ratio) {
    object.SetLocalScale(Between(startScale, targetScale, ratio));
}

RotateTo::RotateTo(float seconds, Vec3 target, Space space)
    : Cloneable("RotateTo"), targetAngle(target), relativeSpace(space) {
    Accept(seconds >= 0, seconds, "error,RotateTo duration should >=0");
}

void RotateTo::Begin(GameObject& object) {
    startAngle = relativeSpace == Space::Self ? object.LocalEulerAngles() : object.EulerAngles();
    // Replaces the given target, so that Between can run straight through, as from 350 up to 370
    // rather than back to 10.
    for (int axis = 0; axis < 3; ++axis) targetAngle[axis] = closestRot(startAngle[axis], targetAngle[axis]);
}

void RotateTo::Apply(GameObject& object, float ratio) {
    const Vec3 angles = Between(startAngle, targetAngle, ratio);
    relativeSpace == Space::Self ? object.SetLocalEulerAngles(angles) : object.SetEulerAngles(angles);
}

BezierTo::BezierTo(float seconds, std::vector<Vec3> controls, Vec3 target, Space space)
    : Cloneable("BezierTo"), targetPos(target), controlPoints(std::move(controls)), relativeSpace(space) {
    Accept(seconds > 0, seconds, "error, duration should >0");
    // Accept ignores further calls once it has rejected, so a good list of points cannot revive a
    // bad duration.
    Accept(controlPoints.size() == 1 || controlPoints.size() == 2, seconds,
           "error, currently controlPoints only support 1 or 2 points");
}

Vec3 BezierTo::Bezier(float t, std::vector<Vec3> points) {
    // Each round mixes neighbouring points and drops the last, until one remains. At t = 0.5 the x
    // values 0, 10, 10 become 5, 10 and then 7.5. This works in place because points[i + 1] is
    // still unmixed when points[i] needs it.
    for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.at(0);
}

void BezierTo::Begin(GameObject& object) {
    startPos = PositionIn(relativeSpace, object);
}

void BezierTo::Apply(GameObject& object, float ratio) {
    // A backward pass trades the ends but not the control points.
    std::vector<Vec3> points{Between(startPos, targetPos, 0), Between(startPos, targetPos, 1)};
    points.insert(points.begin() + 1, controlPoints.begin(), controlPoints.end());
    SetPositionIn(relativeSpace, object, Bezier(ratio, std::move(points)));
}

Rotate::Rotate(float xValue, float yValue, float zValue, Space space)
    : Cloneable("Rotate"), speed(xValue, yValue, zValue), relativeSpace(space) {}

bool Rotate::Update() {
    if (isDone || isPause) return isDone;
    ReadPassClock();
    // Taken from the frame's delta and not from the pass clock, so IgnoreTimeScale does not change
    // the speed. At 90 degrees a second, 0.02 s gives 1.8 degrees.
    const Vec3 turn = speed * Time::Delta();
    if (relativeSpace == Space::Self) {
        holder->Rotate(turn);
    } else {
        // Multiplying from the left turns about the world's axes; normalizing keeps rounding
        // errors from building up over many frames.
        holder->SetRotation(glm::normalize(FromEuler(turn) * holder->Rotation()));
    }
    return ReportUpdate();
}

void Rotate::Finish() {
    completeCallback = {};  // An endless action never completes.
    Tween::Finish();
}

AlphaTo::AlphaTo(float seconds, float alpha, bool withChildren, bool withInactive)
    : Cloneable("AlphaTo"), targetAlpha(alpha), includeChilds(withChildren), includeInactive(withInactive) {
    Accept(seconds >= 0, seconds, "error,AlphaTo duration should >=0");
}

void AlphaTo::Begin(GameObject& object) {
    // A fresh start by a composite comes here again and would otherwise list the items twice.
    allMaterials.clear();
    allGraphics.clear();
    for (Component* component : GameObjectExt::GetChilds<Component>(object, true, includeInactive)) {
        // Relies on GetChilds returning the object's own components before those of its children,
        // as the first foreign one ends the loop.
        if (!includeChilds && &component->Owner() != &object) break;
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            allMaterials.push_back({drawable, drawable->GetMaterial().color.a});
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            allGraphics.push_back({graphic, graphic->Alpha()});
        }
    }
}

void AlphaTo::Apply(GameObject&, float ratio) {
    for (const auto& [drawable, startAlpha] : allMaterials) {
        // Each item fades from its own alpha, so those that began at 1 and 0.4 reach the target
        // together; destroyed ones are skipped.
        if (drawable) drawable->GetMaterial().color.a = Between(startAlpha, targetAlpha, ratio);
    }
    for (const auto& [graphic, startAlpha] : allGraphics) {
        if (graphic) graphic->SetAlpha(Between(startAlpha, targetAlpha, ratio));
    }
}

}  // namespace kerbside::Quarn::cc
