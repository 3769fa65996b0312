/*
 * Looks after cleaners that have run out of work, on the way to their anchor, riding on it, or
 * walking back to the truck. Each state counts down to its next search, so the search does not run
 * at every physics step. When FindWork finds something, it is left to send the cleaner on, as the
 * states fire nothing themselves. Magic cleaners differ: they do not search on the way, and on the
 * anchor they ask the garbage manager directly and then start sucking.
 */
#include "engine/physics/Collider.h"
#include "framework/util/PhysicsExt.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {
namespace {

using enum TransitionType;
using Kind = Cleaner::Kind;

/// A cleaner without work, whom the truck may send to rebuild a site.
class CleanerIdleState : public CleanerState {
protected:
    CleanerIdleState(Cleaner& owner, StateType stateType) : CleanerState(owner, stateType) {
        AcceptNextStep();
        AddTransitions({CleanerToInit, CleanerBlotForWork, CleanerFixForMoveTarget});
    }
};

/// Walks a special cleaner to its anchor, hurrying while the truck drives away and looking for work on the way.
class CleanerMoveToAnchorState final : public CleanerIdleState {
public:
    explicit CleanerMoveToAnchorState(Cleaner& owner) : CleanerIdleState(owner, StateType::CleanerMoveToAnchor) {
        AddTransitions({CleanerToAnchor});
    }

    // The search interval starts anew on each entering, so the cleaner walks for at least 0.2
    // seconds before it looks for work.
    void DoAfterEntering(const Payload&) override {
        garbageCheckDuration = kSearchInterval;
        cleaner.PlayMove();
        cleaner.WalkTo(cleaner.anchorTran->Position());
    }

    void Reason(float dt) override {
        const Vec3 anchor = cleaner.anchorTran->Position();
        const float distance = Distance(Model().Position(), anchor);
        // Measured against the anchor's present position, not the end of the path, because the
        // anchor may have moved since the path was planned.
        if (distance < kHopOnDistance) return Fire(CleanerToAnchor);

        if (pathCheckDuration <= 0) {
            pathCheckDuration = 1;
            cleaner.WalkTo(anchor);
            // The hurry grows with the distance but stays between 1.05 and 1.2. At 10 units the
            // ratio is 0.5 and is raised to 1.05, at 22 it is 1.1, and at 30 it is cut from 1.5 to
            // 1.2.
            cleaner.extroSpeedRatio = std::clamp(distance / 20, 1.05f, 1.2f);
        }
        pathCheckDuration -= dt;
        garbageCheckDuration -= dt;
        // Magic cleaners are left out here. They look for litter once they are on the anchor.
        if (garbageCheckDuration < 0 && !cleaner.Is(Kind::Magic)) {
            garbageCheckDuration = kSearchInterval;
            cleaner.FindWork();
        }
    }

    // The ratio belongs to the cleaner and would otherwise go on speeding up its later walks.
    void DoBeforeLeaving() override { cleaner.extroSpeedRatio = 1; }

private:
    static constexpr float kHopOnDistance = 2;
    static constexpr float kSearchInterval = 0.2f;

    float garbageCheckDuration = kSearchInterval;  // Seconds until the next search,
    float pathCheckDuration = 0.2f;                // and until it aims at the anchor anew.
};

/// Rides along on the anchor until there is work or the boost is over.
class CleanerAnchorState final : public CleanerIdleState {
public:
    explicit CleanerAnchorState(Cleaner& owner) : CleanerIdleState(owner, StateType::CleanerAnchor) {
        AddTransitions({CleanerToSuck, CleanerMagicToDisappear});
    }

    // With the agent off, the cleaner is moved by FollowHeldPoint, which Reason calls at each step
    // to keep it on the anchor.
    void DoAfterEntering(const Payload&) override {
        totalTime = 0;
        cleaner.PlayIdle();
        cleaner.agent->SetEnabled(false);
        cleaner.HoldOn(cleaner.anchorTran.Get());
    }

    void Reason(float dt) override {
        totalTime += dt;
        cleaner.FollowHeldPoint();
        // The factor grows with the time on the anchor: 0.15 after 0.1 seconds and 1 after about
        // 0.67. The cleaner thus turns gently at first and then fully into the anchor's direction.
        Model().SetRotation(Lerp(Model().Rotation(), LookRotation(cleaner.anchorTran->Forward()), 1.5f * totalTime));

        const bool isMagic = cleaner.Is(Kind::Magic);
        // Checked before the search, so a cleaner whose boost is over takes on no new piece.
        if (cleaner.BoostTimeLeft() < 0) return Fire(isMagic ? CleanerMagicToDisappear : CleanerToMoveBackToCar);

        garbageCheckDuration -= dt;
        if (garbageCheckDuration < 0) {
            garbageCheckDuration = 1;
            if (!isMagic) {
                cleaner.FindWork();
                // FindWork may already have changed the state, so nothing more is done in this
                // step.
                return;
            }
            GarbageManager::Instance().AssiginGarbageToCleaner(cleaner);
        }
        const Garbage* garbage = cleaner.GetGarbage();
        // Looks at the cleaner's current piece, not at the result of the search, so a piece
        // assigned in an earlier step counts too. Sucking starts only once that piece has reached
        // GarbageTarget.
        if (isMagic && garbage && garbage->IsIn(StateType::GarbageTarget)) Fire(CleanerToSuck);
    }

    void DoBeforeLeaving() override { cleaner.HoldOn(nullptr); }

private:
    float garbageCheckDuration = 0.1f;  // Seconds until the next search.
    float totalTime = 0;                // Seconds on the anchor.
};

/// Walks a cleaner without work back to the truck, looking for more on the way.
class CleanerMoveBackToCarState final : public CleanerIdleState {
public:
    explicit CleanerMoveBackToCarState(Cleaner& owner) : CleanerIdleState(owner, StateType::CleanerMoveBackToCar) {
        // The shared set includes going home, which is what this state already does. Without this
        // line the cleaner could enter the same state again.
        DeleteTransition(CleanerToMoveBackToCar);
    }

    void DoAfterEntering(const Payload&) override {
        cleaner.PlayMove();
        WalkToTruck();
    }

    void Reason(float dt) override {
        // The walk ends as soon as the capsule, widened to the reach, touches the dismiss layer.
        // The cleaner need not get to the exact goal.
        if (PhysicsExt::CheckCapsuleCollider(cleaner.collider.Get(), MaskOf(LayerConfig::cleanerDismiss()), kReach)) {
            return Fire(CleanerToInit);
        }
        garbageCheckDuration -= dt;
        if (garbageCheckDuration >= 0) return;
        garbageCheckDuration = 1;
        // The truck may have driven on, so a cleaner that found nothing aims at it anew, once a
        // second.
        if (!FindSomethingToDo()) WalkToTruck();
    }

    void DoBeforeLeaving() override { cleaner.HideSpeedUpEff(); }

private:
    static constexpr float kReach = 2;  // In radii of the cleaner's capsule.

    // The goal is the object that owns the truck's dismiss collider. If there is no such collider,
    // OrTruck is given null.
    void WalkToTruck() {
        const BoxCollider* box = street::Truck().cleanerDismissCollider();
        cleaner.WalkTo(street::OrTruck(box ? &box->Owner() : nullptr).Position());
    }

    // A normal cleaner checks for rest before work, and if it goes to rest, no work is searched
    // for. While onCleanerIdChange is set it does neither and just keeps walking. Of the others,
    // only the Temp and Gold kinds look for work on the way.
    bool FindSomethingToDo() {
        if (const auto* normal = dynamic_cast<NormalCleaner*>(&cleaner)) {
            return !normal->onCleanerIdChange && (cleaner.CheckRest() || cleaner.FindWork());
        }
        return (cleaner.Is(Kind::Temp) || cleaner.Is(Kind::Gold)) && cleaner.FindWork();
    }

    float garbageCheckDuration = 0.5f;  // Seconds until the next search.
};

}  // namespace

void AddReturnStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerMoveBackToCarState>(cleaner);
    cleaner.fsm.AddState<CleanerMoveToAnchorState>(cleaner);
    cleaner.fsm.AddState<CleanerAnchorState>(cleaner);
}

}  // namespace kerbside
