/*
 * Gives each kind of garbage its own state machine and picks the class that goes with a data row.
 * Each InitFSMSystem takes the shared waiting states and adds the steps of its kind, from work or
 * carrying to an end. The states written out here hold the logic for waiting trees, dissolving
 * blots and sliding sundries; the rest are set up as passive states with a list of allowed
 * transitions. Pieces that stay in the scene share one end state, which a piece restored from a
 * saved city enters directly.
 */
#include "simulation/garbage/GarbageKinds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "simulation/garbage/GarbageEditorSetting.h"
#include "simulation/garbage/GarbageManager.h"
#include "simulation/garbage/GarbageStates.h"

namespace kerbside {
namespace {

using enum TransitionType;

/// The end of a piece that never goes to the truck: it shows what has become of it, and is collected.
class GarbageEndState : public GarbageState {
public:
    using GarbageState::GarbageState;

    void DoAfterEntering(const Payload&) override {
        // Plants and building parts are hidden when they are constructed, so they have to be shown
        // here, also when a restored piece comes straight to its end.
        garbage.ShowConcrete();
        garbage.Finish();
    }
};

/// A felled tree, waiting to be lifted. A group that stays too small is let go, and the tree waits for another.
class CutWaitState final : public GarbageState {
public:
    explicit CutWaitState(Cut& owner)
        : GarbageState(owner, StateType::CutWait,
                       {GarbageToMove, GarbageToMoveByCleaner, GarbageToTarget, GarbageToCandidate}),
          cut(owner) {}

    void DoAfterEntering(const Payload&) override {
        // Each entry starts the countdown anew. AssignGarbageToCleaner does the same when a first
        // cleaner joins a tree that had none.
        cut.waitTime = Cut::kWaitForCarriers;
        // A tree with a weight below 2 is not laid down here, and Act never lets its group go.
        if (!IsHeavy()) return;
        const Vec3 lying{90, 0, 0};
        if (GameObject* body = cut.concreteObj()) tween::RotateLocal(*body, {.to = lying, .seconds = 0.5f});
        // The carry points turn at once, while the body takes half a second to reach the same
        // angle.
        if (GameObject* points = cut.carryObj()) points->SetLocalEulerAngles(lying);
    }

    void Reason(float dt) override {
        if (cut.waitTime > 0) cut.waitTime -= dt;
    }

    void Act(float) override {
        // All three must hold: the time is up, the tree is heavy, and the group still lacks power.
        // A group that fills up in time is left alone.
        if (cut.waitTime > 0 || !IsHeavy() || !cut.IsShortOfPower()) return;
        cut.ReleaseCleaners();
        // The tree goes back to the candidates without a change of state, so the next cleaner
        // finds it already felled. The cleaners are released first, because ResetGarbage forgets
        // them.
        GarbageManager::Instance().ResetGarbage(cut);
    }

private:
    bool IsHeavy() const { return cut.garbageData->m_weight >= 2; }

    Cut& cut;
};

/// Dissolves a blot's patches one after another, from the last to the first, as the work goes on.
class BlotCleaningState final : public GarbageState {
public:
    explicit BlotCleaningState(Blot& owner)
        : GarbageState(owner, StateType::BlotCleaning, {BlotCleaning, BlotCleanFinsh}), blot(owner) {}

    void DoAfterEntering(const Payload&) override {
        const GameObject* body = blot.concreteObj();
        if (!body) return;
        const std::vector<MeshRenderer*> found = body->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
        patches.assign(found.begin(), found.end());
        // Seconds per patch: a cleanPro of 6 with 3 patches gives 2. Zero marks a blot without
        // patches.
        rateItemBlot = patches.empty() ? 0 : blot.cleanPro / static_cast<float>(patches.size());
    }

    void Reason(float) override {
        // Also keeps the division below from dividing by zero.
        if (rateItemBlot == 0) return;
        // With 2 seconds per patch and 3 seconds left this is 1.5. The first patch stays whole,
        // the second is half dissolved, and the third, at -0.5, is gone.
        float patchesLeft = blot.cleanPro / rateItemBlot;
        for (const Handle<MeshRenderer>& patch : patches) {
            if (patch) patch->GetMaterial().dissolveAmount = 1 - Clamp01(patchesLeft);
            // Counted down for a lost patch as well, so that the others keep their turn.
            patchesLeft -= 1;
        }
    }

private:
    Blot& blot;
    std::vector<Handle<MeshRenderer>> patches;
    float rateItemBlot = 0;  // Seconds of work in one patch.
};

// Slides the sundry to its place. The callback at the end of the slide only sets a flag, and Act
// then makes the transition, so the state never changes from inside the callback.
class SundryPuttingState final : public GarbageState {
public:
    explicit SundryPuttingState(Sundry& owner)
        : GarbageState(owner, StateType::SundryPutting, {SundryEnd}), sundry(owner) {}

    void DoAfterEntering(const Payload&) override {
        sundry.SlideTo(sundry.newPosition, sundry.newAngle, {this, [this] { isPutEnd = true; }});
    }

    void Act(float) override {
        if (isPutEnd) sundry.fsm.PerformTransition(SundryEnd);
    }

private:
    Sundry& sundry;
    bool isPutEnd = false;
};

// Sets the final pose outright before the common ending, because a sundry restored from a saved
// city gets here without having slid.
class SundryEndState final : public GarbageEndState {
public:
    explicit SundryEndState(Sundry& owner) : GarbageEndState(owner, StateType::SundryEnd), sundry(owner) {}

    void DoAfterEntering(const Payload& paras) override {
        Model().SetPosition(sundry.newPosition);
        Model().SetEulerAngles(sundry.newAngle);
        GarbageEndState::DoAfterEntering(paras);
    }

private:
    Sundry& sundry;
};

void AddEndState(Garbage& garbage, StateType type, GarbageState::Transitions transitions = {}) {
    garbage.fsm.AddState<GarbageEndState>(garbage, type, transitions);
}

}  // namespace

void Cut::InitFSMSystem() {
    AddWaitingStates(*this);
    GarbageState::AddPassive(*this, StateType::CutWork,
                             {GarbageToMove, GarbageToMoveByCleaner, GarbageToTarget, CutWait});
    AddCarriedState(*this);
    AddTruckBoundStates(*this);
    fsm.AddState<CutWaitState>(*this);
}

// Adds neither a carried nor a truck-bound state: the plant ends where it was worked on.
void Plant::InitFSMSystem() {
    AddWaitingStates(*this);
    GarbageState::AddPassive(*this, StateType::PlantWork, {PlantEnd});
    AddEndState(*this, StateType::PlantEnd);
}

void Blot::InitFSMSystem() {
    AddWaitingStates(*this);
    fsm.AddState<BlotCleaningState>(*this);
    AddEndState(*this, StateType::BlotCleanFinsh, {BlotCleaning, BlotCleanFinsh, GarbageToTarget});
}

// Can be carried, but gets no truck-bound states, since it is put down at its own place.
void Sundry::InitFSMSystem() {
    AddWaitingStates(*this);
    AddCarriedState(*this);
    fsm.AddState<SundryPuttingState>(*this);
    fsm.AddState<SundryEndState>(*this);
}

void Sundry::OnConstructed() {
    const auto* setting = obj->GetComponent<SundryEditorSetting>();
    // Without a setting both poses stay what the object had when it was made, so a slide would
    // lead nowhere.
    if (!setting) return;
    oldPosition = setting->oldPosition;
    newPosition = setting->newPosition;
    oldAngle = setting->oldAngle;
    newAngle = setting->newAngle;
    obj->SetPosition(oldPosition);
    obj->SetEulerAngles(oldAngle);
}

void Carry::InitFSMSystem() {
    AddWaitingStates(*this);
    AddCarriedState(*this);
    // A part may switch between waiting and moving as often as needed. Only CarryMove and CarryEnd
    // also accept GarbageToMoveByCleaner.
    GarbageState::AddPassive(*this, StateType::CarryWait,
                             {GarbageToCandidate, GarbageToTarget, CarryMove, CarryWait, CarryEnd});
    const auto anyStep = {GarbageToCandidate, GarbageToTarget, GarbageToMoveByCleaner, CarryMove, CarryWait, CarryEnd};
    GarbageState::AddPassive(*this, StateType::CarryMove, anyStep);
    AddEndState(*this, StateType::CarryEnd, anyStep);
}

Owned<Garbage> MakeGarbage(GameObject& object, const t_garbageBean& row, const std::string& belongName, int index,
                           const std::string& areaName) {
    // The class is passed as a tag argument, so that the lambda can deduce T from an ordinary
    // call.
    const auto make = [&]<class T>(std::type_identity<T>) -> Owned<Garbage> {
        return Entity::Create<T>(object, row, belongName, index, areaName);
    };
    switch (row.m_type) {
    case kTree: return make(std::type_identity<Cut>{});
    case kPlant: return make(std::type_identity<Plant>{});
    case kBlot: return make(std::type_identity<Blot>{});
    case kSundry: return make(std::type_identity<Sundry>{});
    case kBuildingPart: return make(std::type_identity<Carry>{});
    // A type without a class of its own, such as litter, gets the plain Garbage.
    default: return make(std::type_identity<Garbage>{});
    }
}

}  // namespace kerbside
