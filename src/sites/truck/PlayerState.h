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

}  // namespace kerbside
