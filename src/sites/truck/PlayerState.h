#pragma once

#include "framework/fsm/FSMSystem.h"

namespace kerbside {

class Player;

/// A state of the truck. Each decides in Act by setting a flag, and switches in the next frame's Reason.
class PlayerState : public FSMState {
protected:
    /// The camera's glide back to the truck when it leaves a site.
    static constexpr float kCameraReturnSeconds = 0.5f;

    PlayerState(Player& truck, StateType stateType) : FSMState(stateType), player(truck) {}

    Player& player;  // Owns the state.
};

/// A state in which the truck stands until it is told to drive on: once `triggerMove` is set, the next frame's Reason
/// takes it back to the road.
class PlayerStandingState : public PlayerState {
protected:
    using PlayerState::PlayerState;

    void InitTransitions() override;
    void DoBeforeLeaving() override { triggerMove = false; }
    void Reason(float dt) override;

    bool triggerMove = false;
};

}  // namespace kerbside
