#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"

namespace kerbside {

/// Draws the canvas that it is attached to.
class CanvasPass final : public ScreenPass {
public:
    float Depth() const override;
    void Draw(int width, int height) override;

private:
    /// What an object takes over from its ancestors.
    struct Inherited {
        Rect clip;
        Color tint;
        float scale = 1;  // With `shift`, the pressing in of buttons, in canvas space.
        Vec2 shift{0};
        bool gray = false, lit = false;
    };

    void PaintTree(GameObject& object, Inherited state);
    void TakeEffects(GameObject& object, Inherited& state) const;
    void PaintParticles(GameObject& object, const Inherited& state);
    void PaintBars(Vec2 screenSize);
    void SetPen(const Mat4& toCanvas, const Inherited& state);

    Painter painter;
    std::vector<std::pair<GameObject*, Inherited>> highlighted;  // So far in this frame.
    std::vector<Quad> quads;
};

}  // namespace kerbside
