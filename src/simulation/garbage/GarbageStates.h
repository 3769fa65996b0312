#pragma once

#include "simulation/garbage/Garbage.h"

namespace kerbside {

/// The base of a piece's states, which are stepped every frame while it is a target. Used as it is, it is a state in
/// which the cleaner does everything.
class GarbageState : public FSMState {
public:
    using Transitions = std::initializer_list<TransitionType>;

    GarbageState(Garbage& owner, StateType stateType, Transitions transitions = {})
        : FSMState(stateType), garbage(owner) {
        AddTransitions(transitions);
    }

    /// Adds such a state to the piece's machine.
    static void AddPassive(Garbage& owner, StateType stateType, Transitions transitions) {
        owner.fsm.AddState<GarbageState>(owner, stateType, transitions);
    }

protected:
    GameObject& Model() const { return *garbage.obj; }

    Garbage& garbage;
};

/// A way back to being a candidate. No type of garbage has it.
class GarbageHiddenState final : public GarbageState {
public:
    explicit GarbageHiddenState(Garbage& owner)
        : GarbageState(owner, StateType::GarbageHidden, {TransitionType::GarbageToCandidate}) {}
};

// The states that several types share. Every piece starts with the first.

void AddWaitingStates(Garbage& garbage);     // Candidate, then target.
void AddCarriedState(Garbage& garbage);      // On one cleaner's head.
void AddTruckBoundStates(Garbage& garbage);  // Walked by a group, and flying into the truck.
void AddSuckedState(Garbage& garbage);       // On its way to the magic cleaner.

}  // namespace kerbside
