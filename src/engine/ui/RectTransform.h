#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Gives an interface object a rectangle that hangs from its parent's. Lengths are canvas units, y up.
///
/// The anchors are fractions of the parent's rectangle; the pivot is the fraction of this one at which the object's
/// origin lies. The object's own position, rotation and scale stay in force and may be set directly: the anchored
/// position follows. Everything here works on inactive objects too.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// The size less the distance between the anchors: simply the size when they lie together.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The true size, whatever the anchors.
    Vec2 Size() const { return sizeDelta + anchorSpan; }
    void SetSize(Vec2 value) { SetSizeDelta(value - anchorSpan); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float value) { SetSizeDelta({value - anchorSpan.x, sizeDelta.y}); }
    void SetHeight(float value) { SetSizeDelta({sizeDelta.x, value - anchorSpan.y}); }

    /// The bottom-left corner's offset from the lower anchor, and the top-right corner's from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it cover its parent, now and whenever that changes size.
    void FillParent();

    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// Bottom-left, top-left, top-right, bottom-right, as they lie before any turning or mirroring.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCentre() const;
    bool Contains(Vec2 canvasPoint) const;

    void Describe(Fields& fields) override;

private:
    void OnParentChanged(Keep keep) override;
    Rect ParentRect() const;
    void Hang(const Rect& parent);
    void Place(Vec2 position, const Rect& parent);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100};
    Vec2 anchorPoint{0}, anchorSpan{0};  // In the parent's space.
    Vec2 anchored{0}, placedAt{0};       // `anchored` holds for as long as the object is still at `placedAt`.
    Rect toldChildren;                   // The rectangle that the children hang from.
};

/// The base of the components that work on their object's rectangle.
class Widget : public Component {
public:
    /// The object's rectangle; one is added if it has none.
    RectTransform& Transform() const;

private:
    mutable Handle<RectTransform> transform;
};

}  // namespace kerbside
