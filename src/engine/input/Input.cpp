/*
 * Turns queued finger events, keys and text into one steady picture of the input per frame. The
 * first call to Current in a new frame runs BeginFrame, which ages the touches and then applies as
 * many waiting events as one frame may show. The queries go through Current, so it does not matter
 * who asks first. A wheel pinch is played as two made-up fingers through the same queue.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace kerbside {
namespace {

// The two fingers of a played pinch: their ids, and how they move, in pixels.
constexpr int kPinchFingers[] = {-1001, -1002};
constexpr float kPinchStartSpan = 160, kPinchLeastSpan = 8, kPinchEasing = 0.3f;

bool IsPinchFinger(int fingerId) {
    return fingerId == kPinchFingers[0] || fingerId == kPinchFingers[1];
}

}  // namespace

Input::Input() : frame(Time::FrameCount()) {
    Scene::Get().On(Phase::AfterPhysicsStep).Add(this, &Input::OnPhysicsStepDone);
    Scene::Get().On(Phase::EndOfFrame).Add(this, &Input::OnFrameDone);
}

Input& Input::Current() {
    Input& input = Global<Input>();
    // The new frame number is stored before the comparison, so BeginFrame runs once a frame
    // however many callers there are.
    if (std::exchange(input.frame, Time::FrameCount()) != Time::FrameCount()) input.BeginFrame();
    return input;
}

void Input::OnPhysicsStepDone() {
    // The step that just ran has seen the press, so a second step in the same frame must not.
    Current().pressedSinceStep = false;
}

void Input::OnFrameDone() {
    Current();  // Also when nobody has looked, the frame uses up its events.
    // With time standing still no step would use the press up, and it would show in the first step
    // afterwards.
    if (Time::Scale() == 0) pressedSinceStep = false;
}

void Input::BeginFrame() {
    keys = std::exchange(nextKeys, {});
    text = std::exchange(nextText, {});
    pressed = false;
    // Ended touches have been shown for their one frame. They go before new events are applied, so
    // that the same finger can begin again.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    // A pinch adds its next step only once the earlier events are used up.
    if (queue.empty()) PlayPinch();
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    if (!touches.empty() && !IsPinchFinger(touches.front().fingerId)) pointer = touches.front().position;
}

/// False if the event must wait for the next frame, because its finger has already begun or ended in this one.
bool Input::Apply(const Event& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A finger that lands on a bar beside the picture touches nothing, and its moves and lift find no touch. The
        // wheel's fingers are played about the middle, however wide apart.
        const bool isOffPicture = !IsPinchFinger(event.fingerId) && !Canvas::IsOnPicture(event.position);
        if (event.phase != TouchPhase::Began || isOffPicture) return true;
        if (touches.empty() && !IsPinchFinger(event.fingerId)) pressed = pressedSinceStep = true;
        touches.push_back({event.fingerId, TouchPhase::Began, event.position});
        return true;
    }
    // Of a tap that arrives whole, Began is applied now and Ended stays at the front until the
    // next frame, holding back the events behind it so that their order is kept.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        // The position stays as it was, because releases and cancels carry no real one.
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

void Input::PlayPinch() {
    if (pinchSpan == 0) return;
    TouchPhase phase = TouchPhase::Began;
    if (!touches.empty()) {
        // Moves 30% of the rest each frame: 10 pixels go as 3, 2.1 and so on, and the last bit
        // below 1 at once. The frame after that has a step of 0 and ends the pinch.
        const float step = std::abs(pinchToGo) < 1 ? pinchToGo : pinchToGo * kPinchEasing;
        phase = step == 0 ? TouchPhase::Cancelled : TouchPhase::Moved;
        pinchSpan += step;
        pinchToGo -= step;
    }
    const Vec2 offset{pinchSpan / 2, 0};
    queue.push_back({kPinchFingers[0], phase, pinchCentre - offset});
    queue.push_back({kPinchFingers[1], phase, pinchCentre + offset});
    if (phase == TouchPhase::Cancelled) pinchSpan = 0;
}

const std::vector<Touch>& Input::Touches() {
    return Current().touches;
}

Vec2 Input::PointerPosition() {
    return Current().pointer;
}

bool Input::PointerPressed() {
    return Time::InPhysicsStep() ? Current().pressedSinceStep : Current().pressed;
}

bool Input::PointerHeld() {
    return TouchCount() > 0 && Touches().front().IsDown() && !IsPinchFinger(Touches().front().fingerId);
}

bool Input::PointerReleased() {
    return TouchCount() > 0 && Touches().front().phase == TouchPhase::Ended;
}

bool Input::KeyPressed(Key key) {
    return std::ranges::count(Current().keys, key) > 0;
}

const std::string& Input::TypedText() {
    return Current().text;
}

void Input::Press(int fingerId, Vec2 position) {
    // This comes first, because cancelling clears the queue and would drop the new press.
    if (Current().pinchSpan > 0) CancelTouches();
    Current().queue.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
    Current().queue.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId) {
    Current().queue.push_back({fingerId, TouchPhase::Ended, Vec2{0}});
}

void Input::CancelTouches() {
    Input& input = Current();
    input.queue.clear();
    input.pinchSpan = input.pinchToGo = 0;
    for (const Touch& touch : input.touches) input.queue.push_back({touch.fingerId, TouchPhase::Cancelled, Vec2{0}});
}

void Input::Pinch(Vec2 centre, float pixels) {
    Input& input = Current();
    if (input.pinchSpan == 0) {
        if (!input.queue.empty() || std::ranges::any_of(input.touches, &Touch::IsDown)) return;
        input.pinchCentre = centre;
        // A closing pinch starts wider by its own length: -100 starts at 260 and ends at 160.
        input.pinchSpan = kPinchStartSpan + std::max(-pixels, 0.0f);
    }
    // Later calls add to the pinch that is playing. The limit stops the fingers 8 pixels apart, so
    // the span cannot shrink to 0, which means that no pinch plays.
    input.pinchToGo = std::max(input.pinchToGo + pixels, kPinchLeastSpan - input.pinchSpan);
}

void Input::PressKey(Key key) {
    Current().nextKeys.push_back(key);
}

void Input::Type(std::string_view typed) {
    Current().nextText += typed;
}

}  // namespace kerbside
