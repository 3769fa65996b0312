/*
 * Fits the interface to the window, converts between screen points and canvas units, and finds
 * what lies under a touch. One global Interface remembers the running canvas, which registers
 * itself when enabled and withdraws when disabled. On update it is resized first and touches are
 * routed after that, so hit tests work on the current rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchRouter.h"

namespace kerbside {
namespace {

/// Keeps the running canvas fitted to the window and feeds it touches.
class Interface final : public Object {
public:
    Interface() { Scene::Get().On(Phase::Interface).Add(this, &Interface::Update); }

    Handle<Canvas> canvas;
    struct {
        int64_t frame = -1;
        Vec2 point{0};
        bool over = false;
    } lastQuestion;

private:
    void Update() {
        if (canvas) canvas->Transform().SetSizeDelta(Canvas::Size());
        router.Update();
    }

    TouchRouter router;
};

// One running handler that takes presses is enough, whatever else the object carries, so all its
// components are looked at and not just the first handler.
bool HasPressHandler(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->IsRunning() && handler->TakesPresses();
    });
}

// Asks the last child first and the object itself after its children, the reverse of the painting
// order, so the first hit is the top-most. An inactive object, a running Clip that misses the
// point or a group that refuses touches rules out everything below it too.
Graphic* HitTest(const GameObject& object, Vec2 point) {
    if (!object.IsActiveSelf()) return nullptr;
    const auto* clip = object.GetComponent<Clip>();
    if (clip && clip->IsRunning() && !clip->Transform().Contains(point)) return nullptr;
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsRunning() && !group->TakesTouches()) return nullptr;

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Graphic* hit = HitTest(*object.Child(i), point)) return hit;
    }
    Graphic* graphic = object.GetComponent<Graphic>();
    if (!graphic || !graphic->IsRunning() || !graphic->Transform().Contains(point)) return nullptr;
    // The handler need not be running to make its graphic a hit; ControlAt then climbs past it to
    // a parent that does take presses.
    return graphic->TakesTouches() || object.GetComponent<PointerHandler>() ? graphic : nullptr;
}

}  // namespace

Canvas* Canvas::Main() {
    return Global<Interface>().canvas.Get();
}

Vec2 Canvas::Size() {
    // A window of 1000 by 2000 gives 1080 * 2 = 2160 units. A square one would give 1080 and is
    // raised to 1920.
    return {kWidth, std::clamp(kWidth * Screen::Size().y / Screen::Size().x, kMinHeight, kMaxHeight)};
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio keeps the least picture, 1080 by 1920, wholly inside the window. At 1080
    // by 1080 it is min(1, 0.5625), so the picture is 607.5 wide with bars at its sides.
    return std::min(Screen::Size().x / kWidth, Screen::Size().y / kMinHeight);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + Screen::Size() * 0.5f;
}

bool Canvas::IsOnPicture(Vec2 screenPoint) {
    const Vec2 fromMiddle = glm::abs(ScreenToCanvas(screenPoint));
    return fromMiddle.x <= Size().x / 2 && fromMiddle.y <= Size().y / 2;
}

Vec2 Canvas::WorldToCanvas(Vec3 point, const Camera& camera) {
    return ScreenToCanvas(camera.WorldToScreenPoint(point));
}

Graphic* Canvas::GraphicAt(Vec2 screenPoint) {
    const Canvas* canvas = Main();
    const Vec2 point = ScreenToCanvas(screenPoint);
    return canvas && canvas->Transform().Contains(point) ? HitTest(canvas->Owner(), point) : nullptr;
}

GameObject* Canvas::ControlAt(Vec2 screenPoint) {
    const Graphic* graphic = GraphicAt(screenPoint);
    GameObject* object = graphic ? &graphic->Owner() : nullptr;
    while (object && !HasPressHandler(*object)) object = object->Parent();
    return object;
}

void Canvas::OnEnabled() {
    Global<Interface>().canvas = this;
    Transform().SetSizeDelta(Size());
    Owner().GetOrAddComponent<CanvasPass>().SetEnabled(true);
}

void Canvas::OnDisabled() {
    // Another canvas may have registered since, and must keep its place.
    if (Main() == this) Global<Interface>().canvas = nullptr;
    if (auto* pass = Owner().GetComponent<CanvasPass>()) pass->SetEnabled(false);
}

KERBSIDE_COMPONENT(Canvas);

bool IsPointerOverInterface(Vec2 screenPoint) {
    auto& last = Global<Interface>().lastQuestion;
    // One answer is kept, for one point in one frame; asking about a second point replaces it.
    if (last.frame != Time::FrameCount() || last.point != screenPoint) {
        last = {Time::FrameCount(), screenPoint, Canvas::GraphicAt(screenPoint) != nullptr};
    }
    return last.over;
}

KERBSIDE_COMPONENT(Clip);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("takesTouches", takesTouches);
}

KERBSIDE_COMPONENT(CanvasGroup);

}  // namespace kerbside
