/*
 * The machine owns its states in a list and points at the current one with a raw pointer. A
 * transition asks the current state's map for a target type, finds that state in the list, and
 * runs the leaving and entering hooks around the switch. Since hooks can drop states, the steps
 * check IsAlive again between calls. A deleted current state is parked in deletedCurrent so that
 * curState stays valid.
 */
#include "framework/fsm/FSMSystem.h"

#include "engine/core/Log.h"

namespace kerbside::Quarn::FSM {

void FSMState::AddTransition(TransitionType trans, StateType id) {
    if (trans == TransitionType::None) return log::Error("error, not allow add TransitionType None");
    // None is what GetOutputState returns for a missing transition, so it can't serve as a target.
    if (id == StateType::None) return log::Error("error, not allow add StateType None");
    if (map.Contains(trans)) return log::Error("error,already exist transition:{}", EnumName(trans));
    map[trans] = id;
}

void FSMState::AddTransitions(std::initializer_list<TransitionType> transitions) {
    for (TransitionType trans : transitions) AddTransition(trans, TargetOf(trans));
}

void FSMState::DeleteTransition(TransitionType trans) {
    if (trans == TransitionType::None) return log::Error("DeleteTransition None is not allowed");
    if (!map.Remove(trans)) log::Error("error,Transition:{} not exist", EnumName(trans));
}

StateType FSMState::GetOutputState(TransitionType trans) const {
    if (const StateType* target = map.Find(trans)) return *target;
    log::Error("error,Transition:{} not exist in state:{}", EnumName(trans), TypeName(typeid(*this)));
    return StateType::None;
}

void FSMSystem::AddState(Owned<FSMState> state, const Payload& paras) {
    if (!state) return log::Error("AddState:null is not allowed");
    // States are looked up by type alone, so the list takes one of each.
    if (FindState(state->Type())) return log::Error("already exist,can not add state:{}", EnumName(state->Type()));

    FSMState& added = *states.emplace_back(std::move(state));
    // Only a state added to an empty list starts the machine. That includes the first one added
    // after DeleteAllState, which also releases the parked state.
    if (states.size() > 1) return;
    MakeCurrent(added);
    curStateType = added.Type();
    added.DoAfterEntering(paras);
}

void FSMSystem::DeleteState(FSMState* state) {
    if (!state) return log::Error("DeleteState:null is not allowed");
    if (state->Type() == StateType::None) return log::Error("error,delete state None is not allowed");
    // The match is by type, not by address.
    const auto found = std::ranges::find(states, state->Type(), &FSMState::Type);
    if (found == states.end()) {
        return log::Error("DeleteState:{} failed,it is not exist in state list", TypeName(typeid(*state)));
    }
    Drop(std::move(*found));
    states.erase(found);
}

void FSMSystem::DeleteAllState() {
    for (Owned<FSMState>& state : states) Drop(std::move(state));
    states.clear();
}

void FSMSystem::PerformTransition(TransitionType trans, const Payload& paras) {
    if (trans == TransitionType::None) {
        return log::Error("error,Transition None is not allowed for PerformTransition()");
    }
    // A transition asked of an expired state is ignored without a log entry.
    if (curState && !curState->IsAlive()) return;
    const StateType target = curState ? curState->GetOutputState(trans) : StateType::None;
    if (target == StateType::None) {
        return log::Error("error,state:{} does not have a target state for transition {}", EnumName(curStateType),
                          EnumName(trans));
    }
    FSMState* next = FindState(target);
    if (!next) return log::Error("state:{} do not contain transition:{}", EnumName(curStateType), EnumName(trans));

    // Any hook may drop the states or the whole entity.
    curState->DoBeforeLeaving();
    // The target was looked up before the leaving hook ran, and that hook may have dropped it.
    if (!next->IsAlive()) return;
    MakeCurrent(*next);
    next->DoBeforeEntering(paras);
    if (curState->IsAlive()) curState->DoAfterEntering(paras);
    curStateType = target;
}

void FSMSystem::Update(float dt) {
    // A state marked by Destroy() stays current but gets no further Reason or Act.
    if (!curState || !curState->IsAlive() || curState->IsDestroying()) return;
    curState->Reason(dt);
    if (curState->IsAlive()) curState->Act(dt);
}

FSMState* FSMSystem::FindState(StateType type) const {
    const auto found = std::ranges::find(states, type, &FSMState::Type);
    return found == states.end() ? nullptr : found->get();
}

void FSMSystem::ExpireStates() {
    for (const Owned<FSMState>& state : states) state->Expire();
    // The parked state is no longer in the list, so the loop above misses it.
    if (deletedCurrent) deletedCurrent->Expire();
}

void FSMSystem::MakeCurrent(FSMState& state) {
    curState = &state;
    // Once curState points elsewhere, nothing refers to the parked state and it can go.
    if (deletedCurrent.get() != curState) deletedCurrent.reset();
}

void FSMSystem::Drop(Owned<FSMState> state) {
    // Any other state is released when the parameter goes out of scope.
    if (state.get() == curState) deletedCurrent = std::move(state);
}

}  // namespace kerbside::Quarn::FSM
