/*
 * Paints the canvas by walking its hierarchy, parents before children and later siblings on top.
 * Each object receives its own copy of the inherited state, adds the effects of its group, clip
 * and button, and hands the result down; the pen is set from that state before painting. Bars come
 * after the tree, to cover whatever sticks out of the picture, and the flush comes last.
 */
#include "engine/ui/CanvasPass.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace kerbside {
namespace {

constexpr Color kBarColor = Color::FromHex(0x1b2338);
// A held button shrinks by about this many units at each side, sinks, and darkens.
constexpr float kPressInset = 6, kPressSink = 4, kPressShade = 0.08f;

}  // namespace

float CanvasPass::Depth() const {
    return Canvas::kDepth;
}

void CanvasPass::Draw(int width, int height) {
    const Vec2 half = Canvas::Size() * 0.5f, screenSize = Vec2{width, height} / Canvas::PixelsPerUnit();
    PaintTree(Owner(), {.clip = {-half, half}});
    highlighted.clear();
    PaintBars(screenSize);
    painter.Flush(screenSize);
}

void CanvasPass::PaintTree(GameObject& object, Inherited state) {
    if (!object.IsActiveSelf()) return;
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && !graphic->IsRunning()) graphic = nullptr;
    const UiMaterial material = graphic ? graphic->Material() : UiMaterial::Default;
    // Saved before the object's own effects are added, because the repeat runs through PaintTree
    // and adds them again. The saved copy is already lit, so nothing in the repeat joins the list
    // or starts another round while the list is being walked.
    if (material == UiMaterial::Highlight && !std::exchange(state.lit, true)) highlighted.emplace_back(&object, state);

    TakeEffects(object, state);
    // Nothing below can be more visible than this, so the whole branch is dropped. A graphic whose
    // own alpha is 0 skips just its own painting, and its children still appear.
    if (state.tint.a <= 0 || state.clip.Size().x <= 0 || state.clip.Size().y <= 0) return;
    if (graphic && graphic->Alpha() > 0) {
        SetPen(object.WorldMatrix(), state);
        // The material greys the pen for this graphic alone, while a button's grey is in the state
        // and reaches its descendants.
        painter.pen.gray |= material == UiMaterial::Gray;
        graphic->Paint(painter);
    }
    // Paints again, over the mask, what the mask has just covered. Highlighted objects that come
    // later in the walk are not listed yet, and land above it in their normal turn.
    if (material == UiMaterial::Dimmer && !state.lit) {
        for (const auto& [control, itsState] : highlighted) PaintTree(*control, itsState);
    }
    PaintParticles(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) PaintTree(*object.Child(i), state);
}

void CanvasPass::TakeEffects(GameObject& object, Inherited& state) const {
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsRunning()) {
        state.tint.a *= group->Alpha();
    }
    if (const auto* clip = object.GetComponent<Clip>(); clip && clip->IsRunning()) {
        // Starts inside out, so that the first corner sets both ends. A turned rectangle clips to
        // its upright bounds: a square of 100 at 45 degrees cuts to about 141 by 141.
        Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
        for (const Vec3 corner : clip->Transform().WorldCorners()) {
            const Vec2 point = Vec2{corner} * state.scale + state.shift;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        state.clip = {glm::max(state.clip.min, bounds.min), glm::min(state.clip.max, bounds.max)};
    }
    const auto* button = object.GetComponent<Button>();
    if (!button) return;
    state.gray |= !button->IsInteractable();
    if (const float depth = button->PressDepth(); depth != 0) {
        const RectTransform& rect = button->Transform();
        // A held button of 300 by 100 shrinks by 12 / 300 = 0.04, which moves its left and right
        // sides in by 6 units. The floor of 120 keeps tiny buttons from losing more than a tenth.
        const float shrink = depth * 2 * kPressInset / std::max({rect.Width(), rect.Height(), 120.0f});
        const float shade = 1 - kPressShade * Clamp01(depth);
        // Moving by the centre times the shrink cancels the pull towards the canvas origin, so the
        // button shrinks about its own middle. It needs the scale from before the next line.
        state.shift += (Vec2{rect.WorldCentre()} * shrink - Vec2{0, kPressSink * depth}) * state.scale;
        state.scale *= 1 - shrink;
        state.tint = state.tint * Color{shade, shade, shade, 1};
    }
}

void CanvasPass::PaintParticles(GameObject& object, const Inherited& state) {
    for (const auto& component : object.Components()) {
        const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
        if (!system || !system->IsRunning()) continue;
        quads.clear();
        system->AppendCanvasQuads(quads);
        SetPen(Mat4{1}, state);
        for (const Quad& quad : quads) painter.PaintQuad(quad, system->GetTexture(), system->IsAdditive());
    }
}

void CanvasPass::PaintBars(Vec2 screenSize) {
    const Vec2 half = Canvas::Size() * 0.5f;
    SetPen(Mat4{1}, {.clip = {-screenSize, screenSize}});
    for (int axis = 0; axis < 2; ++axis) {
        // Bars are left out when the window exceeds the picture by less than one unit. At 1080 by
        // 1080 the window is 1920 units wide, so each side shows 960 - 540 = 420 units of bar.
        if (screenSize[axis] < 2 * half[axis] + 1) continue;
        Rect low = painter.pen.clip, high = low;
        low.max[axis] = -half[axis];
        high.min[axis] = half[axis];
        for (const Rect& bar : {low, high}) painter.PaintShape(bar, {.face = kBarColor});
    }
}

void CanvasPass::SetPen(const Mat4& toCanvas, const Inherited& state) {
    painter.pen = {.toCanvas = {Vec2{toCanvas[0]} * state.scale, Vec2{toCanvas[1]} * state.scale,
                                Vec2{toCanvas[3]} * state.scale + state.shift},
                   .clip = state.clip,
                   .tint = state.tint,
                   .gray = state.gray};
}

}  // namespace kerbside
