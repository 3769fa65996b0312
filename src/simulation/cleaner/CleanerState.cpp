/*
 * Provides what the cleaner states share: sets of allowed transitions, timers bound to the state,
 * and the walk up to a piece of garbage. An approach state sets off on entering, then Reason
 * checks the distance until it calls OnArrive. A state can use ReportArrival to hand control to
 * the garbage.
 */
#include "simulation/cleaner/CleanerState.h"

namespace kerbside {

using enum TransitionType;

void CleanerState::AcceptWork() {
    AddTransitions({CleanerToMoveForthToTarget, CleanerCutForMoveTarget, CleanerPlantForMoveTarget,
                    CleanerBlotForMoveTarget, CleanerSundryForMoveTarget, CleanerCarryForMoveStart});
}

void CleanerState::AcceptNextStep() {
    AcceptWork();
    AddTransitions({CleanerCarryForMoveTarget, CleanerGotoRest, CleanerRest, CleanerToMoveBackToCar});
}

void CleanerState::FindWorkOrGoHome() {
    if (!cleaner.FindWork()) Fire(CleanerToMoveBackToCar);
}

void CleanerState::SlowDownFor(const Garbage& load) {
    cleaner.speedRate = load.SpeedRate();
    // NormalCleaner::UpdateSpeed applies `speedRate` only while this buffer exists, so the rate
    // alone slows nobody.
    cleaner.AddBuffer(BufferID::CarrySpeedDown);
}

Handle<Timer> CleanerState::After(float seconds, std::function<void()> call) {
    return TimerTween::Delay(seconds, {this, std::move(call)}).Start();
}

Handle<Timer> CleanerState::Over(float seconds, std::function<void(float)> update, std::function<void()> done) {
    return TimerTween::Value(0, 1, seconds, {this, std::move(update)}, Action{this, std::move(done)}).Start();
}

Handle<Timer> CleanerState::TurnTo(Vec3 direction, float seconds, std::function<void()> done) {
    const Quat from = Model().Rotation();
    // A zero vector gives no direction to look in, so the model keeps its rotation while the timer
    // still runs and calls `done`.
    const Quat to = direction == Vec3{0} ? from : LookRotation(direction);
    return Over(
        seconds, [this, from, to](float v) { Model().SetRotation(Lerp(from, to, v)); }, std::move(done));
}

void CleanerApproachState::DoAfterEntering(const Payload& /*paras*/) {
    isArrive = false;
    cleaner.PlayMove();
    if (Garbage* garbage = cleaner.GetGarbage()) cleaner.WalkTo(Goal(*garbage));
}

void CleanerApproachState::Reason(float /*dt*/) {
    Garbage* garbage = cleaner.GetGarbage();
    // Checked before arrival, so losing the piece sends the cleaner home even after it has
    // arrived.
    if (!garbage) return Fire(CleanerToMoveBackToCar);
    if (isArrive || !cleaner.IsNearDestination(kArrivalDistance)) return;
    cleaner.PlayIdle();
    // Set before OnArrive, so that it runs once per entry.
    isArrive = true;
    OnArrive(*garbage);
}

void CleanerApproachState::ReportArrival(Garbage& garbage) {
    cleaner.arriveAtGarbage = true;
    garbage.OnCleanerArrive(cleaner);
}

}  // namespace kerbside
