#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Payload.h"
#include "framework/base/Owned.h"
#include "framework/fsm/StateType.h"

namespace kerbside {
namespace Quarn::FSM {

/// One state of an entity. It can own timers and listeners; they end when its machine drops it.
class FSMState : public Object {
public:
    /// Constructs the state, then has it register its transitions.
    template <class T, class... Args>
    static Owned<T> Create(Args&&... args) {
        Owned<T> state(new T(std::forward<Args>(args)...));
        static_cast<FSMState&>(*state).InitTransitions();
        return state;
    }

    StateType Type() const { return type; }
    void SetType(StateType value) { type = value; }
    bool IsDestroying() const { return isDestroying; }

    void AddTransition(TransitionType trans, StateType id);
    /// Adds transitions that lead to the states they are named after.
    void AddTransitions(std::initializer_list<TransitionType> transitions);
    void DeleteTransition(TransitionType trans);
    /// None, with an error, for a transition that this state lacks.
    StateType GetOutputState(TransitionType trans) const;

    virtual void InitTransitions() {}
    virtual void DoBeforeEntering(const Payload& /*paras*/) {}
    virtual void DoAfterEntering(const Payload& /*paras*/) {}
    virtual void DoBeforeLeaving() { RemoveEventListeners(); }
    /// The machine never calls this: a state that listens calls it from an entering hook.
    virtual void AddEventListeners() {}
    virtual void RemoveEventListeners() {}
    /// The step's test, which may perform a transition.
    virtual void Reason(float /*dt*/) {}
    /// The step's work.
    virtual void Act(float /*dt*/) {}
    virtual void Destroy() { isDestroying = true; }

protected:
    explicit FSMState(StateType stateType = StateType::None) : type(stateType) {}

private:
    OrderedMap<TransitionType, StateType> map;
    StateType type;
    bool isDestroying = false;
};

/// A finite state machine. It owns its states; whatever it refuses is logged and changes nothing.
class FSMSystem {
public:
    /// The first state added becomes current and gets DoAfterEntering alone.
    void AddState(Owned<FSMState> state, const Payload& paras = {});
    /// Makes a T from `args` and adds it: `fsm.AddState<CleanerFlyState>(*this)`.
    template <class T, class... Args>
    void AddState(Args&&... args) {
        AddState(FSMState::Create<T>(std::forward<Args>(args)...));
    }
    /// A deleted state that is current stays so until another takes over.
    void DeleteState(FSMState* state);
    void DeleteAllState();

    void PerformTransition(TransitionType trans, const Payload& paras = {});
    /// Reason, then Act of whichever state is current after that.
    void Update(float dt);

    FSMState* CurState() const { return curState; }
    /// Changes only after the entering hooks, which therefore still read the state being left.
    StateType CurStateType() const { return curStateType; }
    FSMState* FindState(StateType type) const;

    /// Stops the machine for good and silences its states' timers and listeners.
    void ExpireStates();

private:
    void MakeCurrent(FSMState& state);
    void Drop(Owned<FSMState> state);

    std::vector<Owned<FSMState>> states;
    Owned<FSMState> deletedCurrent;
    FSMState* curState = nullptr;  // One of the above.
    StateType curStateType = StateType::None;
};

}  // namespace Quarn::FSM

using Quarn::FSM::FSMState;
using Quarn::FSM::FSMSystem;

}  // namespace kerbside
