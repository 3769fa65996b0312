#pragma once

#include "sites/truck/PlayerState.h"

namespace kerbside {

/// Where the truck starts; it drives off at its first update.
class PlayerInitState final : public PlayerState {
public:
    explicit PlayerInitState(Player& truck) : PlayerState(truck, StateType::PlayerInit) {}

private:
    void InitTransitions() override;
    void Reason(float dt) override;
};

/// Drives, and watches the road ahead for building sites, cleaners and garbage.
class PlayerMoveState final : public PlayerState {
public:
    explicit PlayerMoveState(Player& truck) : PlayerState(truck, StateType::PlayerMove) {}

private:
    void InitTransitions() override;
    void DoAfterEntering(const Payload& paras) override;
    void DoBeforeLeaving() override;
    void Reason(float dt) override;
    void Act(float dt) override;

    bool triggerStop = false, triggerBuild = false;
};

/// Stands until nothing is in the way.
class PlayerStopState final : public PlayerStandingState {
public:
    explicit PlayerStopState(Player& truck) : PlayerStandingState(truck, StateType::PlayerStop) {}

private:
    void DoAfterEntering(const Payload& paras) override;
    void Act(float dt) override;
};

}  // namespace kerbside
