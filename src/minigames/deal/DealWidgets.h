#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class Image;
class Text;

/// One label of the processing window's progress bar.
class KQGarbageDealUIProgressStep final : public Component {
public:
    void ResetUI();
    void ShowStep();
    void Describe(Fields& fields) override;

    Handle<Image> mBg;
    Handle<Text> mText;
    Color showColor = Color::FromHex(0x08800e);
};

/// The three-part progress bar of the processing window. A part fills while its label is the current one; the third
/// fills only while its background is shown, with a marker riding along it.
class KQGarbageDealUIProgress final : public Component {
public:
    void ResetUI();
    void isHiddenProgress3(bool ishidden);
    int CurrentStep() const { return _currentStep; }
    void Describe(Fields& fields) override;

    std::vector<Handle<KQGarbageDealUIProgressStep>> steps;
    Handle<Image> Progress1, progress2, Progress3, Prgoress3Bg;
    Handle<GameObject> Effect, EffectLeftPos, EffectRightPos;

private:
    void OnStart() override;
    void OnDestroyed() override;
    void OnStepEnded();
    void OnStepProgress(const Value& value);

    int _currentStep = 0;
};

/// The hand that presses and sends out ripples where the player should tap or hold. It loops every 2.5 s while shown.
class GarbageDealHandControl final : public Component {
public:
    static constexpr int MaxCircleAnimationCount = 2;
    static constexpr float CircleAnimationTime = 1;

    void SetViewActive(bool active);
    void BeginHandAnimation();
    void KillAnimations();
    void Describe(Fields& fields) override;

    Handle<Image> mHand, mDefaultCircle;

private:
    void OnDestroyed() override;
    void StartRipple(int index);
    void Ripple(bool last);

    std::vector<Handle<Image>> mCircles, mUseCircles;
    Handle<Timer> sequence;
};

}  // namespace kerbside
