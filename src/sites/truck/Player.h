#pragma once

#include <string>
#include <string_view>

#include "data/tables/Beans.h"
#include "engine/scene/GameObject.h"
#include "framework/fsm/Entity.h"

namespace kerbside {

class Animator;
class BoxCollider;
class Collider;
class ColliderPlayerForGarbage;
class ColliderPlayerForGarbageArea;
class FollowPath;
class PlayerFixState;

/// The garbage truck of the current city. Nobody steers it: it works out its speed every frame, and its FollowPath
/// carries it along the road.
class Player final : public Entity {
public:
    explicit Player(GameObject& model) : Entity(model) {}

    void Update(float dt) override;
    void Destroy() override;

    /// The repair state, while it is the current one; otherwise null.
    PlayerFixState* CurrentFixState() const;

    // The parts of the model. Each is null if the model lacks it.

    GameObject* moveObj() { return parts.moveObj.In(obj); }
    Animator* carAnim();
    GameObject* speedLineEff() { return parts.speedLine.In(obj); }
    GameObject* speedUpEff() { return parts.speedUp.In(obj); }
    BoxCollider* obstacleCollider();
    BoxCollider* tailCheckCollider();
    BoxCollider* cleanerDismissCollider();
    BoxCollider* carObsCollider();
    ColliderPlayerForGarbage* colliderForGarbage();
    ColliderPlayerForGarbageArea* colliderForGarbageActive();
    GameObject* tempCleanerAnchorPos1() { return parts.tempAnchors[0].In(obj); }
    GameObject* tempCleanerAnchorPos2() { return parts.tempAnchors[1].In(obj); }
    GameObject* tempCleanerAnchorPos3() { return parts.tempAnchors[2].In(obj); }
    GameObject* powerCleanerAnchorPos() { return parts.powerAnchor.In(obj); }
    GameObject* goldCleanerAnchorPos() { return parts.goldAnchor.In(obj); }
    GameObject* magicCleanerAnchorPos() { return parts.magicAnchor.In(obj); }
    GameObject* garbageDropTran() { return parts.garbageDrop.In(obj); }
    FollowPath* followPath();

    /// One of the three drop slots on that side, at random.
    GameObject* AssignDropPosLeft();
    GameObject* AssignDropPosRight();

    bool CheckCarHeadColliderGarbage();
    bool CheckCarTailExistGarbage();
    bool CheckCarHeadColliderBuildingTrigger();
    /// If the head has met a site's trigger, makes that site the target and returns the trigger's name; otherwise "".
    std::string GetColliderBuildingName();
    /// The object of the target site's trigger, or null.
    GameObject* TargetTrigger() const;
    /// Switches the target site's trigger off and forgets the site.
    void ReleaseTarget();

    /// Shows or hides what is seen only while driving.
    void ShowMoveObj(bool isShown);
    void ShowSpeedLineEffect();
    void HideSpeedLineEffect();
    void ShowSpeedUpEffect();
    void HideSpeedUpEffect();
    void PlayOpen();
    void PlayClose();
    void LogCarSpeedMsg();

    int carId = 0;
    const t_carBean* carBean = nullptr;
    Handle<Collider> targetBuildingCollider;
    std::string targetBuidingName;  // Empty away from a site.
    bool whetherShowSpeedlineEff = false, whetherShowSpeedupEff = false;

private:
    /// A direct child of the model, looked up when it is first needed.
    struct Part {
        std::string_view name;
        Handle<GameObject> found;

        GameObject* In(const Handle<GameObject>& model);
    };
    struct Parts {
        Part moveObj{"MoveObj"}, body{"Car"}, speedLine{"effect_speedline"}, speedUp{"efect_carspeed_up"};
        Part head{"ObsTrigger"}, tail{"tailCheckTrigger"}, dismiss{"cleanerDismissTrigger"}, carObs{"CarObs"};
        Part assigner{"GarbageAssigner"}, activator{"GarbageActiveTrigger"}, garbageDrop{"garbageDropPos"};
        Part leftSlots[3] = {{"rolePosLeft1"}, {"rolePosLeft2"}, {"rolePosLeft3"}};
        Part rightSlots[3] = {{"rolePosRight1"}, {"rolePosRight2"}, {"rolePosRight3"}};
        Part tempAnchors[3] = {{"tempCleanerAnchorPos1"}, {"tempCleanerAnchorPos2"}, {"tempCleanerAnchorPos3"}};
        Part powerAnchor{"powerCleanerAnchorPos"}, goldAnchor{"goldCleanerAnchorPos"};
        Part magicAnchor{"magicCleanerAnchorPos"};
    };

    void InitFSMSystem() override;
    void OnConstructed() override;
    void CurCityData_onSpeedLvChanged(int level);
    bool IsMoving() const;
    void UpdateDash();
    float BaseSpeed() const;
    float ComputeSpeed();

    Parts parts;
};

}  // namespace kerbside
