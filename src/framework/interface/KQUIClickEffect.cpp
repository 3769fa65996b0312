/*
 * A component on the canvas checks for a new pointer press in each frame and plays a pooled ripple
 * effect at that point, under the SafeArea/Effects object that it looked up on creation.
 */
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/effects/KQEffictManager.h"

namespace kerbside {

/// On the canvas: plays a ripple wherever the screen is touched.
class KQUIClickEffect final : public Component {
    static constexpr std::string_view kRipple = "effect_jianlaji_bowenanniu";
    static constexpr int kDrawingOrder = 200;

    void OnCreated() override { effects = Owner().Find("SafeArea/Effects"); }

    void OnFrame() override {
        if (!Input::PointerPressed()) return;
        KQEffictManager& pool = KQEffictManager::Instance();
        // The pointer position is in screen units and must be converted to the canvas's.
        const Vec3 touched{Canvas::ScreenToCanvas(Input::PointerPosition()), 0};
        pool.SetEffectOrder(pool.PlayAt(kRipple, touched, effects.Get()), kDrawingOrder);
    }

    Handle<GameObject> effects;
};

KERBSIDE_COMPONENT(KQUIClickEffect);

}  // namespace kerbside
