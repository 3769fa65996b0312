#pragma once

#include "sites/truck/PlayerState.h"

namespace kerbside {

class GameObject;

/// The truck waits at a buy site while the player knocks the old building down.
class PlayerDemolitionState final : public PlayerStandingState {
public:
    explicit PlayerDemolitionState(Player& truck) : PlayerStandingState(truck, StateType::PlayerDemolition) {}

private:
    void InitTransitions() override;
    void DoAfterEntering(const Payload& paras) override;
    /// A buy site, once cleared, goes on to its building.
    void Reason(float dt) override;
    void Act(float dt) override;
    void OnBuildingGone();

    bool triggerDemolition = false;  // The last hit has been dealt with.
};

/// The truck waits for the cleared plot's new building to be offered, and bought or declined.
class PlayerBuildState final : public PlayerStandingState {
public:
    explicit PlayerBuildState(Player& truck) : PlayerStandingState(truck, StateType::PlayerBuild) {}

private:
    void DoAfterEntering(const Payload& paras) override;
    void DoBeforeLeaving() override {
        buildFinish = false;
        PlayerStandingState::DoBeforeLeaving();
    }
    void Act(float dt) override;

    void ShowPreview();
    void Offer();
    void OnConfirm();
    void OnCancel();
    void EndPreview();
    void DriveOn();

    float delayCheckDuration = 0;  // Seconds until the plot is first looked at.
    bool buildFinish = false;      // The offer is under way.
    Handle<GameObject> preview;
};

}  // namespace kerbside
