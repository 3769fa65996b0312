#pragma once

#include "engine/navigation/NavAgent.h"
#include "framework/timers/TimerTween.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/garbage/Garbage.h"

namespace kerbside {

// Each chain of states is in a file of its own. The first state that is added is the one that a cleaner starts in.

void AddStartStates(Cleaner& cleaner);    // Waiting in the truck, and jumping out.
void AddLitterStates(Cleaner& cleaner);   // Bringing a piece to the truck, alone or in a group.
void AddReturnStates(Cleaner& cleaner);   // Without work: to the anchor, on it, and back into the truck.
void AddRestStates(Cleaner& cleaner);     // Queuing for a seat and sleeping on it.
void AddToolStates(Cleaner& cleaner);     // Felling, planting, scrubbing and rebuilding.
void AddPlacingStates(Cleaner& cleaner);  // Bringing sundries and building parts to their places.
void AddMagicStates(MagicCleaner& cleaner);

/// The base of a cleaner's states, which are stepped at every physics step. A state's timers end with its cleaner.
class CleanerState : public FSMState {
protected:
    /// How near a cleaner must be to the spot where it works.
    static constexpr float kArrivalDistance = 0.2f;

    CleanerState(Cleaner& owner, StateType stateType) : FSMState(stateType), cleaner(owner) {}

    /// Accepts the first step of every kind of work.
    void AcceptWork();
    /// Accepts work, rest and going home.
    void AcceptNextStep();
    void Fire(TransitionType transition) { cleaner.fsm.PerformTransition(transition); }
    void FindWorkOrGoHome();

    GameObject& Model() const { return *cleaner.obj; }
    /// The cleaner's piece, if it has one of that class.
    template <class T>
    T* Piece() const {
        return dynamic_cast<T*>(cleaner.GetGarbage());
    }
    void SlowDownFor(const Garbage& load);
    void EndSlowDown() { cleaner.RemoveBuffer(BufferID::CarrySpeedDown); }

    Handle<Timer> After(float seconds, std::function<void()> call);
    /// Calls `update` every frame with a value that runs from 0 to 1.
    Handle<Timer> Over(float seconds, std::function<void(float)> update, std::function<void()> done);
    /// Turns the cleaner to look along a direction.
    Handle<Timer> TurnTo(Vec3 direction, float seconds, std::function<void()> done);

    Cleaner& cleaner;
};

/// A walk to the cleaner's piece, after which the piece or the state itself sends the cleaner on.
class CleanerApproachState : public CleanerState {
public:
    void DoAfterEntering(const Payload& paras) override;
    void Reason(float dt) override;

protected:
    using CleanerState::CleanerState;

    virtual Vec3 Goal(Garbage& garbage) const { return garbage.obj->Position(); }
    virtual void OnArrive(Garbage& garbage) = 0;
    /// Tells a piece that is to be lifted that one more of its cleaners is there.
    void ReportArrival(Garbage& garbage);

private:
    bool isArrive = false;
};

}  // namespace kerbside
