/*
 * Keeps a rectangle in place relative to its parent's. The setters change anchors, pivot or size
 * and end in Place, which works out the anchor point, moves the object and, if its own rectangle
 * has changed, has the children do the same through Hang. The anchored position is the value to
 * preserve, so it has to be read before the anchors or the pivot change.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

/// The usual pairs of anchors, by the names that content gives them.
struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};
// Anchors are shares of the parent's size, with y upwards. Where min and max are equal the
// rectangle hangs from a point; where they differ it stretches with the parent along that axis.
const AnchorPreset kAnchorPresets[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"topEdge", {0, 1}, {1, 1}},
    {"bottomEdge", {0, 0}, {1, 0}},
    {"leftEdge", {0, 0}, {0, 1}},
    {"rightEdge", {1, 0}, {1, 1}},
    {"across", {0, 0.5f}, {1, 0.5f}},
    {"down", {0.5f, 0}, {0.5f, 1}},
};

const AnchorPreset* FindPreset(std::string_view name) {
    for (const AnchorPreset& preset : kAnchorPresets) {
        if (preset.name == name) return &preset;
    }
    return nullptr;
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Place(position, ParentRect());
}

void RectTransform::SetPivot(Vec2 value) {
    const Vec2 position = AnchoredPosition();
    pivot = value;
    Place(position, ParentRect());
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Owner().LocalPosition();
    // While the object is where Place put it, the stored value comes back exactly, without the
    // rounding of a subtraction. If other code has moved it, the position is worked out anew: at
    // 130 with the anchor point at 100 it is 30.
    return local == placedAt ? anchored : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Place(value, ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // The new size is stored before the comparison, and an equal one costs no placing.
    if (std::exchange(sizeDelta, value) != value) Hang(ParentRect());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // The position is that of the pivot: offsets of 10 and -10 with a pivot of 0.5 give a size
    // delta of -20 and a position of 0.
    Place(min + sizeDelta * pivot, ParentRect());
}

void RectTransform::FillParent() {
    anchorMin = Vec2{0};
    anchorMax = Vec2{1};
    SetOffsets(Vec2{0}, Vec2{0});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    // Bottom left, top left, top right, bottom right.
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Vec3 RectTransform::WorldCentre() const {
    return Owner().TransformPoint({LocalRect().Centre(), 0});
}

// Takes the point back into local space, so turned and scaled rectangles work too. One that is
// scaled to nothing has no inverse and contains no point.
bool RectTransform::Contains(Vec2 canvasPoint) const {
    const Mat4& world = Owner().WorldMatrix();
    const glm::mat2 axes{Vec2{world[0]}, Vec2{world[1]}};
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    return LocalRect().Contains(glm::inverse(axes) * (canvasPoint - Vec2{world[3]}));
}

void RectTransform::Describe(Fields& fields) {
    Vec2 position = AnchoredPosition();
    if (fields.Has("anchor")) {
        std::string name;
        fields("anchor", name);
        if (const AnchorPreset* preset = FindPreset(name)) {
            anchorMin = preset->min;
            anchorMax = preset->max;
        } else {
            fields.Fail("there is no anchor \"" + name + "\"");
        }
    }
    // Read after the preset, so that anchors given one by one can override it.
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("size", sizeDelta);
    fields("position", position);
    if (!fields.IsReading()) return;

    // Content gives a size only where the anchors lie together; between parted anchors it gives insets.
    if (fields.Has("anchor")) {
        Vec4 inset{0};
        fields("inset", inset);
        for (int axis = 0; axis < 2; ++axis) {
            if (anchorMin[axis] == anchorMax[axis]) continue;
            // Insets are left, bottom, right, top. With 10 on the left, 30 on the right and a
            // pivot of 0.5, the size delta is -40 and the position moves by 10 - 20 = -10.
            sizeDelta[axis] = -inset[axis] - inset[axis + 2];
            position[axis] += inset[axis] + sizeDelta[axis] * pivot[axis];
        }
    }
    Place(position, ParentRect());
}

void RectTransform::OnParentChanged(Keep keep) {
    const Rect parent = ParentRect();
    if (keep == Keep::LocalPose) return Hang(parent);
    // Takes off the same anchor point that Place will add, so the object stays at its present
    // local position. The other case keeps the anchored position and lets the object move.
    Place(Vec2{Owner().LocalPosition()} - (parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot)), parent);
}

// Looks at the direct parent only; a plain object in between cuts the link.
Rect RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    const RectTransform* above = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

void RectTransform::Hang(const Rect& parent) {
    Place(AnchoredPosition(), parent);
}

void RectTransform::Place(Vec2 position, const Rect& parent) {
    anchorSpan = parent.Size() * (anchorMax - anchorMin);
    // For a parent from 0 to 200 with anchors 0 and 1 and a pivot of 0.5, the span is 200 and the
    // point lies at 100.
    anchorPoint = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    anchored = position;
    // Remembered so that AnchoredPosition can tell whether the object has been moved since.
    placedAt = anchorPoint + position;
    GameObject& object = Owner();
    object.SetLocalPosition({placedAt, object.LocalPosition().z});

    const Rect rect = LocalRect();
    // Children are placed relative to this rectangle, so a mere move needs no word to them. This
    // also ends the descent early.
    if (rect.min == toldChildren.min && rect.max == toldChildren.max) return;
    toldChildren = rect;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.Child(i)->GetComponent<RectTransform>()) child->Hang(rect);
    }
}

KERBSIDE_COMPONENT(RectTransform);

// Looks the component up once and then keeps it in a handle. The first call may add a
// RectTransform to the object, even though the method is const.
RectTransform& Widget::Transform() const {
    if (RectTransform* known = transform.Get()) return *known;
    RectTransform& found = Owner().GetOrAddComponent<RectTransform>();
    transform = &found;
    return found;
}

}  // namespace kerbside
