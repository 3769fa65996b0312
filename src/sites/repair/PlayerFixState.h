#pragma once

#include "sites/truck/PlayerState.h"

namespace kerbside {

class FixBuild;
class FixDecoration;

/// The truck stands at a repair site while its cleaners clear and rebuild it and the player decorates it.
class PlayerFixState final : public PlayerState {
public:
    enum class FixState {
        Waiting,    // For enough garbage to be collected.
        Building,   // Cleaners hammer, and take no new garbage unless hasEnoughFixCleaner.
        Finishing,  // For the rest of the garbage, and the decorations.
        Success,    // The success window.
        Leaving,
    };

    explicit PlayerFixState(Player& truck) : PlayerState(truck, StateType::PlayerFix) {}

    FixState fixState = FixState::Waiting;
    bool hasEnoughFixCleaner = false;
    // Empty if the site has none.
    Handle<FixBuild> fixBuild;
    Handle<FixDecoration> fixDecoration;

    // Counted by others during this visit, for the analytics.
    int restNumber = 0;    // Cleaners who queued for a seat.
    int restUpNumber = 0;  // Taps that woke one.
    int addCoinNumber = 0, useCoinNumber = 0;
    int addDiamondNumber = 0, useDiamondNumber = 0;

private:
    void InitTransitions() override;
    void DoAfterEntering(const Payload& paras) override;
    void DoBeforeLeaving() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void Reason(float dt) override;
    void Act(float dt) override;
    /// The truck goes with its city, also while it stands at a site: the state stops listening with it.
    void Destroy() override;

    void OnGarbageDestroy();
    void ChangeFixState(FixState next);
    void ReportDecorationProgress();
    void SendBuilders();
    void RecordRebuilt();
    void ShowSuccess();
    void Leave();

    float delayCheckDuration = 0;  // Seconds until the building may start.
    bool isShowBuildingSuccessWindow = false;
};

}  // namespace kerbside
