/*
 * Runs the truck's frame: after the state machine has updated, it settles whether the truck may
 * dash, works out the speed from tables and buffers, shows the matching effects and hands the
 * speed to the path follower. Buffers are the shared state here, since the road states, the boosts
 * and the dash all act on the speed through them. It also answers the states' questions about what
 * the truck's trigger boxes touch, and remembers the site it has met until that is released.
 */
#include "sites/truck/Player.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventDispatcher.h"
#include "framework/util/NumberExt.h"
#include "framework/util/PhysicsExt.h"
#include "framework/util/RandomExt.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/SpeedBuffers.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageBoxes.h"
#include "sites/build/BuySiteStates.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/FollowPath.h"
#include "sites/truck/RoadStates.h"

namespace kerbside {

namespace {

constexpr float kSiteSearchRadius = 3;
constexpr std::string_view kTriggerSuffix = "_trigger";
// A new truck takes the advert speed boost only above this many seconds left, as the city's load announces it.
constexpr double kAdvertBoostNewTruckAbove = 1;

template <class T>
T* ComponentOf(const GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void Show(GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

int DrawDropSlot() {
    // Integer division sorts draws 1 to 3 into slot 0, 4 to 6 into slot 1 and 7 to 9 into slot 2.
    return (RandomExt::GenerateValue(1, 10) - 1) / 3;
}

void ReportDash(std::string_view event) {
    const GameData& data = GameData::Instance();
    const t_cityBean* city = data.curCityData ? data.curCityData->cityBean() : nullptr;
    float share = 0;
    // The share stays 0 without a city or when its garbage count is 0, which also avoids dividing
    // by zero. With 30 of 120 pieces collected it is 0.25.
    if (city && city->m_garbageCount > 0) {
        share = static_cast<float>(data.curCityData->dataModel().GarbageCollected.size()) / city->m_garbageCount;
    }
    EventDispatcher::Instance().DispatchEvent(
        event, {std::to_string(data.commonData.CurCityId()), NumberExt::FormatFixed(share, 5)});
}

}  // namespace

GameObject* Player::Part::In(const Handle<GameObject>& model) {
    // A part that was found is kept, while a missing one is looked up again at the next call.
    if (!found && model) found = model->Find(name);
    return found.Get();
}

void Player::InitFSMSystem() {
    fsm.AddState<PlayerInitState>(*this);
    fsm.AddState<PlayerMoveState>(*this);
    fsm.AddState<PlayerBuildState>(*this);
    fsm.AddState<PlayerStopState>(*this);
    fsm.AddState<PlayerDemolitionState>(*this);
    fsm.AddState<PlayerFixState>(*this);
}

void Player::OnConstructed() {
    GameData& data = GameData::Instance();
    carId = data.commonData.CarId();
    carBean = BeanManager::Instance().GetCarBean(carId);
    // Only the table row falls back to truck 1; carId keeps the id that was asked for. If that row
    // is missing too, carBean stays null and the speed works out as 0.
    if (!carBean) {
        log::Error("There is no truck {}; driving the first", carId);
        carBean = BeanManager::Instance().GetCarBean(1);
    }
    data.onSpeedLvChanged.Add(this, &Player::CurCityData_onSpeedLvChanged);
    // These two calls are made for their side effect: they put the garbage components on the
    // model's boxes before the first update.
    colliderForGarbage();
    colliderForGarbageActive();
    FollowSpeedBoosts(*this, kAdvertBoostNewTruckAbove);
}

void Player::Destroy() {
    Entity::Destroy();
    Expire();  // Its subscriptions go with it.
}

void Player::CurCityData_onSpeedLvChanged(int /*level*/) {
    AddSpeedLevelBurst(*this);
}

void Player::Update(float dt) {
    Entity::Update(dt);
    if (!obj) return;  // The repair state has just ended the city.

    // The dash is settled first because ComputeSpeed reads its buffer. ComputeSpeed in turn sets
    // the two flags that the effects below are shown by.
    UpdateDash();
    const float speed = ComputeSpeed();
    Show(speedUpEff(), whetherShowSpeedupEff);
    Show(speedLineEff(), whetherShowSpeedlineEff);
    if (FollowPath* follower = followPath()) follower->speed = speed;

    if (IsMoving()) GameData::Instance().IsCurCityGarbageAllCollected();
}

bool Player::IsMoving() const {
    return fsm.CurStateType() == StateType::PlayerMove;
}

PlayerFixState* Player::CurrentFixState() const {
    FSMState* state = fsm.CurState();
    // The type check is what makes the cast valid, so a state of another class must not use this
    // type.
    return state && state->Type() == StateType::PlayerFix ? static_cast<PlayerFixState*>(state) : nullptr;
}

void Player::UpdateDash() {
    const ColliderPlayerForGarbage* assigner = colliderForGarbage();
    // The truck dashes only while it drives with no cleaner at work and no assigned garbage
    // outstanding. A model without the assigner box counts as having none.
    const bool mayDash = IsMoving() && !CleanerManager::Instance().ExistWorkingCleaner() &&
                         !(assigner && assigner->ExistAssignerGarbage());
    // The buffer itself records whether a dash is on, so the report and the buffer change happen
    // only when the answer flips, not every frame.
    if (mayDash == (GetBuffer(BufferID::CarDash) != nullptr)) return;

    if (mayDash) {
        ReportDash(AnalyticsEventID::Dash_Enter);
        AddBuffer(BufferID::CarDash);
    } else {
        ReportDash(AnalyticsEventID::Dash_Exit);
        RemoveBuffer(BufferID::CarDash);
    }
}

float Player::BaseSpeed() const {
    const t_speedBean* level = BeanManager::Instance().GetSpeedBean(GameData::Instance().CurrentWorld().SpeedLv());
    // An unknown speed level drives at the pace of level 1. If that is missing as well, or there
    // is no truck row, the base speed is 0.
    if (!level) level = BeanManager::Instance().GetSpeedBean(1);
    if (!level || !carBean) return 0;
    return level->m_carSpeed * carBean->m_baseMultySpeed * BufferData::GetBuildBufferMultySpeed();
}

float Player::ComputeSpeed() {
    const bool isMoving = IsMoving();
    float speed = BaseSpeed();

    // The level-up burst counts only while driving, whereas the advert boost below doubles the
    // speed in any state. The shop bonus is worked out from the speed after both. With a base of 4
    // the two boosts give 16, a bonus of 2 makes 18, and a maximum of 15 would leave 15.
    whetherShowSpeedupEff = isMoving && GetBuffer(BufferID::SpeedLevelChange);
    if (whetherShowSpeedupEff) speed *= 2;
    if (GetBuffer(BufferID::ADSpeedUp)) speed *= 2;
    const float extra = ShopSpeedBonus(*this, speed);

    const bool isBoosted = whetherShowSpeedupEff || GetBuffer(BufferID::ADSpeedUp) || extra > 0;
    const bool isDashing = isMoving && GetBuffer(BufferID::CarDash);
    const bool isHeld = GetBuffer(BufferID::TemporaryStop) != nullptr;
    // Both flags are set before the early return below, so a held truck also loses its speed
    // lines.
    whetherShowSpeedlineEff = isMoving && !isHeld && (isBoosted || isDashing);
    if (isHeld || !carBean) return 0;
    // A dash replaces the computed speed altogether: neither the boosts nor m_maxSpeed affect it.
    return isDashing ? carBean->m_carDashSpeed : std::min(speed + extra, carBean->m_maxSpeed);
}

void Player::LogCarSpeedMsg() {
    std::string buffers;
    for (const Owned<Buffer>& buffer : BufferList()) buffers += fmt::format(" {}", static_cast<int>(buffer->id));
    // ComputeSpeed also sets the two effect flags, so logging refreshes them as well.
    log::Error("truck {}: speed level {}, buildings x{}, base speed {}, buffers{}, speed {}", carId,
               GameData::Instance().CurrentWorld().SpeedLv(), BufferData::GetBuildBufferMultySpeed(), BaseSpeed(),
               buffers, ComputeSpeed());
}

Animator* Player::carAnim() {
    return ComponentOf<Animator>(parts.body.In(obj));
}

BoxCollider* Player::obstacleCollider() {
    return ComponentOf<BoxCollider>(parts.head.In(obj));
}

BoxCollider* Player::tailCheckCollider() {
    return ComponentOf<BoxCollider>(parts.tail.In(obj));
}

BoxCollider* Player::cleanerDismissCollider() {
    return ComponentOf<BoxCollider>(parts.dismiss.In(obj));
}

BoxCollider* Player::carObsCollider() {
    return ComponentOf<BoxCollider>(parts.carObs.In(obj));
}

ColliderPlayerForGarbage* Player::colliderForGarbage() {
    GameObject* box = parts.assigner.In(obj);
    return box ? &box->GetOrAddComponent<ColliderPlayerForGarbage>() : nullptr;
}

ColliderPlayerForGarbageArea* Player::colliderForGarbageActive() {
    GameObject* box = parts.activator.In(obj);
    if (!box) return nullptr;
    auto& activator = box->GetOrAddComponent<ColliderPlayerForGarbageArea>();
    // The link back to the truck is set at every call, so it also holds for a component that was
    // already on the model.
    activator.player = this;
    return &activator;
}

FollowPath* Player::followPath() {
    return ComponentOf<FollowPath>(obj.Get());
}

GameObject* Player::AssignDropPosLeft() {
    return parts.leftSlots[DrawDropSlot()].In(obj);
}

GameObject* Player::AssignDropPosRight() {
    return parts.rightSlots[DrawDropSlot()].In(obj);
}

bool Player::CheckCarHeadColliderGarbage() {
    return PhysicsExt::CheckBoxCollider(obstacleCollider(),
                                        MaskOf(LayerConfig::cleanerLayer()) | MaskOf(LayerConfig::garbageLayer()));
}

bool Player::CheckCarTailExistGarbage() {
    const BoxCollider* tail = tailCheckCollider();
    // A tail box that is switched off counts as clear, so it cannot hold the truck.
    return tail && tail->Owner().IsActiveInHierarchy() &&
           PhysicsExt::CheckBoxCollider(tail, MaskOf(LayerConfig::garbageLayer()));
}

bool Player::CheckCarHeadColliderBuildingTrigger() {
    return PhysicsExt::CheckBoxCollider(obstacleCollider(), MaskOf(LayerConfig::buildingTrigger()));
}

std::string Player::GetColliderBuildingName() {
    // The head's box decides whether a site has been met at all; the wider sphere below only finds
    // out which trigger it was.
    if (!CheckCarHeadColliderBuildingTrigger()) return {};
    const std::vector<Collider*> triggers = physics::OverlapSphere(
        obstacleCollider()->Owner().Position(), kSiteSearchRadius, MaskOf(LayerConfig::buildingTrigger()));
    if (triggers.empty()) return {};

    targetBuildingCollider = triggers.front();
    const std::string& triggerName = triggers.front()->Owner().Name();
    log::Info("trigger building collider, name:{}", triggerName);
    targetBuidingName = triggerName;
    // Every occurrence of the suffix is removed, so "yard_trigger" makes the target "yard". The
    // caller still gets the full trigger name, while sites are looked up by the shortened one.
    for (size_t at = 0; (at = targetBuidingName.find(kTriggerSuffix, at)) != std::string::npos;) {
        targetBuidingName.erase(at, kTriggerSuffix.size());
    }
    return triggerName;
}

GameObject* Player::TargetTrigger() const {
    return targetBuildingCollider ? &targetBuildingCollider->Owner() : nullptr;
}

void Player::ReleaseTarget() {
    // This must come first, because TargetTrigger reads the handle that is cleared below.
    Show(TargetTrigger(), false);
    targetBuidingName.clear();
    targetBuildingCollider = nullptr;
}

void Player::ShowMoveObj(bool isShown) {
    Show(moveObj(), isShown);
}

void Player::ShowSpeedLineEffect() {
    Show(speedLineEff(), true);
}

void Player::HideSpeedLineEffect() {
    Show(speedLineEff(), false);
}

void Player::ShowSpeedUpEffect() {
    Show(speedUpEff(), true);
}

void Player::HideSpeedUpEffect() {
    Show(speedUpEff(), false);
}

void Player::PlayOpen() {
    if (Animator* body = carAnim()) body->CrossFadeInSeconds("open", 0.01f);
}

void Player::PlayClose() {
    if (Animator* body = carAnim()) body->CrossFadeInSeconds("close", 0.01f);
}

}  // namespace kerbside
