/*
 * Takes a piece of garbage from the listing of its cleaners through the lift to its release. Each
 * cleaner listed adds its power to a sum, and each arrival checks that sum against the weight. A
 * single cleaner lifts the piece onto its head, while a group turns it towards the truck and
 * raises it to the shoulder. Both lifts run on the one timer, whose end moves the state machines
 * of the piece and its carriers on. Cleaners and objects can vanish in the meantime, so the timed
 * steps test their handles again.
 */
#include "simulation/garbage/Garbage.h"

#include "data/BeanManager.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/garbage/GarbageEditorSetting.h"
#include "simulation/garbage/GarbageManager.h"
#include "simulation/garbage/GarbageStates.h"
#include "simulation/garbage/WiggleEffect.h"

namespace kerbside {
namespace {

constexpr float kLiftSeconds = 0.2f;
constexpr float kGroupTurnSpeed = 150;  // Degrees a second.

// Takes the name and at most two parents: an object d under a/b/c gives "b/c/d". With fewer
// parents the path is shorter.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    const GameObject* above = object.Parent();
    for (int level = 0; level < 2 && above; ++level, above = above->Parent()) path.insert(0, above->Name() + "/");
    return path;
}

// A zero in the tables means that no factor is set. Taken as it is, it would bring the work to a
// standstill.
float OrOne(float factor) {
    return factor != 0 ? factor : 1;
}

/// The height of what a cleaner carries beneath its newest piece.
float StackHeight(const Cleaner& cleaner) {
    float height = 0;
    // Leaves out the last piece, which is the one being lifted, so a first piece gets height 0. A
    // box 0.5 high at scale 2 adds 1; pieces that are gone or have no box add nothing.
    for (size_t i = 0; i + 1 < cleaner.targetGarbageList.size(); ++i) {
        const Garbage* below = cleaner.targetGarbageList[i].Get();
        const BoxCollider* box = below ? below->obj->GetComponent<BoxCollider>() : nullptr;
        if (box) height += box->Size().y * below->obj->LocalScale().y;
    }
    return height;
}

}  // namespace

// Only the address of the row is kept, so the table must outlive the piece.
Garbage::Garbage(GameObject& object, const t_garbageBean& row, std::string belongName, int pieceIndex, std::string area)
    : Entity(object),
      garbageData(&row),
      areaName(std::move(area)),
      belongBuildingName(std::move(belongName)),
      path(PathOf(object)),
      index(pieceIndex) {}

void Garbage::InitFSMSystem() {
    AddWaitingStates(*this);
    AddCarriedState(*this);
    AddSuckedState(*this);
    AddTruckBoundStates(*this);
}

void Garbage::Destroy() {
    Abandon();
    if (obj) obj->Destroy();
}

void Garbage::Abandon() {
    Entity::Destroy();
    // Stops a lift halfway, so that its steps do not go on after the piece has ended.
    TimerTween::Cancel(upTimer);
    if (obj && !obj->Parent()) obj->Destroy();
}

float Garbage::CleanPro(float time, float pro) const {
    const Player* truck = street::FindTruck();
    const bool isAtSite = truck && !truck->targetBuidingName.empty();
    const t_buildingBean* site = isAtSite ? BeanManager::Instance().GetBuildingBean(truck->targetBuidingName) : nullptr;
    const t_speedBean* speed = street::SpeedRow();
    const float add = speed ? speed->m_cleanSpeedAdd : 0;
    const float cap = OrOne(garbageData->m_time_clean_add_max);
    // A bonus of 3 under a cap of 2 counts as 2; with a site factor of 1.5 the rate is 3, and 0.1
    // seconds take 0.3 off. Without a bonus, or away from a site, that factor is 1. An unset cap
    // also counts as 1.
    const float rate = OrOne(site ? site->m_addSpeed : 0) * (add > cap ? cap : OrOne(add));
    return std::max(0.0f, pro - rate * time);
}

// The child is searched for once and then remembered. If it is missing or has since gone, each
// call searches again.
GameObject* Garbage::FindPart(Handle<GameObject>& part, std::string_view name) {
    if (part || !obj) return part.Get();
    part = obj->Find(name);
    if (!part) log::Error("no {} error:{} has no such child", name, obj->Name());
    return part.Get();
}

GameObject* Garbage::concreteObj() {
    return FindPart(concrete, "wiggle");
}

GameObject* Garbage::carryObj() {
    return FindPart(carryPoints, "workerPos");
}

void Garbage::ShowConcrete() {
    if (GameObject* body = concreteObj()) body->SetActive(true);
}

void Garbage::HideConcrete() {
    if (GameObject* body = concreteObj()) body->SetActive(false);
}

void Garbage::StopWiggle() {
    if (auto* wiggle = concrete ? concrete->GetComponent<WiggleEffect>() : nullptr) wiggle->StopWiggle(true);
}

void Garbage::AssignCleaner(Cleaner& cleaner) {
    // Listing a cleaner twice would count its power twice.
    if (HasCleaner(cleaner)) return;
    cleanerList.emplace_back(&cleaner);
    // A plain sum could overflow with very large powers and make a strong group look too weak.
    listedPower = SaturatingAdd(listedPower, cleaner.power);
}

void Garbage::ForgetCleaners() {
    cleanerList.clear();
    listedPower = 0;
}

bool Garbage::HasCleaner(const Cleaner& cleaner) const {
    return std::ranges::count(cleanerList, &cleaner, &Handle<Cleaner>::Get) > 0;
}

bool Garbage::IsCleanersAllArrived() const {
    // An empty list would pass all_of, hence the separate test. A cleaner that is gone fails as
    // well, so upByCleaners can use each handle directly when it starts.
    return !cleanerList.empty() &&
           std::ranges::all_of(cleanerList, [](const Handle<Cleaner>& each) { return each && each->arriveAtGarbage; });
}

int Garbage::GetCleanerIndex(const Cleaner& cleaner) const {
    const auto found = std::ranges::find(cleanerList, &cleaner, &Handle<Cleaner>::Get);
    return found == cleanerList.end() ? 0 : static_cast<int>(found - cleanerList.begin());
}

GameObject* Garbage::FindCarryingPoint(const Cleaner& cleaner) const {
    // Points are numbered by place in the list: the third cleaner gets "workerPos/pos2". One who
    // is not listed gets pos0.
    return obj->Find(fmt::format("workerPos/pos{}", GetCleanerIndex(cleaner)));
}

GameObject& Garbage::CarryingPoint(const Cleaner& cleaner) const {
    if (GameObject* point = FindCarryingPoint(cleaner)) return *point;
    log::Error("{}没有配置小人的搬运点", obj->Name());
    return *obj;
}

void Garbage::OnCleanerArrive(Cleaner& cleaner) {
    // Power equal to the weight is enough: two cleaners of 5 lift a weight of 10. Those who came
    // too early wait, and the arrival that completes the group starts the lift.
    if (IsShortOfPower()) return log::Info("有清洁工到达垃圾处，但是搬不动，继续等待");
    if (cleanerList.size() > 1) {
        if (IsCleanersAllArrived()) upByCleaners();
    } else if (HasCleaner(cleaner) && !cleaner.Is(Cleaner::Kind::Magic)) {
        upByCleaner(cleaner);
    }
}

void Garbage::upByCleaner(Cleaner& cleaner) {
    if (!obj) return;
    // The parent must be set before the lift reads the local position, so that start and end are
    // both in the space of the cleaner's head.
    obj->SetParent(cleaner.headTop ? cleaner.headTop.Get() : cleaner.obj.Get());
    const auto lift = [this, from = obj->LocalPosition(), to = kUp * StackHeight(cleaner)](float v) {
        if (obj) obj->SetLocalPosition(Lerp(from, to, v));
    };
    // The cleaner may vanish during the lift, so a handle is kept instead of the reference.
    const auto lifted = [this, lifter = Handle<Cleaner>(&cleaner)] {
        if (lifter) OnLiftedBy(*lifter);
    };
    upTimer = TimerTween::Value(0, 1, kLiftSeconds, {this, lift}, Action{this, lifted}).Start();
}

void Garbage::OnLiftedBy(Cleaner& cleaner) {
    if (GameObject* body = GetWiggleObj()) body->GetOrAddComponent<WiggleEffect>();
    if (cleaner.power < cleaner.GetCurCarriedWeight()) {
        log::Error("error, over weight!!! please check!");
    } else {
        UpForPerformTransitionByGarbageType(cleaner, Type());
    }
    fsm.PerformTransition(TransitionType::GarbageToMoveByCleaner);
}

void Garbage::UpForPerformTransitionByGarbageType(Cleaner& cleaner, int type) {
    // For these types the lift leaves the cleaner's state as it is. Sundries are carried to their
    // place, and litter and trees go back to the truck.
    if (type == kPlant || type == kBlot || type == kBuildingPart) return;
    cleaner.fsm.PerformTransition(type == kSundry ? TransitionType::CleanerSundryForCarry
                                                  : TransitionType::CleanerToMoveBackWithTarget);
}

void Garbage::upByCleaners() {
    const Vec3 toTruck = street::Truck().obj->Position() - obj->Position();
    // A turn of 75 degrees takes 75 / 150 = 0.5 seconds. The lift lasts just as long, since both
    // follow the same timer.
    const float seconds = AngleBetween(obj->Forward(), toTruck) / kGroupTurnSpeed;
    const Handle<GameObject> shoulder = cleanerList.front()->leftShoulder;
    const Vec3 low = concreteObj() ? concrete->LocalPosition() : Vec3{0};
    const Vec3 high = low + kUp * (shoulder ? shoulder->LocalPosition().y : 0);
    for (const Handle<Cleaner>& cleaner : cleanerList) {
        // The agents are off for the lift, so that they do not steer the cleaners away from the
        // points they hold.
        cleaner->agent->SetEnabled(false);
        cleaner->HoldOn(&CarryingPoint(*cleaner));
    }

    const auto turnAndLift = [this, low, high, from = obj->Rotation(), to = LookRotation(toTruck)](float v) {
        obj->SetRotation(Lerp(from, to, v));
        if (concrete) concrete->SetLocalPosition(Lerp(low, high, v));
        for (const Handle<Cleaner>& cleaner : cleanerList) {
            // Keeps the carriers facing the same way as the piece while it turns.
            if (cleaner) cleaner->obj->SetRotation(obj->Rotation());
        }
    };
    upTimer = TimerTween::Value(0, 1, seconds, {this, turnAndLift}, Action{this, &Garbage::OnLiftedByGroup}).Start();
}

void Garbage::OnLiftedByGroup() {
    // The piece moves on first; then each cleaner is given its own carrying point to follow.
    fsm.PerformTransition(TransitionType::GarbageToMove);
    for (const Handle<Cleaner>& cleaner : cleanerList) {
        if (cleaner)
            cleaner->fsm.PerformTransition(TransitionType::CleanerToMoveFollowTarget, {&CarryingPoint(*cleaner)});
    }
}

void Garbage::SuckByMagicCleaner(MagicCleaner& mc) {
    fsm.PerformTransition(TransitionType::GarbgeToSuckByMagic, {&mc});
}

void Garbage::SlideTo(Vec3 position, Vec3 angles, Action onArrived) {
    // A lift still running would keep setting the position against the slide.
    TimerTween::Cancel(upTimer);
    StopWiggle();
    const GarbageEditorSetting* area = GarbageManager::Instance().GetGarbageArea(areaName);
    // An unknown area leaves the piece without a parent.
    obj->SetParent(area ? &area->Owner() : nullptr);
    const float seconds = garbageData->m_time_clean;
    tween::Move(*obj, {.to = position, .seconds = seconds, .onComplete = std::move(onArrived)});
    tween::Rotate(*obj, {.to = angles, .seconds = seconds});
}

void Garbage::ReleaseCleaners() {
    // Goes through a copy, so a change to the list while a cleaner lets go cannot upset the loop.
    for (const Handle<Cleaner>& cleaner : std::vector(cleanerList)) {
        if (cleaner) cleaner->RemoveGarbage(*this);
    }
}

void Garbage::Finish() {
    // The cleaners let go while the piece still exists; only then is it handed over to be
    // destroyed.
    ReleaseCleaners();
    GarbageManager::Instance().TargetToDestroy(index);
}

}  // namespace kerbside
