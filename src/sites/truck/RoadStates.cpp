/*
 * Switches the truck between driving and standing on the road. While driving, it looks for a site
 * or an obstacle each time it acts, and leaves for the matching state; standing, it waits for the
 * way to clear. The temporary stop buffer that holds the speed at 0 is added on entering the stop
 * and removed on entering the drive.
 */
#include "sites/truck/RoadStates.h"

#include "game/GameCenter.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

bool IsBlocked(Player& truck) {
    return truck.CheckCarHeadColliderGarbage() || truck.CheckCarTailExistGarbage();
}

}  // namespace

void PlayerInitState::InitTransitions() {
    AddTransitions({TransitionType::PlayerToMove});
}

void PlayerInitState::Reason(float /*dt*/) {
    player.fsm.PerformTransition(TransitionType::PlayerToMove);
}

void PlayerMoveState::InitTransitions() {
    AddTransitions({TransitionType::PlayerToStop, TransitionType::PlayerToDemolition, TransitionType::PlayerToFix});
}

void PlayerMoveState::DoAfterEntering(const Payload& /*paras*/) {
    player.RemoveBuffer(BufferID::TemporaryStop);
    player.ShowMoveObj(true);
}

void PlayerMoveState::DoBeforeLeaving() {
    // Left set, a flag would send the truck away again as soon as it returned to driving.
    triggerStop = triggerBuild = false;
}

void PlayerMoveState::Reason(float /*dt*/) {
    if (triggerStop) {
        player.fsm.PerformTransition(TransitionType::PlayerToStop);
    } else if (triggerBuild) {
        // The name was stored by GetColliderBuildingName in Act. A site that GameCenter does not
        // find under it is treated as a repair site.
        const bool isBuySite = GameCenter::Instance().TriggerBuildDemolitionFind(player.targetBuidingName) != nullptr;
        player.fsm.PerformTransition(isBuySite ? TransitionType::PlayerToDemolition : TransitionType::PlayerToFix);
    }
}

void PlayerMoveState::Act(float /*dt*/) {
    // The site is tested first, so it wins over garbage met in the same frame.
    if (!player.GetColliderBuildingName().empty()) {
        triggerBuild = true;
    } else if (IsBlocked(player)) {
        triggerStop = true;
    }
}

void PlayerStandingState::InitTransitions() {
    AddTransitions({TransitionType::PlayerToMove});
}

void PlayerStandingState::Reason(float /*dt*/) {
    if (triggerMove) player.fsm.PerformTransition(TransitionType::PlayerToMove);
}

void PlayerStopState::DoAfterEntering(const Payload& /*paras*/) {
    player.AddBuffer(BufferID::TemporaryStop);
    player.ShowMoveObj(false);
}

void PlayerStopState::Act(float /*dt*/) {
    if (!IsBlocked(player)) triggerMove = true;
}

}  // namespace kerbside
