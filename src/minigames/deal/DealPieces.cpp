/*
 * Tips a truckload of garbage pieces, keeps those pieces for reuse and reports how far a step has
 * got. KqGarbageBuriedDumping::Begin drives the truck in, then Drop asks the station's pool for a
 * piece at 0.1 s intervals. The pool answers through a callback, at once for a hidden or cloned
 * piece and later for one whose model has to load, so the truck's return hangs on a count of
 * pieces and not on time. RestInfo clears that count and the flag that lets late pieces in.
 * KQAnimationExtension reports the same kind of progress from an animation clip instead.
 */
#include "minigames/deal/DealPieces.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/RandomExt.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/deal/Stations.h"

namespace kerbside {

// The bar's OnStepProgress observes this key and reads the value back as a float.
void PostDealProgress(float value) {
    EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealStepKey, value);
}

namespace {

// Distance on the ground plane; a difference in height between the two points does not count.
float Flat(Vec3 from, Vec3 to) {
    return glm::length(Vec2{to.x - from.x, to.z - from.z});
}

}  // namespace

// Pieces

void KQGarbageBuriedItem::Describe(Fields&) {}
KERBSIDE_COMPONENT(KQGarbageBuriedItem);

void KQGarbageBuriedItem::OnCreated() {
    // The piece collides with nothing until StartShowAnimation has grown it to size.
    if (Collider* collider = Shape()) collider->SetEnabled(false);
}

RigidBody* KQGarbageBuriedItem::Body() const {
    return Owner().GetComponent<RigidBody>();
}

Collider* KQGarbageBuriedItem::Shape() const {
    return Owner().GetComponent<Collider>();
}

std::vector<MeshRenderer*> KQGarbageBuriedItem::Materials() const {
    // Takes the first child that has a renderer anywhere below it, hidden ones included, and
    // ignores the later children.
    for (GameObject* child : Owner().Children()) {
        std::vector<MeshRenderer*> found = child->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
        if (!found.empty()) return found;
    }
    // Covers a piece whose mesh sits on the object itself and not on a child.
    return Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
}

void KQGarbageBuriedItem::SetDissolve(float amount) const {
    for (MeshRenderer* renderer : Materials()) renderer->GetMaterial().dissolveAmount = amount;
}

// The flag is inverted: true turns the collider and gravity off, false turns both on.
void KQGarbageBuriedItem::CloseColliderAndGravaty(bool close) {
    if (Collider* collider = Shape()) collider->SetEnabled(!close);
    if (RigidBody* body = Body()) body->useGravity = !close;
}

void KQGarbageBuriedItem::ResrtInfo() {
    // The tweens go first, because a scale tween left running would switch the collider back on in
    // its onComplete.
    tween::KillAll(Owner());
    SetDissolve(0);
    CloseColliderAndGravaty(true);
    if (RigidBody* body = Body()) {
        body->velocity = Vec3{0};
        body->angularVelocity = Vec3{0};
    }
}

// Switching the object off is also what returns it to the pool, which takes an inactive piece as
// free. A dissolve amount stays as it is until ResrtInfo clears it on reuse.
void KQGarbageBuriedItem::HideObj() {
    CloseColliderAndGravaty(true);
    Owner().SetActive(false);
}

// The position is local, so the parent must be set before this call, as ThrowGarbage does. A
// buried piece starts at the parent's origin and grows to full size; for the other types it starts
// at (7, 3, 3) and grows to half size.
void KQGarbageBuriedItem::StartShowAnimation(KQGarbageDealType type) {
    const bool bury = type == KQGarbageDealType::buried;
    Owner().SetLocalScale(Vec3{0});
    Owner().SetLocalPosition(bury ? Vec3{0} : Vec3{7, 3, 3});
    // The collider stays off for the 0.3 s of growth while gravity already pulls, so the pieces do
    // not push one another apart at the point where they appear.
    if (Collider* collider = Shape()) collider->SetEnabled(false);
    tween::Scale(Owner(), {.to = Vec3{bury ? 1.0f : 0.5f},
                           .seconds = 0.3f,
                           .ease = Ease::Linear,
                           .onComplete = {this, [this] {
                                              if (Collider* collider = Shape()) collider->SetEnabled(true);
                                          }}});
    if (RigidBody* body = Body()) {
        body->useGravity = true;
        body->velocity =
            bury ? Vec3{static_cast<float>(RandomExt::GenerateValue(-3, 3)), 0, RandomExt::GenerateValue(4.0f, 6.0f, 2)}
                 : Vec3{0, 0, RandomExt::GenerateValue(0.0f, 1.0f, 2)};
    }
}

// The pool

bool KQGarbageControl::CanMake(int kind) const {
    // With the default folder, kind 2 is looked up as "Prefabs/Garbages/Garbage2"; CreatItem
    // builds the same name and must stay in step.
    return Resources::HasModel(fmt::format("{}Garbage{}", folder, kind));
}

bool KQGarbageControl::FetchGarbageBuriedItem(Callback<KQGarbageBuriedItem&> receiver, int kind) {
    // The receiver is kept after delivery, so a model that finishes loading late goes to whoever
    // asked last.
    _callBack = std::move(receiver);
    if (kind < kFirstKind || kind > kLastKind) kind = RandomExt::GenerateValue(kFirstKind, kLastKind + 1);
    const int kinds = kLastKind - kFirstKind + 1;
    for (int tried = 0; tried < kinds; ++tried) {
        // The modulo wraps the search around the range: a request for kind 10 tries 10, 11, then 2
        // to 9.
        const int candidate = kFirstKind + (kind - kFirstKind + tried) % kinds;
        const auto made = _OnUse.find(candidate);
        // A kind that already has pieces passes without a look at the model, since a copy can be
        // cloned from them.
        if ((made != _OnUse.end() && !made->second.empty()) || CanMake(candidate)) {
            CheckItemIsExist(candidate);
            return true;
        }
        log::Error("garbage piece {}Garbage{} cannot be made", folder, candidate);
    }
    return false;
}

void KQGarbageControl::CheckItemIsExist(int kind) {
    auto& list = _OnUse[kind];
    // Handles of destroyed pieces go first, so that the loop and list.front() below can use what
    // is left without a check.
    std::erase_if(list, [](const auto& item) { return !item; });
    // With nothing to reuse or clone, the piece arrives later through OnItemLoaded. Requests made
    // while the model loads come here too, and each starts a load of its own.
    if (list.empty()) return CreatItem(kind);
    for (const auto& item : list) {
        // The object's own active flag marks a free piece; one that is merely under a hidden
        // parent still counts as in use.
        if (!item->Owner().IsActiveSelf()) {
            item->Owner().SetActive(true);
            item->ResrtInfo();
            return Deliver(*item);
        }
    }
    // The source is a piece in play and may be shrunk, dissolving or moving, so the copy's scale
    // and state are set afresh below.
    GameObject& copy = list.front()->Owner().Clone(&Owner());
    auto* item = copy.GetComponent<KQGarbageBuriedItem>();
    copy.SetActive(true);
    copy.SetLocalScale(Vec3{1});
    item->ResrtInfo();
    list.emplace_back(item);
    Deliver(*item);
}

void KQGarbageControl::CreatItem(int kind) {
    ResourceManager* loader = ResourceManager::Instance();
    if (!loader) return log::Error("no loader for the garbage pieces");
    loader->Load(fmt::format("{}Garbage{}", folder, kind), ResType::Garbage, kind, {},
                 {this, &KQGarbageControl::OnItemLoaded});
}

void KQGarbageControl::OnItemLoaded(int key, GameObject& copy, const Value&) {
    auto* item = copy.GetComponent<KQGarbageBuriedItem>();
    if (!item) {
        log::Error("garbage piece {} has no piece component", copy.Name());
        copy.Destroy();
        return;
    }
    // The loader's key is the resource type times 1000 plus the kind passed to Load, so
    // subtracting the type's share leaves the kind: type * 1000 + 7 gives 7.
    const int kind = key - static_cast<int>(ResType::Garbage) * 1000;
    _OnUse[kind].emplace_back(item);
    copy.SetLocalScale(Vec3{1});
    item->ResrtInfo();
    Deliver(*item);
}

void KQGarbageControl::Deliver(KQGarbageBuriedItem& item) {
    if (_callBack) {
        _callBack(item);
    } else {
        // Without a receiver the piece just waits under the pool.
        item.Owner().SetParent(&Owner());
    }
}

// The pieces stay in their lists, inactive and reset, ready for CheckItemIsExist to hand out
// again.
void KQGarbageControl::HiddenAll() {
    for (auto& [kind, list] : _OnUse) {
        for (const auto& item : list) {
            if (!item) continue;
            item->Owner().SetActive(false);
            item->ResrtInfo();
        }
    }
}

// _OnUse holds hidden pieces as well, hence the filter. The result is raw pointers, good only
// while the pieces exist, so it should not be stored.
std::vector<KQGarbageBuriedItem*> KQGarbageControl::FetchOnUseItems() const {
    std::vector<KQGarbageBuriedItem*> shown;
    for (const auto& [kind, list] : _OnUse) {
        for (const auto& item : list) {
            if (item && item->Owner().IsActiveSelf()) shown.push_back(item.Get());
        }
    }
    return shown;
}

int KQGarbageControl::MadeCount() const {
    int count = 0;
    for (const auto& [kind, list] : _OnUse) {
        for (const auto& item : list) count += item ? 1 : 0;
    }
    return count;
}

void KQGarbageControl::Describe(Fields& fields) {
    fields("folder", folder);
}
KERBSIDE_COMPONENT(KQGarbageControl);

// The steps

void KQGarbageBuriedBase::InitUserInterface(KQGarBageBuriedController& parent) {
    // The argument's type picks the overload; the handles for the other two stations are left as
    // they were.
    mParent = &parent;
}

void KQGarbageBuriedBase::InitUserInterface(KQGarbageCompressCtl& parent) {
    mCopPressParent = &parent;
}

void KQGarbageBuriedBase::InitUserInterface(KQGarbageBurnControl& parent) {
    mBrunParent = &parent;
}

// The tipping truck

void KqGarbageBuriedDumping::Describe(Fields& fields) {
    fields("car", car);
    fields("StarPos", StarPos);
    fields("DestinationPos", DestinationPos);
    fields("mType", mType);
}
KERBSIDE_COMPONENT(KqGarbageBuriedDumping);

void KqGarbageBuriedDumping::OnCreated() {
    // The load is fixed by the station here, and this overwrites the default in the header.
    GarbageCount = mType == KQGarbageDealType::buried ? 25 : 10;
}

KQGarbageControl* KqGarbageBuriedDumping::Pool() const {
    const KQGarbageDealControl* scene = KQGarbageDealControl::Instance();
    if (!scene) return nullptr;
    // A truck of type Burn would draw from the buried station's pool.
    return mType == KQGarbageDealType::compress ? scene->CompressCache() : scene->BuriedCache();
}

// Stops the drive and the chain of Drop timers. Loads already under way cannot be stopped here, so
// clearing `running` makes ThrowGarbage hide what they bring.
void KqGarbageBuriedDumping::RestInfo() {
    tween::Kill(move);
    TimerTween::Cancel(wait);
    if (car && StarPos) car->SetPosition(StarPos->Position());
    Count = 0;
    running = false;
}

float KqGarbageBuriedDumping::HorizontalShare() const {
    const float whole = Flat(DestinationPos->Position(), StarPos->Position());
    // If start and destination share a ground position, the share is 1, which avoids a division by
    // zero.
    return whole > 0 ? Flat(car->Position(), StarPos->Position()) / whole : 1;
}

void KqGarbageBuriedDumping::PostProgress(float value) const {
    PostDealProgress(value);
}

void KqGarbageBuriedDumping::Begin() {
    if (!car || !StarPos || !DestinationPos) return;
    running = true;
    const int n = GarbageCount;
    // The step's nominal length: 1.2 s of driving plus 0.1 s a piece. For 25 pieces that is 3.7 s,
    // so the drive fills the bar to 1.2 / 3.7, about 0.32, and the tipping goes on from there.
    const float d = n * 0.1f + 1.2f;
    tween::Kill(move);
    move = tween::Move(*car, {.to = DestinationPos->Position(),
                              .seconds = 1.2f,
                              .ease = Ease::OutCirc,
                              .onUpdate = {this, [this, d] { PostProgress(HorizontalShare() * 1.2f / d); }},
                              .onComplete = {this, [this, n] { Drop(n); }}});
}

// Calls itself through a timer with one piece fewer, until `left` reaches 0. With 25 pieces the
// first call posts 1.2 / 3.7 and the last, with `left` at 1, posts 3.6 / 3.7, about 0.97.
void KqGarbageBuriedDumping::Drop(int left) {
    if (left < 1) return;
    const int n = GarbageCount;
    KQGarbageControl* pool = Pool();
    // A piece that is ready reaches ThrowGarbage inside this call, so on the last one the truck
    // may already be turning back when the next line runs.
    const bool coming = pool && pool->FetchGarbageBuriedItem({this, &KqGarbageBuriedDumping::ThrowGarbage}, -1);
    PostProgress(((n - left) * 0.1f + 1.2f) / (n * 0.1f + 1.2f));
    wait = TimerTween::Delay(0.1f, {this, [this, left] { Drop(left - 1); }}).Start();
    if (!coming) CountDropped();  // No piece can be made: it counts as tipped, so that the truck still leaves.
}

void KqGarbageBuriedDumping::ThrowGarbage(KQGarbageBuriedItem& item) {
    if (!running) {  // It loaded after the run was called off.
        item.Owner().SetActive(false);
        return;
    }
    // The parent is set first because StartShowAnimation places the piece in the parent's space.
    if (KQGarbageControl* pool = Pool()) item.Owner().SetParent(&pool->Owner(), Keep::LocalPose);
    item.Owner().SetActive(true);
    item.StartShowAnimation(mType);
    CountDropped();
}

void KqGarbageBuriedDumping::CountDropped() {
    ++Count;
    // The zero test guards the modulo. The modulo also lets a second run without RestInfo work:
    // with 25 pieces the truck leaves at a Count of 25 and again at 50.
    if (GarbageCount <= 0 || Count % GarbageCount != 0) return;
    tween::Kill(move);
    move = tween::Move(
        *car, {.to = StarPos->Position(),
               .seconds = 0.5f,
               .ease = Ease::Linear,
               .onComplete = {this, [this] {
                                  // `wait` is free again by now: the last 0.1 s Drop timer has run
                                  // out during the 0.5 s drive back.
                                  wait = TimerTween::Delay(0.5f, {this, &KqGarbageBuriedDumping::Leave}).Start();
                              }}});
}

void KqGarbageBuriedDumping::Leave() {
    // Cleared before the events go out, so observers find the run already over.
    running = false;
    EventManager& bus = EventManager::Instance();
    bus.PostNotification(mType == KQGarbageDealType::compress ? NotificationKey::OnGarbageCompressDumpingSuccessKey
                                                              : NotificationKey::OnGarbageBuriedDumpingSuccessKey);
    // This general event moves the progress bar to its next label; the one above tells the
    // station's own listeners.
    bus.PostNotification(NotificationKey::OnGarbageDealStepEndKey);
}

// The animation hook

namespace KQBaseCore {

void KQAnimationExtension::OnCreated() {
    _ani = Owner().GetComponent<Animator>();
    if (_ani) _ani->onEvent.Add(this, &KQAnimationExtension::OnEvent);
}

void KQAnimationExtension::OnDestroyed() {
    StopProgress();
}

void KQAnimationExtension::OnEvent(const std::string& event, const std::string& text) {
    if (event == "OnAnimationStart") OnAnimationStart(text);
    if (event == "OnAnimationEnded") OnAnimationEnded(text);
}

void KQAnimationExtension::OnAnimationStart(const std::string& name) {
    EventManager::Instance().PostNotification(NotificationKey::OnAnimationEndedKey, name);
    // These two clips start no progress, and a progress timer that is already running carries on.
    if (name == "GarbageMove" || name == "GarBageFllowCarAni") return;
    StopProgress();
    // A clip that is switched off before its end event has no more progress to tell.
    const auto post = [this] {
        if (!_ani || !_ani->IsRunning()) return false;
        PostDealProgress(_ani->NormalizedTime());
        return true;
    };
    // Posts once at once, so the bar does not wait 0.05 s for the timer's first turn.
    post();
    progress = TimerTween::Repeat(0.05f, {this, post}).Start();
}

void KQAnimationExtension::OnAnimationEnded(const std::string& name) {
    EventManager::Instance().PostNotification(NotificationKey::OnAnimationEndedKey, name);
    StopProgress();
}

void KQAnimationExtension::StopProgress() {
    TimerTween::Cancel(progress);
    // Emptying the handle makes IsPostingProgress false straight away.
    progress = {};
}

}  // namespace KQBaseCore

KERBSIDE_COMPONENT(KQAnimationExtension);

}  // namespace kerbside
