/*
 * Holds the two states a cleaner's outing begins with: waiting in the truck and being thrown out
 * of it. The waiting state parks the cleaner and polls until the condition for its kind lets it
 * leave. The flying state gives the body to physics for a time worked out beforehand, turns it
 * upright, and gives it back to the navigation agent. The garbage found during the wait carries
 * over through the cleaner: it decides the side of the landing and the first transition
 * afterwards.
 */
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/util/RandomExt.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/repair/FixBuild.h"

namespace kerbside {
namespace {

using enum TransitionType;
using Kind = Cleaner::Kind;

/// In the truck: parked out of sight, asking now and then whether to leave.
class CleanerInitState final : public CleanerState {
public:
    explicit CleanerInitState(Cleaner& owner) : CleanerState(owner, StateType::CleanerInit) {
        AddTransitions({CleanerRest, CleanerToFly, CleanerMagicToSpwan});
    }

    void DoAfterEntering(const Payload&) override {
        checkDuration = PollInterval();
        ChangeSkinIfAsked();
        cleaner.HideConcrete();
        cleaner.HideSpeedUpEff();
        cleaner.agent->SetEnabled(false);
        cleaner.rigidbody->SetKinematic(true);
        Model().SetPosition(Vec3{kParkingPlace});
        Model().SetRotation(kNoRotation);
    }

    // The timer is reloaded before the question, so a refusal costs a whole new interval rather
    // than asking again on the next frame.
    void Reason(float dt) override {
        checkDuration -= dt;
        if (checkDuration >= 0) return;
        checkDuration = PollInterval();
        if (ShouldLeave()) Fire(cleaner.Is(Kind::Magic) ? CleanerMagicToSpwan : CleanerToFly);
    }

private:
    static constexpr float kParkingPlace = 10000;

    float PollInterval() const {
        return cleaner.Is(Kind::Normal) ? RandomExt::GenerateValue(1.0f, 2.0f, 1)
                                        : RandomExt::GenerateValue(0.05f, 0.1f, 2);
    }

    // The flag is read only on entering, so a change requested while the cleaner is out waits
    // until it is back here. Other kinds fail the cast and keep their looks.
    void ChangeSkinIfAsked() {
        auto* normal = dynamic_cast<NormalCleaner*>(&cleaner);
        if (!normal || !normal->onCleanerIdChange) return;
        CleanerManager::Instance().ChangeCloth(cleaner, street::Account().NormalCleanerId());
        normal->onCleanerIdChange = false;
    }

    bool ShouldLeave() {
        // For a normal cleaner the question is itself the search for work: it leaves only with a
        // piece.
        if (cleaner.Is(Kind::Normal)) return GarbageManager::Instance().AssiginGarbageToCleaner(cleaner) != nullptr;
        if (cleaner.BoostTimeLeft() <= 0) return false;
        if (!cleaner.Is(Kind::Temp)) return true;
        // Integer division: level 23 allows 23 / 5 + 10 = 14. A count equal to the limit still
        // passes.
        const int allowed = GameData::Instance().CurrentWorld().CleanerLv() / 5 + 10;
        return CleanerManager::Instance().GetWorkTempCleanersNumber() <= allowed;
    }

    float checkDuration = 0;  // Seconds until it asks again.
};

/// Thrown out of the truck: lands, perhaps tumbles, and stands up.
class CleanerFlyState final : public CleanerState {
public:
    explicit CleanerFlyState(Cleaner& owner) : CleanerState(owner, StateType::CleanerFly) {
        AcceptWork();
        AddTransitions({CleanerToMoveToAnchor, CleanerToMoveBackToCar});
    }

    void DoAfterEntering(const Payload&) override {
        triggerMove = false;
        const Vec3 landing = LandingPoint().Position();
        DispatchSound(AudioSourceType::sound_jumpout);
        cleaner.agent->SetEnabled(false);
        // ThrowTo takes the model's position as the start of the throw, so the model must be at
        // the birth point first.
        Model().SetPosition(cleaner.birthCenter->Position());
        cleaner.ShowConcrete();
        ThrowTo(landing);
    }

    // Between the end of the fall and the end of the turn neither branch runs, so StandUp is
    // called once per throw.
    void Reason(float dt) override {
        if (fallTime > 0) {
            fallTime -= dt;
            if (fallTime <= 0) StandUp();
        } else if (triggerMove) {
            if (const Garbage* garbage = cleaner.GetGarbage()) {
                return cleaner.PerformTransitionForGarbageType(garbage->Type());
            }
            Fire(cleaner.Is(Kind::Normal) ? CleanerToMoveBackToCar : CleanerToMoveToAnchor);
        }
    }

private:
    // Keeps the flight time above zero, since the throwing speed is divided by it.
    static constexpr float kLowestJump = 0.1f;
    static constexpr float kLandingSeconds = 1.2f, kTumblingSeconds = 1.3f;
    static constexpr float kTumbleSpin = 10;     // Radians a second.
    static constexpr float kStandUpSpeed = 140;  // Degrees a second.

    const GameObject& LandingPoint() const {
        const FixBuild* site = street::RepairSite();
        if (site && site->cleanerBirthPosition) return *site->cleanerBirthPosition;
        const GameObject& truck = *street::Truck().obj;
        const Garbage* garbage = cleaner.GetGarbage();
        // The sign of the cross product's height tells the side: with the truck facing +z, garbage
        // at +x gives a positive value, so right. Without garbage, chance decides.
        const bool isRight = garbage ? glm::cross(truck.Forward(), garbage->obj->Position() - truck.Position()).y > 0
                                     : RandomExt::Ratio(0.5f);
        return isRight ? *cleaner.flyRightTran : *cleaner.flyLeftTran;
    }

    static Vec3 RandomInUnitSphere() {
        // Starts outside the sphere so that the loop draws at least once. Points in the cube's
        // corners are drawn again.
        Vec3 point{1};
        while (glm::length(point) > 1) {
            for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(-1.0f, 1.0f);
        }
        return point;
    }

    void ThrowTo(Vec3 landing) {
        const Vec3 start = Model().Position();
        // Time of a free fall to height 0: from 4.9 under a gravity of 9.8 it takes one second.
        // The level speed then covers the distance in just that time.
        const float flight = std::sqrt(2 * std::max(start.y, kLowestJump) / -physics::kGravity.y);
        Model().SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        const bool tumbles = RandomExt::GenerateValue(0, 100) < 50;
        fallTime = flight + (tumbles ? kTumblingSeconds : kLandingSeconds);

        // Must come before the velocities, because a kinematic body does not move by them.
        SetFalling(true);
        RigidBody& body = *cleaner.rigidbody;
        body.velocity = Flat(landing - start) / flight;
        body.freezeRotation = !tumbles;
        if (!tumbles) return;
        Vec3 spin = RandomInUnitSphere() * kTumbleSpin;
        spin.y =
            RandomExt::GenerateValue(0, 100) >= 50 ? kTumbleSpin : static_cast<float>(RandomExt::GenerateValue(10, 30));
        body.angularVelocity = Model().Rotation() * spin;
    }

    void SetFalling(bool isFalling) {
        RigidBody& body = *cleaner.rigidbody;
        cleaner.collider->SetTrigger(!isFalling);
        body.useGravity = isFalling;
        body.freezePosition = !isFalling;
        body.SetKinematic(!isFalling);
    }

    void StandUp() {
        // Keeps the heading and drops pitch and roll. A tilt of 70 degrees takes 70 / 140 = 0.5
        // seconds. Physics is switched off before the agent is switched on, so the two do not both
        // move the cleaner.
        const Quat upright = FromEuler({0, Model().EulerAngles().y, 0});
        TurnTo(upright * kForward, AngleBetween(Model().Rotation(), upright) / kStandUpSpeed, [this] {
            SetFalling(false);
            cleaner.agent->SetEnabled(true);
            triggerMove = true;
        });
    }

    float fallTime = 0;        // Seconds until it stands up.
    bool triggerMove = false;  // It is on its feet.
};

}  // namespace

void AddStartStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerInitState>(cleaner);
    cleaner.fsm.AddState<CleanerFlyState>(cleaner);
}

}  // namespace kerbside
