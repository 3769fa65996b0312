/*
 * Runs tweened actions on one box and checks where it stands on the way and at the end, which
 * callbacks fire and how many tweens stay registered. A test starts actions with RunTween, lets
 * time pass through RunSeconds or RunFrames, then reads the box, the letters gathered in notes and
 * the captured log. The fixture is itself an Object so that it can own the callbacks it hands out.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/actions/Actions.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using namespace Quarn::cc;
using testing::ElementsAre;
using TweenExt::RunTween;

class Actions : public testing::Test, public Object {
protected:
    static MoveTo Slide(float seconds = 1) { return {seconds, {10, 0, 0}, Space::Self}; }
    Callback<const Payload&> Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }
    float X() const { return box.LocalPosition().x; }
    static int Running() { return TweenManager::Instance().GetTweenCount(); }

    GameObject& box = GameObject::Create("Box");
    std::string notes;
    LogCapture log;
};

TEST_F(Actions, AMoveIsAtItsTargetWhenItCompletes) {
    float atCompletion = 0;
    // At 1.01 seconds the end falls between two frames, so the last step has to be held at 10
    // instead of overshooting. The start value applies at once, before a frame has passed.
    RunTween(box, Slide(1.01f).From(Vec3{-10, 0, 0}).OnComplete({this, [&] { atCompletion = X(); }}));
    EXPECT_EQ(X(), -10);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 0, 0.2);
    RunSeconds(0.6);
    EXPECT_EQ(atCompletion, 10);
    EXPECT_EQ(Running(), 0);
}

TEST_F(Actions, NoDurationLandsAtOnceAndARejectedActionChangesNothing) {
    Time::SetScale(0);
    RunTween(box, Slide(0));
    // A rejected action must not apply its From value either, which is why the scale is still 1
    // below.
    RunTween(box, ScaleTo(0, Vec3{5}).From(Vec3{2}));
    RunTween(box, BezierTo(1, {kUp, kUp, kUp}, kUp, Space::Self));
    RunFrames(1);
    EXPECT_EQ(box.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(box.LocalScale(), Vec3{1});
    EXPECT_EQ(Running(), 0);
    EXPECT_THAT(log.errors,
                ElementsAre("error, duration should >0", "error, currently controlPoints only support 1 or 2 points"));
}

TEST_F(Actions, PingPongGoesBackAndForthAndCompletesOnce) {
    RunTween(box, Slide().SetRepeatTimes(3).SetRepeatType(RepeatType::PingPong).OnComplete(Note('c')));
    RunSeconds(0.25);
    // The samples fall at 0.25, 1.25, 2.25 and 3.25 seconds: outward, on the way back, outward
    // again, and at rest after the third pass.
    for (const float expected : {2.5f, 7.5f, 2.5f, 10.0f}) {
        EXPECT_NEAR(X(), expected, 0.5);
        RunSeconds(1);
    }
    EXPECT_EQ(notes, "c");
}

TEST_F(Actions, EachFollowsItsOwnClockAndOnlyWhileItsObjectIsActive) {
    RunTween(box, Slide().Delay(0.1f).IgnoreTimeScale());  // Marks only the sequence.
    RunTween(box, ScaleTo(1, Vec3{3}).IgnoreTimeScale());
    Time::SetScale(0);
    RunSeconds(0.5);
    box.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(box.LocalScale().x, 2, 0.01);
    box.SetActive(true);
    // Real time went on while the box was inactive, so the scale jumps from 2 to its end value in
    // the first active frame. The move inside the delayed sequence still follows the stopped game
    // clock and stays at 0.
    RunFrames(1);
    EXPECT_EQ(box.LocalScale().x, 3);
    EXPECT_EQ(X(), 0);
}

TEST_F(Actions, APausedSequenceEndsThatMuchLater) {
    const int id = RunTween(box, Sequence({Slide(), CallFunc(Note('f'))}));
    RunSeconds(0.5);
    TweenExt::PauseTween(box, id);
    RunSeconds(2);
    TweenExt::ResumeTween(box, id);
    RunSeconds(0.4);
    // Only 0.5 + 0.4 seconds count, as the two paused seconds are left out.
    EXPECT_NEAR(X(), 9, 0.01);
    RunSeconds(0.2);
    EXPECT_EQ(notes, "f");
}

TEST_F(Actions, ARepeatRunsAllItsChildrenInEveryPass) {
    RunTween(box,
             Repeat(3, {Slide(0.1f).OnComplete(Note('a')), CallFunc(Note('b')).Delay(0.1f)}).OnComplete(Note('!')));
    RunSeconds(2);
    EXPECT_EQ(notes, "ababab!");
}

TEST_F(Actions, OneThatFinishesAsItIsRunDoesNotStayRegistered) {
    // Both actions are over before RunTween returns, with no frame in between, so neither may be
    // left in the manager.
    RunTween(box, Sequence({}).OnComplete(Note('s')));
    RunTween(box, Repeat(0, {}).OnComplete(Note('r')));
    EXPECT_EQ(notes, "sr");
    EXPECT_EQ(Running(), 0);
}

TEST_F(Actions, AnActionThatEndsDoesNotTakeTheHeirOfItsIdAlong) {
    // Runs inside the completion of action 1 and gives its id to a new action. If the old one were
    // then cleaned up by id, the new one would be removed and 'h' never noted.
    const auto replace = [&] {
        TweenExt::RemoveTween(box, 1);
        EXPECT_EQ(RunTween(box, Slide().OnComplete(Note('h'))), 1);
    };
    EXPECT_EQ(RunTween(box, DelayTime(0.1f).OnComplete({this, replace})), 1);
    EXPECT_EQ(RunTween(box, DelayTime(9)), 2);
    RunSeconds(1.5);
    EXPECT_EQ(notes, "h");
    EXPECT_FALSE(TweenExt::RemoveTween(box, 1));
    EXPECT_THAT(log.lines, ElementsAre("target does not have the tween of id:1"));
}

TEST_F(Actions, TheyEndWithTheirObjectEvenFromInsideASequence) {
    // The box is destroyed at the end of the first step, so the second slide, the sequence's own
    // completion and the parallel slide must all fall silent.
    RunTween(box, Sequence({Slide(0.1f).OnComplete({&box, &GameObject::Destroy}), Slide()}).OnComplete(Note('x')));
    RunTween(box, Slide().OnComplete(Note('y')));
    RunSeconds(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Running(), 0);
}

TEST_F(Actions, ATurnTakesTheShorterWay) {
    // From 350 to 30 is 40 degrees forward, so halfway is 10; from 10 to 310 is 60 degrees back,
    // so halfway is 340. The two half turns are ties, and each goes against the sign of its
    // target.
    const struct { float from, to, halfWay; } cases[] = {{350, 30, 10}, {10, 310, 340}, {0, 180, 270}, {0, -180, 90}};
    for (const auto& [from, to, halfWay] : cases) {
        box.SetLocalEulerAngles({0, from, 0});
        RunTween(box, RotateTo(1, {0, to, 0}, Space::Self));
        RunSeconds(0.5);
        EXPECT_NEAR(box.LocalEulerAngles().y, halfWay, 0.1) << from << " to " << to;
        TweenExt::RemoveAllTweens(box);
    }
}

TEST_F(Actions, ACurveBendsTowardsItsControlPointAndASpinGoesOn) {
    RunTween(box, BezierTo(1, {{5, 8, 0}}, {10, 0, 0}, Space::World));
    RunTween(box, Rotate(0, 90, 0, Space::World));
    RunSeconds(0.5);
    // Halfway along a quadratic curve the weights are 1/4, 1/2 and 1/4: x is 5 / 2 + 10 / 4 = 5
    // and y is 8 / 2 = 4.
    EXPECT_LT(Distance(box.Position(), {5, 4, 0}), 0.01);
    RunSeconds(1.5);
    EXPECT_NEAR(box.EulerAngles().y, 180, 0.1);
    // The curve is finished, but the spin has no end and stays registered.
    EXPECT_EQ(Running(), 1);
}

TEST_F(Actions, AFadeStartsFromEachPartsOwnAlphaAndSkipsTheInactive) {
    Material& material = box.AddComponent<MeshRenderer>().GetMaterial();
    Image& shown = GameObject::Create("Shown", &box).AddComponent<Image>();
    Image& hidden = GameObject::Create("Hidden", &box).AddComponent<Image>();
    shown.SetAlpha(0.8f);
    hidden.Owner().SetActive(false);
    RunTween(box, AlphaTo(1, 0, true, false));
    RunSeconds(0.5);
    EXPECT_NEAR(material.color.a, 0.5, 0.01);
    EXPECT_NEAR(shown.Alpha(), 0.4, 0.01);
    EXPECT_EQ(hidden.Alpha(), 1);
}

}  // namespace
}  // namespace kerbside
