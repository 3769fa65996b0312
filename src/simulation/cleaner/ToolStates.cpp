/*
 * Carries out the work that cleaners do where the job is: felling, planting, cleaning blots and
 * rebuilding a site. The states come in pairs: one walks up to the job and fires the transition to
 * the other, which works the job down. What is left to do is kept in the piece or the site, not in
 * the state, so it outlasts a change of state. When a piece's work runs out, the work state moves
 * the piece's own state machine on; a finished site instead sends its cleaners back to the truck.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "simulation/Street.h"
#include "simulation/UIProgressWindow.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageKinds.h"
#include "sites/build/BuildingAnim.h"
#include "sites/repair/FixBuild.h"

namespace kerbside {
namespace {

using enum TransitionType;

/// Work on the spot.
class CleanerWorkState : public CleanerState {
protected:
    CleanerWorkState(Cleaner& owner, StateType stateType) : CleanerState(owner, stateType) {
        AcceptNextStep();
        AddTransitions({CleanerBlotForWork, CleanerToFly, CleanerToMoveToAnchor});
    }

    /// Shows over `owner` how far the work on a piece has come. With no seconds left, the bar goes.
    static void ShowProgress(GameObject& owner, const Garbage& garbage, float secondsLeft) {
        // With 2 of 8 seconds left the bar shows 1 - 2 / 8 = 0.75. With none left it reports 1
        // without dividing.
        const float progress = secondsLeft > 0 ? 1 - secondsLeft / garbage.garbageData->m_time_clean : 1;
        UIProgressWindow::Report(UIProgressWindow::kWork, owner, progress, owner.Position() + kUp);
    }

    /// One step's work under a bar over the piece. True when it is done.
    static bool WorkOn(Garbage& garbage, float& secondsLeft, float dt) {
        // The reference points at the piece's own counter, so the progress stays with the piece.
        // CleanPro stops at zero, which ends the work.
        secondsLeft = garbage.CleanPro(dt, secondsLeft);
        ShowProgress(*garbage.obj, garbage, secondsLeft);
        return secondsLeft <= 0;
    }

    void Face(const GameObject& target) {
        const Vec3 here = Model().Position();
        Model().LookAt(here + Flat(target.Position() - here));
    }

    /// A puff of dust over the cleaner every second.
    void PlayFixEffect(float dt) {
        // The time is added after the test, so the first puff comes only once more than a second
        // has been gathered.
        if (effectTime > 1) {
            street::PlayEffect("effect_xiaoren_zaofangziyanwu", Model(), kUp * 1.5f, 1.5f);
            effectTime = 0;
        }
        effectTime += dt;
    }

private:
    float effectTime = 0;
};

/// Walks up to a tree, or to its own carrying point on a felled one.
class CleanerCutForMoveTargetState final : public CleanerApproachState {
public:
    explicit CleanerCutForMoveTargetState(Cleaner& owner)
        : CleanerApproachState(owner, StateType::CleanerCutForMoveTarget) {
        AcceptNextStep();
        AddTransitions({CleanerFixForWork, CleanerBlotForWork, CleanerToFly, CleanerToMoveFollowTarget,
                        CleanerToMoveBackWithTarget, CleanerCutForWork, CleanerToMoveToAnchor});
    }

private:
    Vec3 Goal(Garbage& tree) const override {
        // A felled tree too heavy for this cleaner alone needs a group, and each member has its
        // own point. Otherwise the goal is one unit short of the trunk on the cleaner's side: from
        // x = 0 to a trunk at x = 10, it is x = 9.
        if (tree.IsIn(StateType::CutWait) && cleaner.power < tree.garbageData->m_weight) {
            return tree.CarryingPoint(cleaner).Position();
        }
        const Vec3 trunk = tree.obj->Position();
        return Flat(trunk - Normalized(trunk - Model().Position()));
    }
    // A tree that is already felled needs carriers, so the arrival is reported; a standing one is
    // cut first.
    void OnArrive(Garbage& tree) override {
        tree.IsIn(StateType::CutWait) ? ReportArrival(tree) : Fire(CleanerCutForWork);
    }
};

/// Fells a tree, then waits at it until it is lifted or given up.
class CleanerCutForWorkState final : public CleanerWorkState {
public:
    explicit CleanerCutForWorkState(Cleaner& owner) : CleanerWorkState(owner, StateType::CleanerCutForWork) {
        AddTransitions({CleanerToMoveFollowTarget, CleanerToMoveBackWithTarget});
    }

    void DoAfterEntering(const Payload&) override {
        cut = Piece<Cut>();
        cleaner.agent->SetEnabled(false);
        // The garbage table picks the animation and the tool. A value outside the enum plays
        // nothing and takes out no tool, but the work goes on all the same.
        switch (cut->garbageData->m_clean_anim) {
        case kByHand: cleaner.PlayPull(); break;
        case kWithAxe:
            cleaner.PlayCut();
            cleaner.TakeOut(cleaner.axe, "fix");
            break;
        case kWithHammer:
            cleaner.PlayFix();
            cleaner.TakeOut(cleaner.hammer, "fix");
            break;
        default: break;
        }
        Face(*cut->obj);
        // Remembered before the first shake moves the tree, so that Fell can put it back exactly.
        rootedAt = cut->obj->LocalPosition();
        cut->fsm.PerformTransition(CutWork);
    }

    void Reason(float dt) override {
        // Fell moves the tree on to CutWait, so this test keeps it from being felled twice. From
        // then on the cleaner waits here for the lift to change its state.
        if (!cut || !cut->IsIn(StateType::CutWork)) return;
        WorkOn(*cut, cut->cutPro, dt) ? Fell() : ShakeAtEachStroke();
    }

private:
    // Values of m_clean_anim as they apply to trees. Blots read the same column differently: 0 is
    // by hand here but sweeping there.
    enum Method { kByHand, kWithAxe, kWithHammer };
    static constexpr float kAxeBites = 0.9f;  // Of the way through its clip.

    void ShakeAtEachStroke() {
        const Animator* axe = cleaner.axe.animator.Get();
        // Wrapping leaves the position within the current loop of the clip: 3.95 becomes 0.95 and
        // shakes the tree, 3.5 becomes 0.5 and does not. A shake still under way blocks the next.
        if (treeTweener || !axe || !axe->IsRunning() || Wrap(axe->NormalizedTime(), 1) <= kAxeBites) return;
        treeTweener = tween::ShakePosition(*cut->obj, {.seconds = 0.1f, .strength = 0.5f});
    }

    void Fell() {
        cleaner.axe.Hide();
        cleaner.hammer.Hide();
        // The shake must end before the place is restored, or it would go on moving the tree.
        tween::Kill(treeTweener);
        cut->obj->SetLocalPosition(rootedAt);
        cut->fsm.PerformTransition(CutWait);

        // The agent has to be on again before WalkTo can use it.
        cleaner.agent->SetEnabled(true);
        cleaner.PlayIdle();
        if (const GameObject* point = cut->FindCarryingPoint(cleaner)) cleaner.WalkTo(point->Position());
        // Must be set before OnCleanerArrive, which lifts for a group only when every listed
        // cleaner has this flag. The cleaner counts as arrived even while it walks to its carrying
        // point.
        cleaner.arriveAtGarbage = true;
        cut->OnCleanerArrive(cleaner);
    }

    Handle<Cut> cut;
    Vec3 rootedAt{0};  // The tree's place between shakes.
    Handle<tween::Tween> treeTweener;
};

// Walks up to a plant. On arrival the plant is put to PlantWork first, and only then does the
// cleaner go on to its own work state.
class CleanerPlantForMoveTargetState final : public CleanerApproachState {
public:
    explicit CleanerPlantForMoveTargetState(Cleaner& owner)
        : CleanerApproachState(owner, StateType::CleanerPlantForMoveTarget) {
        AcceptNextStep();
        AddTransitions({CleanerPlantForWork, CleanerBlotForWork, CleanerToFly});
    }

private:
    void OnArrive(Garbage& plant) override {
        plant.fsm.PerformTransition(PlantWork);
        Fire(CleanerPlantForWork);
    }
};

// Works off the seconds in plantPro and then ends the planting. Unlike felling, it leaves the
// agent alone and takes out no tool.
class CleanerPlantForWorkState final : public CleanerWorkState {
public:
    explicit CleanerPlantForWorkState(Cleaner& owner) : CleanerWorkState(owner, StateType::CleanerPlantForWork) {}

    void DoAfterEntering(const Payload&) override {
        cleaner.PlayPull();
        plant = Piece<Plant>();
    }

    void Reason(float dt) override {
        if (!plant || !WorkOn(*plant, plant->plantPro, dt)) return;
        // The handle is taken before PlantEnd and tested after it, so the growing animation starts
        // only on an object that is still there. Only pieces with m_anim 1 have it.
        const Handle<GameObject> growing = plant->garbageData->m_anim == 1 ? plant->obj : nullptr;
        plant->fsm.PerformTransition(PlantEnd);
        if (growing) growing->GetOrAddComponent<BuildingAnim1_1>().StartAnimation(false, {});
    }

private:
    Handle<Plant> plant;
};

// Walks up to a blot and marks it as being cleaned before starting on it.
class CleanerBlotForMoveTargetState final : public CleanerApproachState {
public:
    explicit CleanerBlotForMoveTargetState(Cleaner& owner)
        : CleanerApproachState(owner, StateType::CleanerBlotForMoveTarget) {
        AcceptNextStep();
        AddTransitions({CleanerFixForWork, CleanerBlotForWork, CleanerToFly, CleanerToMoveFollowTarget});
    }

private:
    void OnArrive(Garbage& blot) override {
        blot.fsm.PerformTransition(BlotCleaning);
        Fire(CleanerBlotForWork);
    }
};

/// Sweeps a blot away in four strokes, or works on it where it stands.
class CleanerBloterForWork final : public CleanerWorkState {
public:
    explicit CleanerBloterForWork(Cleaner& owner) : CleanerWorkState(owner, StateType::CleanerBlotForWork) {}

    void DoAfterEntering(const Payload&) override {
        cleaner.agent->SetEnabled(false);
        blot = Piece<Blot>();
        // Shares out what is left on entering, not the full time: 8 seconds left make four strokes
        // of 2 seconds. A blot taken up again half done still gets all four strokes.
        rateItemBlot = blot->cleanPro / kStrokeCount;
        // One past the last stroke, so the first real stroke differs from it and makes the cleaner
        // turn.
        tempNumberBlot = kStrokeCount;
        if (Method() == kHammering) {
            cleaner.PlayCracks();
            cleaner.TakeOut(cleaner.hammer, "fix");
        } else if (Method() == kSweeping || WorksStanding()) {
            cleaner.PlayClean();
            cleaner.TakeOut(cleaner.broom, "clean");
        }
    }

    // Shows progress and steers only; the seconds are taken off in Act. The test for zero has to
    // come before the sweeping, which divides by the length of a stroke, and that is zero if
    // nothing was left on entering.
    void Reason(float dt) override {
        if (!blot) return;
        ShowProgress(Model(), *blot, blot->cleanPro);
        if (blot->cleanPro <= 0) return blot->fsm.PerformTransition(BlotCleanFinsh);
        if (Method() == kSweeping) HandleForClean(dt);
        if (WorksStanding()) PlayFixEffect(dt);
    }

    void Act(float dt) override {
        if (blot) blot->cleanPro = blot->CleanPro(dt, blot->cleanPro);
    }

    void DoBeforeLeaving() override {
        // A turn still running would go on rotating the cleaner in its next state. Both tools are
        // hidden without asking for the method, since the blot it is read from may be gone by now.
        tween::Kill(turn);
        cleaner.agent->SetEnabled(true);
        cleaner.broom.Hide();
        cleaner.hammer.Hide();
    }

private:
    // Methods 1 to 3 are done standing. Only 1 uses the hammer; 2 and 3 use the broom on the spot.
    enum { kSweeping, kHammering, kLastStandingMethod = 3 };

    /// A straight run of the broom, in the blot's own space. They are swept from the last to the first.
    struct Stroke {
        float x, fromZ, toZ;
    };
    static constexpr int kStrokeCount = 4;
    // Swept from index 3 down to 0, each stroke starts at the z where the one before ended, which
    // makes a zigzag. Keep that link when changing a row.
    static constexpr Stroke kStrokes[kStrokeCount] = {{-4 / 3.0f, -1, 1}, {0, 1, -1}, {0, -1, 1}, {4 / 3.0f, 1, -1}};

    int Method() const { return blot->garbageData->m_clean_anim; }
    bool WorksStanding() const { return Method() >= kHammering && Method() <= kLastStandingMethod; }

    void HandleForClean(float dt) {
        // The whole part picks the stroke and the fraction is what remains of it. With strokes of
        // 2 seconds and 5 seconds left this is 2.5: stroke 2, halfway, so z = 0.
        const float strokesLeft = blot->cleanPro / rateItemBlot;
        const int number = ToInt(strokesLeft);
        // Until some work is done exactly four strokes are left, and there is no stroke with index
        // 4.
        if (number >= kStrokeCount) return;

        const Stroke& stroke = kStrokes[number];
        const float z = Lerp(stroke.toZ, stroke.fromZ, strokesLeft - static_cast<float>(number));
        // Closes only part of the gap each frame, so the step sideways between two strokes becomes
        // a glide instead of a jump.
        Model().SetPosition(Lerp(Model().Position(), blot->obj->TransformPoint({stroke.x, 0, z}), dt * 10));
        if (number == tempNumberBlot) return;
        tempNumberBlot = number;
        // Faces along the stroke: the blot's own heading for a run towards +z, and the opposite
        // one for a run back.
        const float heading = blot->obj->EulerAngles().y + (stroke.toZ > stroke.fromZ ? 0.0f : 180.0f);
        tween::Kill(turn);
        turn = tween::Rotate(Model(), {.to = Vec3{0, heading, 0}, .seconds = 0.2f});
    }

    Handle<Blot> blot;
    float rateItemBlot = 0;  // Seconds of work in one stroke.
    int tempNumberBlot = 0;  // The stroke that the cleaner has turned for.
    Handle<tween::Tween> turn;
};

// Also false when the site is gone, so callers treat a vanished site like a finished one.
bool NeedsRebuilding(const Handle<FixBuild>& site) {
    return site && site->workPro > 0;
}

/// Walks to one of the work points of the site that the truck has sent it to.
class CleanerFixForMoveTargetState final : public CleanerState {
public:
    explicit CleanerFixForMoveTargetState(Cleaner& owner) : CleanerState(owner, StateType::CleanerFixForMoveTarget) {
        AcceptNextStep();
        AddTransitions({CleanerFixForWork, CleanerBlotForWork, CleanerToFly, CleanerToMoveFollowTarget});
    }

    void DoAfterEntering(const Payload&) override {
        FixBuild* site = cleaner.fixBuild.Get();
        // Without a site it does not set off, and Reason then sends it back to the truck.
        if (!site) return;
        site->listCleaner.emplace_back(&cleaner);
        cleaner.PlayMove();
        cleaner.WalkTo(site->GetFixPosition());
    }

    void Reason(float) override {
        // Asked before the arrival, so a cleaner still on its way turns back as soon as the others
        // have finished.
        if (!NeedsRebuilding(cleaner.fixBuild)) return Fire(CleanerToMoveBackToCar);
        if (!cleaner.IsNearDestination(1)) return;
        cleaner.PlayIdle();
        Fire(CleanerFixForWork);
    }
};

/// Hammers until the building stands. Each cleaner adds its own work.
class CleanerFixForWorkState final : public CleanerWorkState {
public:
    explicit CleanerFixForWorkState(Cleaner& owner) : CleanerWorkState(owner, StateType::CleanerFixForWork) {
        AddTransitions({CleanerToMoveFollowTarget});
    }

    void DoAfterEntering(const Payload&) override {
        cleaner.agent->SetEnabled(false);
        cleaner.PlayFix();
        cleaner.TakeOut(cleaner.hammer, "fix");
        if (cleaner.fixBuild) Face(cleaner.fixBuild->Owner());
    }

    void Reason(float dt) override {
        if (!NeedsRebuilding(cleaner.fixBuild)) return;
        PlayFixEffect(dt);
        // Each cleaner at work passes in its own frame time, so two of them hand the site twice
        // the time per frame.
        cleaner.fixBuild->ChangePro(dt);
        ShowSiteProgress(1 - cleaner.fixBuild->workPro, kBarHeight);
    }

    // The way out for every cleaner on the site, whoever did the last bit of work. The full bar is
    // reported only if the site still exists, because ShowSiteProgress reads its owner.
    void Act(float) override {
        if (NeedsRebuilding(cleaner.fixBuild)) return;
        cleaner.hammer.Hide();
        if (cleaner.fixBuild) ShowSiteProgress(1, kDoneHeight);
        Fire(CleanerToMoveBackToCar);
    }

private:
    static constexpr float kBarHeight = 10, kDoneHeight = 1;

    void ShowSiteProgress(float progress, float height) {
        GameObject& site = cleaner.fixBuild->Owner();
        UIProgressWindow::Report(UIProgressWindow::kRepair, site, progress, site.Position() + kUp * height);
    }
};

}  // namespace

// Each cleaner gets its own set of states, so fields such as the current blot or tree are not
// shared between cleaners.
void AddToolStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerBlotForMoveTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerBloterForWork>(cleaner);
    cleaner.fsm.AddState<CleanerPlantForMoveTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerPlantForWorkState>(cleaner);
    cleaner.fsm.AddState<CleanerCutForMoveTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerCutForWorkState>(cleaner);
    cleaner.fsm.AddState<CleanerFixForMoveTargetState>(cleaner);
    cleaner.fsm.AddState<CleanerFixForWorkState>(cleaner);
}

}  // namespace kerbside
