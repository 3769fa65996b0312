#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kerbside {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. It is listed from the frame in which it began to the one in which it ended, and those are
/// never the same frame, however quick the tap.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // Screen pixels, y up.
    Vec2 delta{0};     // Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// A letter or digit is its lower-case character: `Key{'m'}`.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27, Delete = 127 };

/// What the player is doing in this frame. The mouse's left button is finger 0, and its wheel a two-finger pinch. A
/// finger that begins off the picture (Canvas::IsOnPicture), on a bar, is not seen at all; one that begins on it is
/// followed anywhere.
class Input final : public Object {
public:
    /// In the order in which they began.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// Where the first touch is, or last was.
    static Vec2 PointerPosition();
    /// Whether a first finger went down in this frame. Inside a physics step: since the last step, so exactly one step
    /// sees each press; a press made while game time stands still reaches none.
    static bool PointerPressed();
    static bool PointerHeld();
    /// Whether the first finger was lifted in this frame.
    static bool PointerReleased();

    static bool KeyPressed(Key key);
    /// The UTF-8 text typed since the last frame.
    static const std::string& TypedText();

    // What the window, playtest and tests feed in. It shows from the next frame on.

    static void Press(int fingerId, Vec2 position);
    static void Move(int fingerId, Vec2 position);
    static void Release(int fingerId);
    static void CancelTouches();
    /// Plays two fingers about `centre` that move `pixels` further apart (closer when negative) over some frames.
    /// They end as cancelled, so they click nothing. Ignored while a real finger is down.
    static void Pinch(Vec2 centre, float pixels);
    static void PressKey(Key key);
    static void Type(std::string_view typed);

    Input();

private:
    struct Event {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };

    /// The input, brought up to the frame that is running.
    static Input& Current();
    void BeginFrame();
    bool Apply(const Event& event);
    void PlayPinch();
    void OnPhysicsStepDone();
    void OnFrameDone();

    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::vector<Key> keys, nextKeys;
    std::string text, nextText;
    Vec2 pointer{0};
    int64_t frame = 0;
    bool pressed = false, pressedSinceStep = false;

    Vec2 pinchCentre{0};
    float pinchSpan = 0, pinchToGo = 0;  // The span is 0 while no pinch plays.
};

}  // namespace kerbside
