/*
 * Shows the player how a processing step is going and where to press. The bar listens on the event
 * bus: progress events fill the part of the current step, and step-end events move on to the next
 * label. The hand runs a loop of its own, in which a press leads to a chain of ripples and the end
 * of the last ripple starts the next press. Both kill their tweens before they reset, since a
 * running tween would write over the reset values.
 */
#include "minigames/deal/DealWidgets.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventManager.h"

namespace kerbside {

// A label

void KQGarbageDealUIProgressStep::Describe(Fields& fields) {
    fields("mBg", mBg);
    fields("mText", mText);
    fields("showColor", showColor);
}
KERBSIDE_COMPONENT(KQGarbageDealUIProgressStep);

void KQGarbageDealUIProgressStep::ResetUI() {
    if (mBg) {
        // A fade from ShowStep that is still running would raise the alpha again after the reset.
        tween::KillAll(*mBg);
        mBg->SetAlpha(0);
    }
    if (mText) mText->SetColor(Color::FromHex(0xffffff));
}

void KQGarbageDealUIProgressStep::ShowStep() {
    if (mBg) tween::Fade(*mBg, {.to = 1.0f, .seconds = 0.5f});
    // Nothing here dims the earlier labels, so finished steps stay lit until ResetUI.
    if (mText) mText->SetColor(showColor);
}

// The bar

void KQGarbageDealUIProgress::Describe(Fields& fields) {
    fields("steps", steps);
    fields("Progress1", Progress1);
    fields("progress2", progress2);
    fields("Progress3", Progress3);
    fields("Prgoress3Bg", Prgoress3Bg);
    fields("Effect", Effect);
    fields("EffectLeftPos", EffectLeftPos);
    fields("EffectRightPos", EffectRightPos);
}
KERBSIDE_COMPONENT(KQGarbageDealUIProgress);

void KQGarbageDealUIProgress::OnStart() {
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnGarbageDealStepEndKey, this, &KQGarbageDealUIProgress::OnStepEnded);
    bus.AddObserver(NotificationKey::OnGarbageDealStepKey, this, &KQGarbageDealUIProgress::OnStepProgress);
}

void KQGarbageDealUIProgress::OnDestroyed() {
    // The bus must not go on calling a bar that is gone.
    EventManager::Instance().RemoveAllObserver(this);
}

void KQGarbageDealUIProgress::ResetUI() {
    for (const auto& step : steps)
        if (step) step->ResetUI();
    for (const auto& part : {Progress1, progress2, Progress3}) {
        if (!part) continue;
        tween::KillAll(*part);
        part->SetFillAmount(0);
    }
    _currentStep = 0;
    // This comes after the loop, which would otherwise blank the first label again.
    if (!steps.empty() && steps.front()) steps.front()->ShowStep();
}

// The background's state is also the switch that OnStepProgress reads: while it is hidden, neither
// the third part nor the marker moves.
void KQGarbageDealUIProgress::isHiddenProgress3(bool ishidden) {
    if (Prgoress3Bg) Prgoress3Bg->Owner().SetActive(!ishidden);
    if (!ishidden && Effect && EffectLeftPos) Effect->SetPosition(EffectLeftPos->Position());
}

void KQGarbageDealUIProgress::OnStepEnded() {
    ++_currentStep;
    // The step keeps counting past the last label; then no label lights up and OnStepProgress
    // ignores the values.
    if (_currentStep < static_cast<int>(steps.size()) && steps[_currentStep]) steps[_currentStep]->ShowStep();
}

void KQGarbageDealUIProgress::OnStepProgress(const Value& value) {
    const float v = value.AsFloat();
    const auto fill = [v](const Handle<Image>& part) {
        // 0.05 s matches the interval at which KQAnimationExtension posts, so one short fill runs
        // into the next.
        if (part) tween::FillAmount(*part, {.to = v, .seconds = 0.05f});
    };
    if (_currentStep == 0) fill(Progress1);
    // Step 0 fills the first part alone. The second and third parts share step 1, and from step 2
    // on nothing fills.
    if (_currentStep != 1) return;
    fill(progress2);
    if (Prgoress3Bg && Prgoress3Bg->IsRunning()) {
        fill(Progress3);
        if (Effect && EffectLeftPos && EffectRightPos) {
            const float left = EffectLeftPos->Position().x, right = EffectRightPos->Position().x;
            Vec3 to = Effect->Position();
            // The marker follows the fill along x and keeps its y and z: between -200 and 200, a
            // value of 0.25 puts it at -100.
            to.x = left + v * (right - left);
            tween::Move(*Effect, {.to = to, .seconds = 0.05f});
        }
    }
}

// The hand

void GarbageDealHandControl::Describe(Fields& fields) {
    fields("mHand", mHand);
    fields("mDefaultCircle", mDefaultCircle);
}
KERBSIDE_COMPONENT(GarbageDealHandControl);

void GarbageDealHandControl::OnDestroyed() {
    KillAnimations();
}

void GarbageDealHandControl::SetViewActive(bool active) {
    Owner().SetActive(active);
    if (active) {
        // Killing first keeps a second call with true from starting a second loop beside the
        // first.
        KillAnimations();
        BeginHandAnimation();
    } else {
        KillAnimations();
    }
}

void GarbageDealHandControl::BeginHandAnimation() {
    GameObject& hand = mHand ? mHand->Owner() : Owner();
    hand.SetLocalScale(Vec3{1});
    tween::Scale(hand, {.to = Vec3{0.7f}, .seconds = 0.75f, .onComplete = {this, [this] {
                                                                               // The loop ends here if the hand or a parent was
                                                                               // hidden during the press.
                                                                               if (Owner().IsActiveInHierarchy())
                                                                                   StartRipple(0);
                                                                           }}});
}

// One round takes 2.5 s: 0.75 s of pressing, the first ripple, the second 0.75 s later, and 1 s
// until that one ends and calls BeginHandAnimation.
void GarbageDealHandControl::StartRipple(int index) {
    Ripple(index + 1 == MaxCircleAnimationCount);
    if (index + 1 < MaxCircleAnimationCount)
        sequence =
            TimerTween::Delay(CircleAnimationTime * 0.75f, {this, [this, index] { StartRipple(index + 1); }}).Start();
}

void GarbageDealHandControl::Ripple(bool last) {
    if (!mDefaultCircle) return;
    Image* circle = nullptr;
    // Spare circles that were destroyed are dropped, so front() below gives a live one.
    std::erase_if(mCircles, [](const auto& c) { return !c; });
    if (!mCircles.empty()) {
        circle = mCircles.front().Get();
        mCircles.erase(mCircles.begin());
    } else {
        circle = mDefaultCircle->Owner().Clone(&Owner()).GetComponent<Image>();
    }
    GameObject& object = circle->Owner();
    object.SetActive(true);
    if (auto* rect = object.GetComponent<RectTransform>()) rect->SetAnchoredPosition({-23.1f, 43.3f});
    object.SetSiblingIndex(0);
    mUseCircles.emplace_back(circle);
    // The fade of its last use left a spare circle transparent, so the colour is set afresh.
    circle->SetColor(Color::FromHex(0xffffff));
    const Handle<Image> ripple(circle);
    tween::Scale(object, {.from = Vec3{0},
                          .to = Vec3{1},
                          .seconds = CircleAnimationTime,
                          .ease = Ease::Linear,
                          .onComplete = {this, [this, ripple, last] {
                                             // The finished circle moves from the list in use to
                                             // the spares, so later rounds reuse it and do not
                                             // clone more.
                                             std::erase(mUseCircles, ripple);
                                             mCircles.push_back(ripple);
                                             if (last) BeginHandAnimation();
                                         }}});
    // The circle keeps its full colour for the first 0.5 s and fades over the second, so it
    // vanishes just as it reaches full size.
    tween::Fade(
        *circle,
        {.to = 0.0f, .seconds = CircleAnimationTime / 2, .delay = CircleAnimationTime / 2, .ease = Ease::Linear});
}

void GarbageDealHandControl::KillAnimations() {
    if (mHand) {
        tween::KillAll(mHand->Owner());
        mHand->Owner().SetLocalScale(Vec3{1});
    }
    // Covers a hand without mHand, where BeginHandAnimation scales this object instead.
    tween::KillAll(Owner());
    for (const auto& circle : mUseCircles) {
        if (!circle) continue;
        // Two kills are needed: the scale tween belongs to the object, the fade to its Image.
        tween::KillAll(circle->Owner());
        tween::KillAll(*circle);
        // A ripple cut off halfway would stay visible, so it is shrunk to nothing before it joins
        // the spares.
        circle->Owner().SetLocalScale(Vec3{0});
        mCircles.push_back(circle);
    }
    mUseCircles.clear();
    // Otherwise a pending StartRipple would send out another ripple after everything was stopped.
    TimerTween::Cancel(sequence);
}

}  // namespace kerbside
