#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

class Cleaner;

/// The tutorial's full-screen tap catcher: every tap on it clicks and is handed on.
class GuidePointClikView final : public PointerHandler {
public:
    Signal<const PointerEvent&> OnPoinClickCallBack;

    void OnPpintClickEvent(const PointerEvent& eventData);

private:
    void OnPointerClick(const PointerEvent& event) override { OnPpintClickEvent(event); }
};

/// Draws the running tutorial step over everything: a dimming mask through which only the highlighted control shows
/// lit, a tapping hand that points at it, and the step's picture; for a new account, a short camera tour of the first
/// city. While a step shows, every tap lands here and reaches the game only through the highlighted control.
///
/// Opened once at start-up and kept for the whole run. A step that can no longer be done when it comes to be shown (its
/// control is missing, or the player has done it already) is dropped unrecorded, so it never locks a player out.
class GuideWindow final : public Window {
public:
    static constexpr int kShowHand = 1000;    // {text, world position, optional scale}: the hand points there.
    static constexpr float kShowTick = 0.2f;  // Real seconds between looks at whether the screen is free.

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Update() override;
    void Destroy() override;

    Ui<Image> ui_UIMask{this, "UIMask"};
    Ui<GuidePointClikView> ui_TapArea{this, "TapArea"};
    Ui<Animator> ui_Animation{this, "Animation"};
    Ui<GameObject> ui_AnimationBg{this, "AnimationBg"};
    Ui<GameObject> ui_DefaultPos{this, "DefaultPos"};
    Ui<GameObject> ui_FirstGuide{this, "FirstGuide"};
    Ui<Text> ui_FirstText{this, "FirstText"};
    Ui<Image> ui_GuideUpgradeText{this, "GuideUpgradeText"};
    Ui<Image> ui_GuideLevelUpText{this, "GuideLevelUpText"};
    Ui<Image> ui_GuideSlotsText{this, "GuideSlotsText"};
    Ui<Image> ui_GuideWakeUpText{this, "GuideWakeUpText"};
    // Anchors of the pictures, and the ring that marks a sleeping cleaner.
    Ui<GameObject> ui_UpgradeGuidePos{this, "UpgradeGuidePos"};
    Ui<GameObject> ui_LevelUpGuidePos{this, "LevelUpGuidePos"};
    Ui<GameObject> ui_SlotsGuideTextPos{this, "SlotsGuideTextPos"};
    Ui<GameObject> ui_SleepingGuideImg{this, "SleepingGuideImg"};

private:
    void RefreshUI();
    void HiddenGuideView();
    void BeginGuide(GuideStepType type);
    void EndGuide(GuideStepType type);
    /// Once the screen is free: shows the step, or drops it. False to look again at the next tick.
    bool TryShowStep();
    /// Whether the step can still be done here and now.
    bool CanStillBeDone(GuideStepType type) const;
    void ShowStep(GuideStepType type);
    /// Gives up the running step unrecorded, and lets the game go on.
    void DropStep();
    void ShowHand(const Payload& paras);
    void ShowOnlyPicture(const Image* picture);
    void OnTapToSpeedUpButton(const PointerEvent& eventData);
    void OnUpgradeTap(Vec2 point);
    void OnLevelUpTap(Vec2 point);
    void OnSlotsTap(Vec2 point);
    void OnTourTap();
    void WakeUpTest();

    Handle<Cleaner> _sleepingItem;  // The resting cleaner that the wake-up step points at.
    Handle<Timer> showTimer;        // Until the step shows.
    int firstTapCount = 0;          // Taps of the tour so far.
    bool isTraval = false;          // A tour glide is under way.
    bool isShown = false;           // The running step is on the screen.
};

}  // namespace kerbside
