/*
 * Builds a ribbon from one quad for each stretch between neighbouring points, turned towards the
 * eye afresh at each Submit. Corners are worked out per point, so two quads that meet share an
 * edge there.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Stamps.h"
#include "engine/scene/Fields.h"

namespace kerbside {

KERBSIDE_COMPONENT(LineRenderer);

// A negative index is ignored. Points skipped by lengthening are zero: setting index 4 in a list
// of two leaves 2 and 3 at the origin.
void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index < 0) return;
    if (index >= PositionCount()) SetPositionCount(index + 1);
    positions[index] = point;
}

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("positions", positions);
    fields("worldSpace", worldSpace);
    fields("width", width);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void LineRenderer::Submit(DrawList& list) {
    // With one point this is 0 and with none it is -1. The loop below then never runs, which keeps
    // edgeAt from dividing by zero and pointAt from clamping to an empty range.
    const int last = PositionCount() - 1;
    const auto pointAt = [&](int i) {
        const Vec3 point = positions[std::clamp(i, 0, last)];
        return worldSpace ? point : Owner().TransformPoint(point);
    };
    // The line across the middle of the streak is stretched along the whole ribbon.
    const Rect streak = StampRegion(Stamp::Streak);
    const auto edgeAt = [&](int i, float side) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = pointAt(i);
        // The direction spans both neighbours, so a bend is shared between its two stretches. At
        // the ends the clamp in pointAt leaves just the one stretch.
        const Vec3 across = Normalized(glm::cross(pointAt(i + 1) - pointAt(i - 1), list.view.AwayFromEye(point)));
        return Quad::Corner{point + across * Mix(width.x, width.y, along) * (side - 0.5f),
                            {Mix(streak.min.x, streak.max.x, side), streak.Centre().y},
                            Mix(startColor, endColor, along) * material.Tint()};
    };

    const size_t first = list.quads.size();
    for (int i = 0; i < last; ++i) {
        list.quads.push_back({{edgeAt(i, 0), edgeAt(i + 1, 0), edgeAt(i + 1, 1), edgeAt(i, 1)}});
    }
    list.FinishQuads(*this, StampTexture(), first);
}

}  // namespace kerbside
