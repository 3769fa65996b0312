#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace kerbside {

/// A soft-edged ribbon through a list of points that always faces the camera.
class LineRenderer final : public Drawable {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(std::max(count, 0), Vec3{0}); }
    Vec3 GetPosition(int index) const { return index >= 0 && index < PositionCount() ? positions[index] : Vec3{0}; }
    /// Lengthens the list if it has to.
    void SetPosition(int index, Vec3 point);
    void SetWidth(float start, float end) { width = {start, end}; }

    /// positions, worldSpace, width (one number, or start and end), startColor, endColor, and the fields of Drawable.
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    std::vector<Vec3> positions;
    bool worldSpace = true;
    Vec2 width{0.2f};
    Color startColor, endColor;
};

}  // namespace kerbside
