/*
 * Takes cleaners through putting things in their places, both sundries and the building parts of a
 * repair site. A sundry is walked to, carried if its place is elsewhere, and then put down, after
 * which the sundry itself sends the cleaner on. For building parts, one state walks to the fetch
 * point and asks the garbage manager for a piece, and the next carries the part to its place.
 * These two share a walk of two legs, and the manager's hand-out interval keeps cleaners at the
 * fetch point from being served all at once.
 */
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageKinds.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/repair/FixBuild.h"

namespace kerbside {
namespace {

using enum TransitionType;

/// Walks to a sundry, and lifts it if it belongs somewhere else.
class CleanerSundryForMoveTargetState final : public CleanerApproachState {
public:
    explicit CleanerSundryForMoveTargetState(Cleaner& owner)
        : CleanerApproachState(owner, StateType::CleanerSundryForMoveTarget) {
        AddTransitions({CleanerRest, CleanerSundryForCarry, CleanerSundryForPut, CleanerSundryForMoveTarget,
                        CleanerToMoveBackToCar});
    }

private:
    // If both positions agree after Flat there is nothing to carry, and the cleaner goes straight
    // to putting. Otherwise it only reports its arrival, and the piece decides when the cleaner
    // moves on.
    void OnArrive(Garbage& garbage) override {
        const Sundry* sundry = Piece<Sundry>();
        Flat(sundry->oldPosition) != Flat(sundry->newPosition) ? ReportArrival(garbage) : Fire(CleanerSundryForPut);
    }
};

// Carries the sundry to its new position at the pace its load allows. The slow-down is set on
// entering and taken off on arrival, half a unit from the goal. The piece must be a Sundry, since
// the result of the cast is used directly.
class CleanerSundryForCarryState final : public CleanerState {
public:
    explicit CleanerSundryForCarryState(Cleaner& owner) : CleanerState(owner, StateType::CleanerSundryForCarry) {
        AddTransitions({CleanerRest, CleanerSundryForCarry, CleanerSundryForPut, CleanerSundryForMoveTarget});
    }

    void DoAfterEntering(const Payload&) override {
        const Sundry* sundry = Piece<Sundry>();
        cleaner.PlayMove();
        SlowDownFor(*sundry);
        cleaner.WalkTo(sundry->newPosition);
    }

    void Reason(float) override {
        if (!cleaner.IsNearDestination(0.5f)) return;
        EndSlowDown();
        Fire(CleanerSundryForPut);
    }
};

/// Nudges a sundry into place. The sundry sends the cleaner on when it is there.
class CleanerSundryForPutState final : public CleanerState {
public:
    explicit CleanerSundryForPutState(Cleaner& owner) : CleanerState(owner, StateType::CleanerSundryForPut) {
        AcceptNextStep();
        AddTransitions({CleanerBlotForWork, CleanerToFly, CleanerToMoveToAnchor});
    }

    // The agent stays off while the sundry is being put, so the cleaner keeps its spot. It is
    // switched on again on leaving, because the next state may have to walk.
    void DoAfterEntering(const Payload&) override {
        cleaner.agent->SetEnabled(false);
        cleaner.PlaySundry();
        if (Garbage* sundry = cleaner.GetGarbage()) sundry->fsm.PerformTransition(SundryPutting);
    }

    void DoBeforeLeaving() override { cleaner.agent->SetEnabled(true); }
};

/// A walk across a repair site, by way of one of the site's waypoints if it has that one.
class CleanerCarryState : public CleanerState {
protected:
    CleanerCarryState(Cleaner& owner, StateType stateType, float arrivalDistance)
        : CleanerState(owner, stateType), offset(arrivalDistance) {
        AcceptNextStep();
        AddTransitions({CleanerFixForWork, CleanerBlotForWork, CleanerToMoveBackWithTarget, CleanerToFly,
                        CleanerToMoveFollowTarget});
    }

    // Without a waypoint the first leg already leads to the target. Advance still treats its end
    // as the waypoint and sets the same goal again, so the walk is reported as finished one step
    // later at the earliest.
    void SetOff(const Handle<GameObject>& waypoint, Vec3 target) {
        isArrivePass = false;
        targetPos = target;
        cleaner.PlayMove();
        cleaner.WalkTo(waypoint ? waypoint->Position() : target);
    }

    /// Goes on from the waypoint. True at the end of the walk.
    bool Advance() {
        if (!cleaner.IsNearDestination(offset)) return false;
        if (isArrivePass) return true;
        isArrivePass = true;
        // The second leg begins here, and the answer is still false because the distance has to be
        // measured against the new goal first.
        cleaner.WalkTo(targetPos);
        return false;
    }

private:
    // Counts for both legs: 0.5 on the way to the fetch point, 1 with a building part.
    const float offset;
    Vec3 targetPos{0};
    bool isArrivePass = false;
};

/// Walks to the site's fetch point, where the cleaners are handed building parts one at a time.
class CleanerCarryForMoveStartState final : public CleanerCarryState {
public:
    explicit CleanerCarryForMoveStartState(Cleaner& owner)
        : CleanerCarryState(owner, StateType::CleanerCarryForMoveStart, 0.5f) {}

    // Sets off only if a site has parts. If none has, the first Reason sends the cleaner back to
    // the truck.
    void DoAfterEntering(const Payload&) override {
        if (const FixBuild* site = street::SiteWithParts()) {
            SetOff(site->carryBackPosition, site->carryPosition->Position());
        }
    }

    void Reason(float) override {
        if (!street::SiteWithParts()) return Fire(CleanerToMoveBackToCar);
        GarbageManager& manager = GarbageManager::Instance();
        // Advance must come first, because it also starts the second leg. At the fetch point it
        // stays true while the cleaner is near, so the cleaner waits there until the interval has
        // run out.
        if (!Advance() || manager.timeAssiginCarryInterval > 0) return;
        // The interval belongs to the manager and so holds for all cleaners. It is set before the
        // search, which means that a search without result also makes the next cleaner wait.
        manager.timeAssiginCarryInterval = kHandOutInterval;

        Garbage* found = manager.AssiginGarbageToCleaner(cleaner);
        if (!found) return Fire(CleanerToMoveBackToCar);
        // The manager may also offer another kind of piece. The cleaner then goes to the state for
        // that kind instead of carrying a part.
        if (found->Type() != kBuildingPart) return cleaner.PerformTransitionForGarbageType(found->Type());
        // Has to come before the transition, since the next state reads the part through Piece as
        // it is entered.
        manager.AssignGarbageToCleaner(cleaner, found);
        Fire(CleanerCarryForMoveTarget);
    }

private:
    static constexpr float kHandOutInterval = 0.1f;
};

/// Carries a building part to its place. The cleaner is free again while the part slides in.
class CleanerCarryForMoveTargetState final : public CleanerCarryState {
public:
    explicit CleanerCarryForMoveTargetState(Cleaner& owner)
        : CleanerCarryState(owner, StateType::CleanerCarryForMoveTarget, 1) {
        AddTransitions({CleanerToMoveToAnchor});
    }

    void DoAfterEntering(const Payload&) override {
        carry = Piece<Carry>();
        // The cleaner never walked to this part. The part is brought to the cleaner instead, and
        // the arrival is recorded by hand below.
        carry->obj->SetPosition(Model().Position());
        carry->ShowConcrete();
        carry->OnCleanerArrive(cleaner);
        carry->fsm.PerformTransition(CarryMove);
        cleaner.arriveAtGarbage = true;
        SlowDownFor(*carry);

        const FixBuild* site = street::RepairSite();
        Vec3 place = carry->startPosition;
        // The walk aims at the height of the part's layer. Without a site the part's own height is
        // kept, and the walk has no waypoint.
        if (site) place.y = site->GetLayerHeight(carry->index, true);
        SetOff(site ? site->carryStartPosition : nullptr, place);
    }

    void Reason(float) override {
        if (!carry || !Advance()) return;
        EndSlowDown();
        // The walk ends up to one unit short, and the slide covers the rest. It aims at
        // startPosition itself, not at the walking goal, whose height may have been replaced.
        carry->SlideTo(carry->startPosition, carry->startAngle);
        carry->fsm.PerformTransition(CarryEnd);
    }

private:
    Handle<Carry> carry;
};

}  // namespace

void AddPlacingStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerSundryForMoveTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerSundryForCarryState>(cleaner);
    cleaner.fsm.AddState<CleanerSundryForPutState>(cleaner);
    cleaner.fsm.AddState<CleanerCarryForMoveStartState>(cleaner);
    cleaner.fsm.AddState<CleanerCarryForMoveTargetState>(cleaner);
}

}  // namespace kerbside
