#include "simulation/Street.h"
#include "simulation/cleaner/CleanerState.h"
#include "sites/repair/FixBuild.h"

namespace kerbside {
namespace {

using enum TransitionType;

/// Walks to a piece of litter, or to its own carrying point on a heavy one.
class CleanerMoveForthToTargetState final : public CleanerApproachState {
public:
    explicit CleanerMoveForthToTargetState(Cleaner& owner)
        : CleanerApproachState(owner, StateType::CleanerMoveForthToTarget) {
        AddTransitions({CleanerToMoveBackWithTarget, CleanerToMoveFollowTarget, CleanerToMoveForthToTarget,
                        CleanerToMoveBackToCar});
    }

private:
    Vec3 Goal(Garbage& garbage) const override {
        const bool needsGroup = cleaner.power < garbage.garbageData->m_weight;
        Vec3 goal = (needsGroup ? garbage.CarryingPoint(cleaner) : *garbage.obj).Position();
        const FixBuild* site = street::RepairSite();
        goal.y = site ? site->GetLayerHeight(garbage.index, true) : garbage.obj->Position().y;
        return goal;
    }
    void OnArrive(Garbage& garbage) override { ReportArrival(garbage); }
};

/// Carries a piece on its head to a drop slot, following the truck as it drives.
class CleanerMoveBackWithTargetState final : public CleanerState {
public:
    explicit CleanerMoveBackWithTargetState(Cleaner& owner)
        : CleanerState(owner, StateType::CleanerMoveBackWithTarget) {
        AddTransitions({CleanerToDropTarget});
    }

    void DoAfterEntering(const Payload&) override {
        cleaner.PlayMove();
        targetDropTran = &street::DropSlotFor(Model().Position());
        if (const Garbage* garbage = cleaner.GetGarbage()) SlowDownFor(*garbage);
        aimedAt = targetDropTran->Position();
        cleaner.WalkTo(aimedAt);
    }

    void Reason(float) override {
        if (cleaner.IsNearDestination(kThrowingDistance)) {
            EndSlowDown();
            return Fire(CleanerToDropTarget);
        }
        // The slot moves with the truck, which also jumps a little at each piece it takes in: a new path only for a
        // real move, since a crowd carrying to the truck would otherwise plan anew at every step.
        const Vec3 slot = targetDropTran->Position();
        if (Distance(slot, aimedAt) <= kSlotDrift) return;
        aimedAt = slot;
        cleaner.WalkTo(slot);
    }

private:
    static constexpr float kThrowingDistance = 0.5f, kSlotDrift = 0.2f;

    Handle<GameObject> targetDropTran;
    Vec3 aimedAt{0};
};

/// Turns to the truck and throws. The piece sends the cleaner on when it has landed.
class CleanerDropTargetState final : public CleanerState {
public:
    explicit CleanerDropTargetState(Cleaner& owner) : CleanerState(owner, StateType::CleanerDropTarget) {
        AcceptNextStep();
        AddTransitions({CleanerToMoveToAnchor, CleanerToAnchor, CleanerMagicToDisappear});
    }

    void DoAfterEntering(const Payload&) override {
        const Vec3 hopper = street::OrTruck(street::Truck().garbageDropTran()).Position();
        TurnTo(hopper - Model().Position(), kTurnSeconds, [this] {
            cleaner.PlayThrow();
            for (const Handle<Garbage>& garbage : cleaner.targetGarbageList) {
                if (garbage) garbage->fsm.PerformTransition(GarbageToDrop);
            }
        });
        cleaner.agent->SetEnabled(false);
    }

    void DoBeforeLeaving() override { Model().SetRotation(LookRotation(Flat(Model().Forward()))); }

private:
    static constexpr float kTurnSeconds = 0.3f;
};

/// One of a group under a heavy piece: the piece does the walking. Enters with {the carrying point}.
class CleanerMoveFollowTargetState final : public CleanerState {
public:
    explicit CleanerMoveFollowTargetState(Cleaner& owner) : CleanerState(owner, StateType::CleanerMoveFollowTarget) {
        AddTransitions({CleanerToPlayDropAnim});
    }

    void DoAfterEntering(const Payload& paras) override {
        cleaner.agent->SetEnabled(false);
        cleaner.HoldOn(paras[0].AsObject<GameObject>());
        cleaner.PlayMove();
    }

    void Reason(float) override {
        cleaner.FollowHeldPoint();
        const Garbage* garbage = cleaner.GetGarbage();
        if (garbage) Model().SetRotation(LookRotation(Flat(garbage->obj->Forward())));
    }

    void DoBeforeLeaving() override {
        cleaner.HoldOn(nullptr);
        cleaner.agent->SetEnabled(true);
    }
};

/// The group's throw. The piece sends the cleaner on when it has landed.
class CleanerPlayDropAnimState final : public CleanerState {
public:
    explicit CleanerPlayDropAnimState(Cleaner& owner) : CleanerState(owner, StateType::CleanerPlayDropAnim) {
        AcceptNextStep();
        AddTransitions({CleanerToMoveToAnchor});
    }

    void DoAfterEntering(const Payload&) override { cleaner.PlayThrow(); }
};

}  // namespace

void AddLitterStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerMoveForthToTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerMoveBackWithTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerMoveFollowTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerPlayDropAnimState>(cleaner);
    cleaner.fsm.AddState<CleanerDropTargetState>(cleaner);
}

}  // namespace kerbside
