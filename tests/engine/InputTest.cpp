/*
 * Queues raw touches, keys and text between frames, then runs frames and checks what game code
 * would read in each. The queue is not simply emptied at the next frame: a press and its release
 * are spread over two, so that code polling once a frame sees both. Presses are also counted from
 * a component, because physics steps and frames come at different rates.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

// Adds one for each step or frame in which the press shows, so a press seen twice would count
// twice.
struct PressCounter : Component {
    void OnPhysicsStep() override { inSteps += Input::PointerPressed(); }
    void OnFrame() override { inFrames += Input::PointerPressed(); }
    int inSteps = 0, inFrames = 0;
};

// No frame runs between the two calls, so both wait in the queue together.
void Tap() {
    Input::Press(0, {1, 1});
    Input::Release(0);
}

// The first frame shows just the press at (10, 10), although the moves and the release are already
// queued. The second joins both moves into one delta, (15, 20) - (10, 10) = (5, 10), along with
// the release.
TEST(Input, AStrokeWithinOneFrameIsSpreadOverTwo) {
    Input::Press(4, {10, 10});
    Input::Move(4, {12, 10});
    Input::Move(4, {15, 20});
    Input::Release(4);
    RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 10));
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, ExactlyOnePhysicsStepSeesEachPress) {
    const auto& counter = GameObject::Create("counter").AddComponent<PressCounter>();
    for (double frame : {0.004, 0.1}) {  // Several frames to a step, and several steps to a frame.
        Tap();
        for (int i = 0; i < 10; ++i) Scene::Get().RunFrame(frame);
    }
    EXPECT_EQ(counter.inSteps, 2);

    // No physics step runs at time scale 0, so the third tap is seen by a frame only. That leaves
    // 2 presses in steps and 3 in frames.
    Time::SetScale(0);
    Tap();
    RunFrames(3);
    Time::SetScale(1);
    RunFrames(3);
    EXPECT_EQ(counter.inSteps, 2) << "a press in a pause is not kept for after it";
    EXPECT_EQ(counter.inFrames, 3);
}

// The release comes after the focus is lost and must not turn the cancelled touch into an ordinary
// end, which could pass for a tap.
TEST(Input, LosingFocusCancelsTouches) {
    Input::Press(0, {1, 1});
    RunFrames(1);
    Application::Get().SetFocus(false);
    Input::Release(0);
    RunFrames(1);
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Cancelled);
}

// A positive amount spreads the two touches and a negative one closes them. The change from the
// first span to the last must equal the amount, and 60 frames are enough for the touches to be
// gone again.
TEST(Input, TheWheelPlaysAPinchThatPressesNothing) {
    for (float pixels : {80.0f, -400.0f}) {
        Input::Pinch({100, 100}, pixels);
        std::vector<float> spans;
        for (int i = 0; i < 60; ++i) {
            RunFrames(1);
            EXPECT_FALSE(Input::PointerPressed() || Input::PointerHeld() || Input::PointerReleased());
            if (Input::TouchCount() == 2)
                spans.push_back(Input::Touches()[1].position.x - Input::Touches()[0].position.x);
        }
        ASSERT_FALSE(spans.empty());
        EXPECT_NEAR(spans.back() - spans.front(), pixels, 0.01);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST(Input, KeysAndTextLastOneFrame) {
    Input::PressKey(Key{'m'});
    Input::Type("m");
    RunFrames(1);
    EXPECT_TRUE(Input::KeyPressed(Key{'m'}) && Input::TypedText() == "m");
    RunFrames(1);
    EXPECT_TRUE(!Input::KeyPressed(Key{'m'}) && Input::TypedText().empty());
}

}  // namespace
}  // namespace kerbside
