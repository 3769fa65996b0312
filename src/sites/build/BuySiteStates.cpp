/*
 * Holds the truck at a building site, first while an old building is knocked down and then until
 * the new one is bought or declined. The demolition state polls the building's life, clears the
 * scene when it runs out, and moves on only after the building has disappeared. The build state
 * waits for the site's garbage, freezes the game for a preview and makes the offer. Both work on
 * player.targetBuidingName, which must stay set until the answer has been dealt with.
 */
#include "sites/build/BuySiteStates.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "framework/events/EventDispatcher.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/timers/TimerTween.h"
#include "game/GameCenter.h"
#include "services/analytics/AnalyticsEventID.h"
#include "sites/build/Demolition.h"
#include "sites/truck/Player.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

constexpr float kFirstCheckSeconds = 3.5f;
constexpr double kLeftoverPriority = 10;  // Garbage of this priority or more does not hold the offer back.
constexpr float kPreviewSeconds = 1.5f;
constexpr float kDeclinedSeconds = 10;  // Long enough for the truck to leave the trigger.

}  // namespace

void PlayerDemolitionState::InitTransitions() {
    AddTransitions({TransitionType::PlayerToBuild, TransitionType::PlayerToMove});
}

void PlayerDemolitionState::DoAfterEntering(const Payload& /*paras*/) {
    GameCenter& game = GameCenter::Instance();
    BuildDemolitionManager& demolition = BuildDemolitionManager::Instance();
    triggerDemolition = false;
    player.AddBuffer(BufferID::TemporaryStop);
    game.SwitchCameraToSide();
    // Must come before the window is shown, because the window reads the building's life as it
    // opens.
    demolition.InitCurrentDemolitionData(*game.cityScene, player.targetBuidingName);
    if (game.CheckBuildDemolition(player.targetBuidingName)) {
        player.fsm.PerformTransition(TransitionType::PlayerToBuild);
        // The state has just been left, so the car and the window must not appear any more.
        return;
    }

    demolition.ShowDemolitionCar();
    MainWindow::Send(MainWindow::kHideForPreview);
    WindowManager::Instance().ShowWindow(WindowNames::BuildDemolitionWindow, false, WindowLayer::Basic);
}

// Waits for OnBuildingGone. The truck stays to build if the name belongs to a site on offer, and
// otherwise drives on.
void PlayerDemolitionState::Reason(float /*dt*/) {
    if (!triggerMove) return;
    const bool isBuySite = GameCenter::Instance().TriggerBuildDemolitionFind(player.targetBuidingName) != nullptr;
    player.fsm.PerformTransition(isBuySite ? TransitionType::PlayerToBuild : TransitionType::PlayerToMove);
}

void PlayerDemolitionState::Act(float /*dt*/) {
    BuildDemolitionManager& demolition = BuildDemolitionManager::Instance();
    // The flag keeps the ending to a single run while the building is still disappearing and its
    // life stays at 0.
    if (triggerDemolition || demolition.GetDemlitionBuildLife().current > 0) return;

    triggerDemolition = true;
    GameCenter::Instance().TriggerBuildDemolitionFinished(player.targetBuidingName);
    demolition.HideDemolitionBuild({this, &PlayerDemolitionState::OnBuildingGone});
    demolition.HideDemolitionCar();
    WindowManager::Instance().CloseWindow(WindowNames::BuildDemolitionWindow);
}

// Only sets flags; the change of state is left to the next Reason and does not happen inside the
// callback.
void PlayerDemolitionState::OnBuildingGone() {
    triggerMove = true;
    triggerDemolition = false;
    MainWindow::Send(MainWindow::kShowAfterPreview);
}

void PlayerBuildState::DoAfterEntering(const Payload& /*paras*/) {
    buildFinish = false;
    delayCheckDuration = kFirstCheckSeconds;
    player.AddBuffer(BufferID::TemporaryStop);
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Clear_Enter);
    GameCenter::Instance().SwitchCameraToSide();
}

void PlayerBuildState::Act(float dt) {
    delayCheckDuration -= dt;
    // Nothing is checked for the first 3.5 seconds; after that the garbage is checked at each step
    // until it is gone. With steps of 0.5 the seventh leaves exactly 0 and still waits, and the
    // eighth checks. buildFinish then keeps the preview from starting again.
    if (delayCheckDuration >= 0 || buildFinish) return;
    if (GameData::Instance().IsDIYGarbageAllCollectedByPriority(player.targetBuidingName, kLeftoverPriority)) {
        ShowPreview();
    }
}

void PlayerBuildState::ShowPreview() {
    GameCenter& game = GameCenter::Instance();
    buildFinish = true;
    log::Info("All garbages have been moved in building area：{}", player.targetBuidingName);
    MainWindow::Send(MainWindow::kHideForPreview);
    DispatchSound(AudioSourceType::sound_cam_roll);
    preview = game.ShowBuildingYuLan();
    game.SwitchCameraToBuildingFinish();
    game.duringBuidFinishShow = true;
    Time::SetScale(0);
    // Game time has just been stopped, so a timer that followed it would never fire.
    TimerTween::Delay(kPreviewSeconds, {this, &PlayerBuildState::Offer}).SetUseRealTime(true).Start();
}

void PlayerBuildState::Offer() {
    GameCenter::Instance().ShowBuildingWindowTip(player.targetBuidingName, {this, &PlayerBuildState::OnConfirm},
                                                 {this, &PlayerBuildState::OnCancel});
}

void PlayerBuildState::OnConfirm() {
    const std::string site = player.targetBuidingName;  // The truck forgets it once the building stands.
    EndPreview();
    // DriveOn is passed on as the callback, so the truck does not leave before the building is
    // finished.
    GameCenter::Instance().TriggerBuildFinished(site, {this, &PlayerBuildState::DriveOn});
    GameCenter::Instance().duringBuidFinishShow = false;
}

void PlayerBuildState::OnCancel() {
    EndPreview();
    // Fetched while the truck still has its target, which ReleaseTarget gives up below. The
    // trigger comes back after the delay, so the site can be offered again.
    if (GameObject* trigger = player.TargetTrigger()) {
        TimerTween::Delay(kDeclinedSeconds, {trigger, [trigger] { trigger->SetActive(true); }}).Start();
    }
    player.ReleaseTarget();
    // Undoes the freeze from ShowPreview, so that the truck can move.
    Time::SetScale(1);
    DriveOn();
    GameCenter::Instance().duringBuidFinishShow = false;
}

void PlayerBuildState::EndPreview() {
    if (preview) preview->SetActive(false);
}

// The common end of both answers: called directly after a refusal, and as a callback after a
// purchase.
void PlayerBuildState::DriveOn() {
    MainWindow::Send(MainWindow::kShowAfterPreview);
    triggerMove = true;
    GameCenter::Instance().SwitchCameraToNormal(false, kCameraReturnSeconds);
}

}  // namespace kerbside
