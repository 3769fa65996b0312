/*
 * Turns the frame's touches into pointer events for the components of the interface. Update
 * matches each touch to a tracked finger by its id: a new one lands on the graphic beneath it, a
 * known one is followed, and one that is no longer down is lifted. A finger gathers its handlers
 * when a press or drag begins, and those same handlers get the later messages. IsHeld searches the
 * shared list of fingers, to keep a second finger off a control in use.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kerbside {
namespace {

// The distance must exceed this: a shift of (12, 16) is exactly 20 and does not count as moved,
// while (13, 16), about 20.6, does.
constexpr float kDragThreshold = 20;  // Canvas units.

using Handlers = std::vector<Handle<PointerHandler>>;

template <class Predicate>
Handlers HandlersOf(const GameObject& object, Predicate wanted) {
    Handlers found;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning() && wanted(*handler)) found.emplace_back(handler);
    }
    return found;
}

using Message = void (PointerHandler::*)(const PointerEvent&);

void Tell(const Handlers& handlers, Message message, const PointerEvent& event) {
    // What has begun must end, also for a handler that has been switched off meanwhile.
    const bool ends = message == &PointerHandler::OnPointerUp || message == &PointerHandler::OnEndDrag;
    for (const auto& handler : handlers) {
        if (handler && (ends || handler->IsRunning())) (handler.Get()->*message)(event);
    }
}

void Track(PointerEvent& event, const Touch& touch) {
    event.fingerId = touch.fingerId;
    event.screenPosition = touch.position;
    event.screenDelta = touch.delta;
    event.position = Canvas::ScreenToCanvas(touch.position);
    event.delta = touch.delta / Canvas::PixelsPerUnit();
}

}  // namespace

void TouchRouter::Update() {
    // The loop runs over a copy, so a handler that causes the touch list to change cannot upset
    // it.
    for (const Touch& touch : std::vector(Input::Touches())) {
        const auto finger =
            std::ranges::find(fingers, touch.fingerId, [](const Finger& each) { return each.event.fingerId; });
        if (finger == fingers.end()) {
            if (touch.phase == TouchPhase::Began) Land(touch);
            continue;
        }
        // A cancelled touch keeps the last position it was followed to, and ends without a click.
        if (touch.phase != TouchPhase::Cancelled) Follow(*finger, touch);
        if (touch.IsDown()) continue;
        // Taken off the list before its handlers hear of the end, so IsHeld no longer counts it.
        Finger lifted = std::move(*finger);
        fingers.erase(finger);
        Lift(lifted, touch.phase == TouchPhase::Ended);
    }
}

void TouchRouter::Land(const Touch& touch) {
    const Graphic* graphic = Canvas::GraphicAt(touch.position);
    if (!graphic) return;
    Finger finger{.touched = &graphic->Owner()};
    Track(finger.event, touch);
    finger.event.pressPosition = finger.event.position;
    if (GameObject* control = Canvas::ControlAt(touch.position); control && !IsHeld(*control)) {
        finger.pressed = control;
        finger.pressHandlers = HandlersOf(*control, [](const PointerHandler& each) { return each.TakesPresses(); });
    }
    fingers.push_back(finger);
    Tell(finger.pressHandlers, &PointerHandler::OnPointerDown, finger.event);
}

void TouchRouter::Follow(Finger& finger, const Touch& touch) {
    // Compared before Track overwrites the old position.
    const bool still = touch.position == finger.event.screenPosition;
    Track(finger.event, touch);
    if (still) return;
    finger.moved |= glm::distance(finger.event.position, finger.event.pressPosition) > kDragThreshold;
    if (!finger.moved) return;

    // Without a taker the search is repeated at each later move, as TakesDrag may answer
    // differently for the new event.
    if (finger.dragHandlers.empty()) TryDrag(finger);
    Tell(finger.dragHandlers, &PointerHandler::OnDrag, finger.event);
    if (!finger.pressed) return;
    // Leaving is told once per crossing; coming back only sets the flag, so that a further exit
    // can be told.
    const bool wasOver = std::exchange(finger.over, finger.pressed == Canvas::ControlAt(touch.position));
    if (wasOver && !finger.over) Tell(finger.pressHandlers, &PointerHandler::OnPointerExit, finger.event);
}

void TouchRouter::TryDrag(Finger& finger) {
    for (GameObject* object = finger.touched.Get(); object; object = object->Parent()) {
        Handlers takers = HandlersOf(*object, [&](const PointerHandler& each) { return each.TakesDrag(finger.event); });
        if (takers.empty()) continue;
        // Another finger has this object, so the search stops rather than passing the drag to an
        // ancestor.
        if (finger.pressed != object && IsHeld(*object)) return;
        finger.dragHandlers = std::move(takers);
        if (finger.pressed != object) {
            // The drag goes to another object than the press, which therefore ends now. With both
            // fields cleared, Lift sends no second OnPointerUp and no click.
            finger.pressed = nullptr;
            Tell(std::exchange(finger.pressHandlers, {}), &PointerHandler::OnPointerUp, finger.event);
        }
        return Tell(finger.dragHandlers, &PointerHandler::OnBeginDrag, finger.event);
    }
}

void TouchRouter::Lift(const Finger& finger, bool mayClick) {
    const PointerEvent& event = finger.event;
    // Settled before OnPointerUp, whose handlers may move or hide the control.
    bool clicks = mayClick && finger.pressed;
    if (clicks && finger.pressed != Canvas::ControlAt(event.screenPosition)) {
        // A control that shrank or flew from under a still finger is clicked all the same; a covered one is not.
        const auto* rect = finger.touched ? finger.touched->GetComponent<RectTransform>() : nullptr;
        clicks = !finger.moved && rect && !rect->Contains(event.position);
    }
    Tell(finger.pressHandlers, &PointerHandler::OnPointerUp, event);
    if (clicks) Tell(finger.pressHandlers, &PointerHandler::OnPointerClick, event);
    Tell(finger.dragHandlers, &PointerHandler::OnEndDrag, event);
}

bool TouchRouter::IsHeld(const GameObject& object) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) {
        const PointerHandler* dragged = finger.dragHandlers.empty() ? nullptr : finger.dragHandlers.front().Get();
        return finger.pressed == &object || (dragged && &dragged->Owner() == &object);
    });
}

KERBSIDE_COMPONENT(PointerListener);

}  // namespace kerbside
