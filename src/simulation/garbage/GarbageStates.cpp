/*
 * Takes a piece of garbage from waiting to its finish, one state for each way of getting there. A
 * state does its work on entry and then leaves it to the cleaner or to a tween; only the group
 * walk is also steered step by step. A walked piece heads for a drop slot at the truck, passes
 * into the flight, and the flight ends in Finish; a sucked piece flies to the magic cleaner
 * instead and finishes there. The functions at the end put the states into a piece's machine, so
 * each type takes just the routes it needs.
 */
#include "simulation/garbage/GarbageStates.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/LineRenderer.h"
#include "framework/util/Geometry.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"

namespace kerbside {
namespace {

using enum TransitionType;

/// A piece that is on its way leaves the layer that stops the truck.
constexpr int kDefaultLayer = 0;

class GarbageCandidateState final : public GarbageState {
public:
    explicit GarbageCandidateState(Garbage& owner)
        : GarbageState(owner, StateType::GarbageCandidate,
                       {GarbageToHidden, GarbageToTarget, BlotCleaning, PlantEnd, SundryEnd, CarryEnd}) {}

    void DoAfterEntering(const Payload&) override { garbage.ShowConcrete(); }
};

// The state moves nothing itself: it has no step of its own and only changes the layer on entry.
class GarbageMoveByCleanerState final : public GarbageState {
public:
    explicit GarbageMoveByCleanerState(Garbage& owner)
        : GarbageState(owner, StateType::GarbageMoveByCleaner,
                       {GarbageToDrop, SundryPutting, CarryMove, CarryWait, CarryEnd}) {}

    void DoAfterEntering(const Payload&) override { Model().SetLayer(kDefaultLayer); }
};

/// Walks to a drop slot, with its group of cleaners held on their carrying points.
class GarbageMoveState final : public GarbageState {
public:
    explicit GarbageMoveState(Garbage& owner)
        : GarbageState(owner, StateType::GarbageMove, {GarbageToMove, GarbageToDrop}) {}

    void DoAfterEntering(const Payload&) override {
        Model().SetLayer(kDefaultLayer);
        // The slot is chosen once, by where the piece stands now; later steps follow that same
        // slot as it moves.
        targetDropTran = &street::DropSlotFor(Model().Position());
        agent = &Model().GetOrAddComponent<NavAgent>();
        // High enough that the group is at full speed almost at once: a speed of 5 takes 0.005
        // seconds.
        agent->acceleration = 1000;
        agent->height = 0.3f;
        agent->SetEnabled(true);
        // Forgets the aim of an earlier walk. Otherwise Steer could find the slot still close to
        // the old aimedAt and never give the agent a path.
        isAimed = false;
        Steer();
    }

    // Steers until the group has arrived. Then the cleaners are sent into their drop animation
    // first, and the piece leaves this state last; a cleaner that no longer exists is skipped.
    void Reason(float) override {
        if (!HasArrived()) return Steer();
        for (const Handle<Cleaner>& cleaner : garbage.cleanerList) {
            if (cleaner) cleaner->fsm.PerformTransition(CleanerToPlayDropAnim);
        }
        garbage.fsm.PerformTransition(GarbageToDrop);
    }

    // The flight that follows sets the position itself, and an agent still running would pull
    // against it.
    void DoBeforeLeaving() override { agent->SetEnabled(false); }

private:
    static constexpr float kThrowingDistance = 1;

    /// Near the slot; or, should the slot be off the walkable ground, as near as the group can get.
    bool HasArrived() const {
        // The first test is against the slot, the second against the end of the agent's own path.
        // If the path can only end 1.8 from the slot, the first never passes, and the walk ends
        // within 0.05 of that path's end. Before the first aim the agent has no destination worth
        // comparing.
        const Vec3 here = Model().Position(), slot = targetDropTran->Position();
        if (Distance(here, slot) < kThrowingDistance) return true;
        return isAimed && Distance(here, agent->Destination()) < 0.05f;
    }

    // Needs at least one entry in cleanerList, because front() has no meaning on an empty list.
    // The speed is read again at each step, so a change in the first cleaner's pace takes effect
    // at once; if that cleaner is gone, the last speed stays.
    void Steer() {
        if (const Cleaner* first = garbage.cleanerList.front().Get()) {
            agent->speed = first->GetAgentSpeed() * garbage.SpeedRate();
        }
        // A new path only when the slot has really moved, and not for each little jump of the truck.
        const Vec3 slot = targetDropTran->Position();
        // Measured from the last aim and not from the last step, so slow drift adds up: at 0.06 a
        // step, three steps (0.18) keep the path and the fourth (0.24) renews it.
        if (isAimed && Distance(slot, aimedAt) <= kSlotDrift) return;
        isAimed = true;
        aimedAt = slot;
        agent->SetDestination(slot);
    }

    static constexpr float kSlotDrift = 0.2f;

    Handle<GameObject> targetDropTran;
    Handle<NavAgent> agent;
    // The slot's position when the path was last set; it means nothing while isAimed is false.
    Vec3 aimedAt{0};
    bool isAimed = false;
};

/// Flies into the truck in an arc, shrinking.
class GarbageDropState final : public GarbageState {
public:
    explicit GarbageDropState(Garbage& owner) : GarbageState(owner, StateType::GarbageDrop, {GarbageToMoveByCleaner}) {}

    void DoAfterEntering(const Payload&) override {
        if (!garbage.obj) return;
        // Detached first, so that no parent carries the piece along while the flight sets its
        // position.
        Model().SetParent(nullptr);
        garbage.StopWiggle();
        const Vec3 start = Model().Position();
        // Read once: the arc keeps this end even if the truck moves during the flight.
        const Vec3 end = street::OrTruck(street::Truck().garbageDropTran()).Position();
        // The control point lies 30% of the way along and 2 units up, so the arc rises early. From
        // (0,0,0) to (10,0,0) it is (3,2,0).
        const auto fly = [this, start, end, control = Mix(start, end, 0.3f) + kUp * 2.0f](float v) {
            Model().SetPosition(BezierExt::InterpVector3(start, end, control, v));
            // The factor applies to the current scale, so it compounds: steps at v = 0.1 and v =
            // 0.2 leave 0.9 * 0.8 = 0.72 of the size. From v = 0.3 on, each step multiplies by
            // 0.7.
            Model().SetLocalScale(Model().LocalScale() * std::clamp(1 - v, 0.7f, 1.0f));
        };
        TimerTween::Value(0, 1, kFlightSeconds, {this, fly}, Action{&garbage, &Garbage::Finish}).Start();
    }

private:
    static constexpr float kFlightSeconds = 0.3f;
};

/// Flies along a beam into the magic cleaner's hand. Enters with {the magic cleaner}.
class GarbageSuckByMagicState final : public GarbageState {
public:
    explicit GarbageSuckByMagicState(Garbage& owner) : GarbageState(owner, StateType::GarbageSuckByMagic) {}

    void DoAfterEntering(const Payload& paras) override {
        mc = paras[0].AsObject<MagicCleaner>();
        if (!mc) return;
        Model().SetLayer(kDefaultLayer);
        lineEffect = street::LoadEffect("effect_lianxian_lineRenderer");
        // The beam may be null, when the effect or its renderer is not there; Pull then moves the
        // piece without it.
        beam = lineEffect ? lineEffect->GetComponentInChildren<LineRenderer>() : nullptr;
        street::LoadEffect("effect_lianxian_lajibaodian", &Model());
        mc->BeginSucking();

        start = Model().Position();
        startScale = Model().LocalScale();
        // Puts both ends of the beam in place before the tween's first step.
        Pull(0);
        // The time is fixed here from the distance and the cleaner's speed, then held between 0.3
        // and 3 seconds. At speed 4, a distance of 6 takes 1.5 seconds, 0.4 is raised from 0.1 to
        // 0.3, and 20 is cut from 5 to 3.
        const float seconds = Distance(start, mc->suckTran->Position()) / mc->cleanerBean->m_suckGarbageSpeed;
        TimerTween::Value(0, 1, std::clamp(seconds, kShortest, kLongest), {this, &GarbageSuckByMagicState::Pull},
                          Action{this, &GarbageSuckByMagicState::Arrive})
            .Start();
    }

    // A piece can be destroyed in mid-flight, when Arrive has not run; the beam and the cleaner's
    // sucking must end here too.
    void Destroy() override {
        GarbageState::Destroy();
        EndEffects();
    }

private:
    static constexpr float kShortest = 0.3f, kLongest = 3;
    static constexpr float kFinalScale = 0.6f;

    // Works from the fixed start towards where the hand is now, so the piece meets a moving hand
    // at v = 1. The scale also comes from its starting value and does not compound: halfway it is
    // 0.8 of it. If the cleaner is gone, the piece stays where it is until the tween ends.
    void Pull(float v) {
        if (!mc) return;
        const Vec3 hand = mc->suckTran->Position();
        Model().SetPosition(Lerp(start, hand, v));
        Model().SetLocalScale(startScale * Lerp(1.0f, kFinalScale, v));
        if (!beam) return;
        beam->SetPosition(0, Model().Position());
        beam->SetPosition(1, hand);
    }

    void Arrive() {
        EndEffects();
        garbage.Finish();
    }

    // Reached from both Arrive and Destroy, so what it calls must bear a second run.
    void EndEffects() {
        if (lineEffect) lineEffect->Destroy();
        if (mc) mc->EndSucking();
    }

    Handle<MagicCleaner> mc;
    Handle<GameObject> lineEffect;
    Handle<LineRenderer> beam;
    Vec3 start{0}, startScale{1};
};

}  // namespace

// The target's exits cover several types, so a listed transition does not mean that the piece has
// the state behind it. The group walk comes only with AddTruckBoundStates, and the flight to the
// magic cleaner only with AddSuckedState.
void AddWaitingStates(Garbage& garbage) {
    garbage.fsm.AddState<GarbageCandidateState>(garbage);
    GarbageState::AddPassive(garbage, StateType::GarbageTarget,
                             {GarbageToMoveByCleaner, GarbageToMove, BlotCleaning, BlotCleanFinsh, GarbgeToSuckByMagic,
                              SundryPutting, CutWork, PlantWork, CarryMove, CarryWait});
}

// The exit GarbageToDrop needs the drop state, which AddTruckBoundStates brings.
void AddCarriedState(Garbage& garbage) {
    garbage.fsm.AddState<GarbageMoveByCleanerState>(garbage);
}

// Added as a pair, because the walk ends by passing into the flight.
void AddTruckBoundStates(Garbage& garbage) {
    garbage.fsm.AddState<GarbageMoveState>(garbage);
    garbage.fsm.AddState<GarbageDropState>(garbage);
}

void AddSuckedState(Garbage& garbage) {
    garbage.fsm.AddState<GarbageSuckByMagicState>(garbage);
}

}  // namespace kerbside
