#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "framework/fsm/Entity.h"

namespace kerbside {

namespace Data::Beans {
struct t_cleanerBean;
}
class Animator;
class CapsuleCollider;
class FixBuild;
class Garbage;
class NavAgent;
class RigidBody;

/// One worker: jumps out of the truck, deals with garbage, and goes back in. The kinds are in CleanerKinds.h, and the
/// states that do the work in the files that CleanerState.h lists.
class Cleaner : public Entity {
public:
    enum class Kind { Normal, Temp, Power, Magic, Gold };

    /// Something to work with, hidden until it is needed. A model may lack it.
    struct Tool {
        Handle<GameObject> object;
        Handle<Animator> animator;

        void Hide() const;
    };

    void Update(float dt) override;
    /// Also destroys the model.
    void Destroy() override;

    /// The current piece of work is over: chooses what to do next.
    virtual void OnGarbageDropped();
    /// Seconds left of the boost that keeps this kind at work; a little below 0 once it is over.
    virtual double BoostTimeLeft() const { return std::numeric_limits<double>::infinity(); }

    bool Is(Kind other) const { return kind == other; }
    bool IsIn(StateType state) const { return fsm.CurStateType() == state; }
    /// Takes on a model, and finds its parts.
    void SetCleanerBase(GameObject& model);

    // Work

    void AssignGarbage(Garbage& garbage);
    /// Letting go of the last piece leads to OnGarbageDropped.
    void RemoveGarbage(const Garbage& garbage);
    /// The piece that was assigned first, or null.
    Garbage* GetGarbage() const { return targetGarbageList.empty() ? nullptr : targetGarbageList.front().Get(); }
    int GetCurCarriedWeight() const;
    /// Asks for a piece and sets off for it. False if there is none.
    bool FindWork();
    /// Starts the chain of states for a type of garbage.
    void PerformTransitionForGarbageType(int type);

    /// Sends a tired cleaner to rest, which only happens at a repair site. True if it went.
    bool CheckRest();
    /// Draws the time until the next rest.
    void RenewWorkTime();

    // Moving

    void WalkTo(Vec3 point);
    bool IsNearDestination(float distance) const;
    float GetAgentSpeed() const;
    /// Keeps the cleaner on a point that moves, until it is called with null.
    void HoldOn(GameObject* point);
    void FollowHeldPoint();

    void SetTempCleanerAnchorPos(int index);
    void SetPowerCleanerAnchorPos();
    void SetGoldCleanerAnchorPos();
    void SetMagicCleanerAnchorPos();

    // Looks

    void ShowConcrete();
    void HideConcrete();
    void ShowSpeedUpEff();
    void HideSpeedUpEff();
    /// Shows the tool and plays its clip in step with the body's.
    void TakeOut(const Tool& tool, std::string_view clip);

    /// Called by entering hooks, so a choice between walking and running follows the state that is being left.
    virtual void PlayMove();
    void PlayWalk() { Play("walk"); }
    void PlayRun() { Play("run"); }
    void PlayThrow() { Play("throw"); }
    void PlayIdle() { Play("stand"); }
    void PlayClean() { Play("clean"); }
    void PlayCracks() { Play("cracks"); }
    void PlayCut() { Play("cut"); }
    void PlayPull() { Play("pull"); }
    void PlayFix() { Play("fix"); }
    void PlaySundry() { Play("sundry"); }
    void PlayRestStart() { Play("rest_start"); }
    void PlayRest() { Play("rest"); }
    void PlayRestEnd() { Play("rest_end", 0.01f); }

    const Kind kind;
    const int power;  // The weight that it can carry.
    const int id;     // The row that it was made from. A change of skin changes only `cleanerBean`.
    const Data::Beans::t_cleanerBean* cleanerBean;

    std::vector<Handle<Garbage>> targetGarbageList;
    bool arriveAtGarbage = false;
    Handle<FixBuild> fixBuild;    // The site that the truck has sent it to rebuild.
    float remainingTimeWork = 0;  // Seconds at repair sites until it is tired.
    float speedRate = 1;          // The slow-down of what it carries.
    float extroSpeedRatio = 1;    // Above 1 while it catches up with the truck.

    // The parts of the model. The first four are always there.
    Handle<NavAgent> agent;
    Handle<CapsuleCollider> collider;
    Handle<RigidBody> rigidbody;
    Handle<GameObject> concreteObj;  // The visible body.
    Handle<Animator> animator;
    Handle<GameObject> headTop, leftHand, rightHand, leftShoulder, rightShoulder, posProgress, speedUpEff;
    Tool broom, hammer, axe;

    // Points of the truck. Normal cleaners have no anchor.
    Handle<GameObject> birthCenter, flyLeftTran, flyRightTran, anchorTran;

protected:
    /// The table must have the row, and the city its truck.
    Cleaner(Kind cleanerKind, GameObject& model, int cleanerPower, int cleanerId);

    virtual void UpdateSpeed(float dt) = 0;
    float TopSpeed() const;
    /// Makes the legs keep up with a speed.
    void MatchAnimationTo(float speed);
    void Play(std::string_view clip, float fade = 0.1f);

private:
    void InitFSMSystem() override;
    void HandleForCleanerTimeWork(float dt);

    Handle<GameObject> heldOn;
};

}  // namespace kerbside
