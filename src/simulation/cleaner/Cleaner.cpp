/*
 * Runs one cleaner: its body parts and tools, the garbage assigned to it, its working time, and
 * its movement and animation. Each update first wears down the working time, then steps the
 * entity, then adjusts the speed. FindWork asks the garbage manager for a target and starts the
 * chain of states that suits its type; CheckRest sends a tired cleaner off to rest. The
 * constructor and several methods reach for the truck, so a cleaner needs one to exist.
 */
#include "simulation/cleaner/Cleaner.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {
namespace {

// The highest playback rate, however fast the cleaner moves.
constexpr float kFastestAnimation = 3;

/// By GarbageType.
constexpr TransitionType kFirstSteps[] = {
    TransitionType::CleanerToMoveForthToTarget, TransitionType::CleanerCutForMoveTarget,
    TransitionType::CleanerPlantForMoveTarget,  TransitionType::CleanerBlotForMoveTarget,
    TransitionType::CleanerSundryForMoveTarget, TransitionType::CleanerCarryForMoveStart,
};

// Work tires cleaners only while the truck is in its repair state, and not while any of the
// advert's no-rest time is left.
bool CleanersTire() {
    return street::Truck().fsm.CurStateType() == StateType::PlayerFix && street::Account().ADNoRestLeftTime() <= 0;
}

// A missing tool gives empty handles, which Hide and TakeOut check for.
Cleaner::Tool FindTool(const GameObject* tools, std::string_view name) {
    GameObject* object = tools ? tools->Find(name) : nullptr;
    return {object, object ? object->GetComponent<Animator>() : nullptr};
}

}  // namespace

void Cleaner::Tool::Hide() const {
    if (object) object->SetActive(false);
}

Cleaner::Cleaner(Kind cleanerKind, GameObject& model, int cleanerPower, int cleanerId)
    : Entity(model),
      kind(cleanerKind),
      power(cleanerPower),
      id(cleanerId),
      cleanerBean(BeanManager::Instance().GetCleanerBean(cleanerId)) {
    // Reads the cleaner's table row, so it can only run once cleanerBean is set.
    RenewWorkTime();
    const GameObject& truck = *street::Truck().obj;
    birthCenter = &street::OrTruck(truck.Find("birthCenter"));
    flyLeftTran = &street::OrTruck(truck.Find("flyPosLeft"));
    flyRightTran = &street::OrTruck(truck.Find("flyPosRight"));
    SetCleanerBase(model);
}

void Cleaner::SetCleanerBase(GameObject& model) {
    obj = &model;
    agent = &model.GetOrAddComponent<NavAgent>();
    collider = &model.GetOrAddComponent<CapsuleCollider>();
    rigidbody = &model.GetOrAddComponent<RigidBody>();
    concreteObj = model.Find("Wiggle");
    // Created when the model lacks it, because ShowConcrete and HideConcrete use it without a
    // check.
    if (!concreteObj) concreteObj = &GameObject::Create("Wiggle", &model);
    // Inactive children are searched too, so a hidden animator is also found. There may still be
    // none, which is why its users test it.
    animator = concreteObj->GetComponentInChildren<Animator>(Search::IncludeInactive);

    headTop = model.Find("posHeadTop");
    leftHand = model.Find("posLeftHand");
    rightHand = model.Find("posRightHand");
    leftShoulder = model.Find("posLeftShoulder");
    rightShoulder = model.Find("posRightShoulder");
    posProgress = model.Find("posProgress");
    speedUpEff = model.Find("effect_speedup");

    const GameObject* tools = model.FindDescendant("Tools");
    broom = FindTool(tools, "broom");
    hammer = FindTool(tools, "hammer");
    axe = FindTool(tools, "axe");
}

void Cleaner::InitFSMSystem() {
    AddStartStates(*this);
    AddLitterStates(*this);
    AddReturnStates(*this);
    AddRestStates(*this);
    AddToolStates(*this);
    AddPlacingStates(*this);
}

void Cleaner::Update(float dt) {
    // Comes before the entity's step, so that a rest check made during the step sees this frame's
    // remaining time.
    HandleForCleanerTimeWork(dt);
    Entity::Update(dt);
    // The step above can end the cleaner, and then its speed must be left alone.
    if (IsAlive()) UpdateSpeed(dt);
}

void Cleaner::Destroy() {
    Entity::Destroy();
    if (obj) obj->Destroy();
}

void Cleaner::OnGarbageDropped() {
    arriveAtGarbage = false;
    targetGarbageList.clear();
}

void Cleaner::AssignGarbage(Garbage& garbage) {
    // Keeps each piece in the list once; a second entry would count its weight twice.
    if (std::ranges::count(targetGarbageList, &garbage, &Handle<Garbage>::Get) == 0) {
        targetGarbageList.emplace_back(&garbage);
    }
}

void Cleaner::RemoveGarbage(const Garbage& garbage) {
    // The reset happens only when this call removed the last piece. Removing something that was
    // never assigned leaves arriveAtGarbage as it is.
    if (std::erase(targetGarbageList, &garbage) > 0 && targetGarbageList.empty()) OnGarbageDropped();
}

int Cleaner::GetCurCarriedWeight() const {
    int weight = 0;
    // A handle whose garbage is gone weighs nothing: 3, a lost piece and 4 make 7.
    for (const Handle<Garbage>& garbage : targetGarbageList) weight += garbage ? garbage->garbageData->m_weight : 0;
    return weight;
}

// True means that garbage was assigned, and the move towards it is started from here.
bool Cleaner::FindWork() {
    const Garbage* garbage = GarbageManager::Instance().AssiginGarbageToCleaner(*this);
    if (garbage) PerformTransitionForGarbageType(garbage->Type());
    return garbage != nullptr;
}

void Cleaner::PerformTransitionForGarbageType(int type) {
    // The type is an index into the table; one outside it causes no transition.
    if (type >= 0 && type < std::ssize(kFirstSteps)) fsm.PerformTransition(kFirstSteps[type]);
}

void Cleaner::HandleForCleanerTimeWork(float dt) {
    // Stops at 0, which CheckRest reads as tired. Outside tiring work the time stands still.
    if (CleanersTire()) remainingTimeWork = std::max(0.0f, remainingTimeWork - dt);
}

bool Cleaner::CheckRest() {
    // Being out of time is not enough: the work must still be tiring and there must be a repair
    // site.
    if (remainingTimeWork > 0 || !CleanersTire() || !street::RepairSite()) return false;
    // A cleaner that is still being set up or flying is not interrupted; its time stays at 0, so a
    // later check can still send it to rest.
    if (IsIn(StateType::CleanerInit) || IsIn(StateType::CleanerFly)) return false;
    fsm.PerformTransition(TransitionType::CleanerGotoRest);
    // A reference into the account's data, so the assignment below updates the stored total before
    // the game is told of it.
    int& rests = street::Account().DataSource().PlayerSleepTotalCount;
    rests = SaturatingAdd(rests, 1);
    GameData::Instance().OnPlayerSleepChanged(rests);
    return true;
}

void Cleaner::RenewWorkTime() {
    // Drawn at random from the row's range, so cleaners with the same row can tire at different
    // moments.
    remainingTimeWork = Random::Range(cleanerBean->m_timeMinWork, cleanerBean->m_timeMaxWork);
}

void Cleaner::WalkTo(Vec3 point) {
    agent->SetEnabled(true);
    agent->SetDestination(point);
}

bool Cleaner::IsNearDestination(float distance) const {
    const Vec3 destination = agent->Destination();  // First: it may settle the cleaner onto the ground.
    return Distance(destination, obj->Position()) < distance;
}

float Cleaner::GetAgentSpeed() const {
    return agent->speed;
}

void Cleaner::HoldOn(GameObject* point) {
    heldOn = point;
}

void Cleaner::FollowHeldPoint() {
    // With nothing to hold on to, the cleaner stays where it is.
    if (heldOn) obj->SetPosition(heldOn->Position());
}

void Cleaner::SetTempCleanerAnchorPos(int /*index*/) {
    // Falls back to the truck itself, so the anchor is set even if the model lacks the point. The
    // other anchor setters do the same.
    anchorTran = &street::OrTruck(street::Truck().tempCleanerAnchorPos1());
}

void Cleaner::SetPowerCleanerAnchorPos() {
    anchorTran = &street::OrTruck(street::Truck().powerCleanerAnchorPos());
}

void Cleaner::SetGoldCleanerAnchorPos() {
    anchorTran = &street::OrTruck(street::Truck().goldCleanerAnchorPos());
}

void Cleaner::SetMagicCleanerAnchorPos() {
    anchorTran = &street::OrTruck(street::Truck().magicCleanerAnchorPos());
}

void Cleaner::ShowConcrete() {
    concreteObj->SetActive(true);
}

void Cleaner::HideConcrete() {
    // Hides only the child that carries the looks. The agent, collider and body sit on the parent
    // and are not switched off.
    concreteObj->SetActive(false);
}

void Cleaner::ShowSpeedUpEff() {
    if (speedUpEff && !Is(Kind::Magic)) speedUpEff->SetActive(true);
}

void Cleaner::HideSpeedUpEff() {
    if (speedUpEff && !Is(Kind::Magic)) speedUpEff->SetActive(false);
}

void Cleaner::TakeOut(const Tool& tool, std::string_view clip) {
    if (tool.object) tool.object->SetActive(true);
    // A tool without an animator is simply shown.
    if (!tool.animator) return;
    tool.animator->CrossFade(clip, 0.1f);
    // MatchAnimationTo does nothing while the cleaner's own rate is unchanged, so a tool taken out
    // in between has to copy that rate here or it would play out of step.
    if (animator) tool.animator->SetSpeed(animator->Speed());
}

void Cleaner::PlayMove() {
    // These four states use the run clip; every other state walks.
    const bool runs = IsIn(StateType::CleanerMoveForthToTarget) || IsIn(StateType::CleanerMoveBackWithTarget) ||
                      IsIn(StateType::CleanerSundryForMoveTarget) || IsIn(StateType::CleanerCarryForMoveStart);
    runs ? PlayRun() : PlayWalk();
}

float Cleaner::TopSpeed() const {
    // A maximum of 4 with a multiplier of 1.5 gives 6.
    return cleanerBean->m_maxSpeed * cleanerBean->m_baseMultySpeed;
}

void Cleaner::MatchAnimationTo(float speed) {
    // With a base speed of 2, moving at 5 plays at 2.5, while moving at 8 would give 4 and is held
    // to 3.
    const float rate = std::min(kFastestAnimation, speed / cleanerBean->m_aniBaseSpeed);
    // The cleaner's animator stands for all four: if it already has the rate, the tools are taken
    // to have it too. Without that animator the tools are not adjusted either.
    if (!animator || animator->Speed() == rate) return;
    for (Animator* each : {animator.Get(), broom.animator.Get(), hammer.animator.Get(), axe.animator.Get()}) {
        if (each) each->SetSpeed(rate);
    }
}

void Cleaner::Play(std::string_view clip, float fade) {
    if (animator) animator->CrossFade(clip, fade);
}

}  // namespace kerbside
