/*
 * Plays four small clips on a figure built in memory and checks the arm's position, the reported
 * time and the events heard after a set run of frames. The fixture registers the clips under
 * "figure" before the Animator loads them by that name, and one listener logs event names into
 * `heard`. Expected positions are the arm's own 10 plus the clip's offset, which shows that tracks
 * add to a joint's pose rather than replace it.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/animation/AnimationSet.h"
#include "engine/resources/Resources.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

using Channel = AnimationTrack::Channel;
using testing::ElementsAre;

/// A figure whose arm rests at x = 10. "slide" and "loop" move it by 1 in a second; "hide" hides it.
class AnimatorTest : public testing::Test {
protected:
    // "hide" names "loop" as the clip that follows it, and "still" has no tracks, so fading to it
    // leaves the arm in its own pose.
    AnimatorTest() {
        const AnimationTrack slide{"arm", Channel::Position, {{0, Vec3{0}}, {1, kRight}}};
        const std::vector<AnimationEvent> events{{0, "start"}, {1, "end"}};
        Resources::AddAnimations("figure", {{{"slide", 1, false, "", {slide}, events},
                                             {"loop", 1, true, "", {slide}, events},
                                             {"hide", 0.5f, false, "loop", {{"arm", Channel::Active, {{0, Vec3{0}}}}}},
                                             {"still", 2, true}}});
        arm.SetLocalPosition({10, 0, 0});
        animator.AddClips("figure");
        animator.onEvent.Add(&root, [this](const std::string& name, const std::string&) { heard.push_back(name); });
    }

    GameObject& root = GameObject::Create("figure");
    // The arm sits two levels below the root, yet the tracks name it just "arm", so joints have to
    // be found by name at depth.
    GameObject& arm = GameObject::Create("arm", &GameObject::Create("body", &root));
    Animator& animator = root.AddComponent<Animator>();
    std::vector<std::string> heard;
};

// After 2.5 s of a one-second clip the offset stays at 1 (10 + 1 = 11), while the normalized time
// goes on to 2.5 and neither event repeats.
TEST_F(AnimatorTest, AClipHoldsItsEndWhileItsTimeRunsOn) {
    animator.Play("slide");
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 11);
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 0.01f);
    EXPECT_THAT(heard, ElementsAre("start", "end"));
}

// 1.25 s plus 1 s makes 2.25 rounds, so the offset is 0.25 and the third "start" has been heard. A
// restart at the fade would lose the first quarter.
TEST_F(AnimatorTest, ALoopIsNotRestartedByFadingToIt) {
    animator.Play("loop");
    RunSeconds(1.25);
    animator.CrossFade("loop", 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(arm.LocalPosition().x, 10.25f, 0.01f);
    EXPECT_THAT(heard, ElementsAre("start", "end", "start", "end", "start"));
}

// The slide is held at its end, an offset of 1, when the arm is moved to 20 by hand. Halfway
// through the fade half the offset is left (20.5), and afterwards none.
TEST_F(AnimatorTest, FadesBackToAJointsOwnPoseEvenIfThatWasMoved) {
    animator.Play("slide", 1);
    RunFrames(1);
    arm.SetLocalPosition({20, 0, 0});
    animator.CrossFade("still", 0.5f);
    EXPECT_TRUE(animator.IsInState("still"));
    RunSeconds(0.25);
    EXPECT_NEAR(arm.LocalPosition().x, 20.5f, 0.01f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 20);
}

// The first second passes at time scale 0 and adds nothing. The second runs on the real clock at
// half speed and gives 0.5.
TEST_F(AnimatorTest, FollowsItsSpeedAndClock) {
    animator.Play("slide");
    Time::SetScale(0);
    RunSeconds(1);
    animator.SetClock(Clock::Real);
    animator.SetSpeed(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.01f);
}

TEST_F(AnimatorTest, GoesOnToTheNextClipAndShowsWhatItHid) {
    animator.Play("hide");
    RunSeconds(0.25);
    EXPECT_FALSE(arm.IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "loop");
    EXPECT_TRUE(arm.IsActiveSelf());
}

// At speed 600 one frame spans many rounds, so further events are due when the first "start"
// destroys the figure. None of them may be delivered. The fixture's listener was added earlier and
// logs that "start".
TEST_F(AnimatorTest, AListenerMayDestroyTheFigure) {
    animator.onEvent.Add(&root, [this] { root.Destroy(); });
    animator.SetSpeed(600);
    animator.Play("loop");
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("start"));
}

// The choice is made per parent: the root has a "chef" child and hides its default, while the arm
// has none and keeps its default.
TEST_F(AnimatorTest, AJointWithoutTheSkinShowsItsDefault) {
    const GameObject& hat = GameObject::Create("skin:chef", &root);
    const GameObject& cap = GameObject::Create("skin:default", &root);
    const GameObject& sleeve = GameObject::Create("skin:default", &arm);
    animator.SetSkin("chef");
    EXPECT_TRUE(hat.IsActiveSelf());
    EXPECT_FALSE(cap.IsActiveSelf());
    EXPECT_TRUE(sleeve.IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
