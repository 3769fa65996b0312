/*
 * Keeps the register of garbage and hands pieces to cleaners. A registered piece is owned by one
 * list at a time: the candidates of its area, or the shared list of targets once a cleaner has
 * taken it. InitGarbage puts a piece among the candidates, the search methods pick one, and
 * AssignGarbageToCleaner moves it to the targets. From there ResetGarbage brings it back, or
 * TargetToDestroy announces its end and drops it. Only targets are updated each frame.
 */
#include "simulation/garbage/GarbageManager.h"

#include <charconv>
#include <optional>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventDispatcher.h"
#include "framework/util/PhysicsExt.h"
#include "game/GameCenter.h"
#include "simulation/Street.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageBoxes.h"
#include "simulation/garbage/GarbageEditorSetting.h"
#include "simulation/garbage/GarbageKinds.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/PlayerFixState.h"

namespace kerbside {
namespace {

struct PieceName {
    std::string row, site;
    int index = 0;
};

// "can&a&12" gives row "can", site "a" and index 12. Nothing is returned if an "&" is missing or
// no number follows the second one. Text after the digits is ignored.
std::optional<PieceName> ParsePieceName(const std::string& name) {
    const size_t first = name.find('&');
    // If the first "&" is missing, its npos is passed on, so the one test below catches both
    // cases.
    const size_t second = first == name.npos ? first : name.find('&', first + 1);
    if (second == name.npos) return {};
    PieceName parts{name.substr(0, first), name.substr(first + 1, second - first - 1)};
    if (std::from_chars(name.data() + second + 1, name.data() + name.size(), parts.index).ec != std::errc{}) return {};
    return parts;
}

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    // Searches from the start again after each cut, so "can(Clone)(Clone)" becomes "can". A mark
    // left within the row name would make the lookup of the row fail.
    for (size_t at = name.find(kMark); at != name.npos; at = name.find(kMark)) name.erase(at, kMark.size());
    return name;
}

bool IsRoadside(const GameObject& area) {
    return area.Layer() == LayerConfig::garbageAreaNormal();
}

void StopAgent(const GameObject& object) {
    if (auto* agent = object.GetComponent<NavAgent>()) agent->SetEnabled(false);
}

/// Puts a piece that the saved city has collected into its final state.
void RestoreCollected(Garbage& garbage) {
    switch (garbage.Type()) {
    case kPlant: return garbage.fsm.PerformTransition(TransitionType::PlantEnd);
    case kSundry: return garbage.fsm.PerformTransition(TransitionType::SundryEnd);
    case kBuildingPart: return garbage.fsm.PerformTransition(TransitionType::CarryEnd);
    // Other kinds do not stay in the scene once they have been collected.
    default: return garbage.Destroy();
    }
}

auto FindIndex(auto& pieces, int index) {
    return std::ranges::find(pieces, index, [](const Owned<Garbage>& piece) { return piece->index; });
}

// Looks by index alone. In the list of targets, which mixes areas, the index therefore has to be
// unique among the pieces being worked on.
Garbage* PieceAt(const std::vector<Owned<Garbage>>& pieces, int index) {
    const auto found = FindIndex(pieces, index);
    return found == pieces.end() ? nullptr : found->get();
}

/// Null if there is no piece of that index.
Owned<Garbage> TakeOut(std::vector<Owned<Garbage>>& pieces, int index) {
    const auto found = FindIndex(pieces, index);
    if (found == pieces.end()) return nullptr;
    // Ownership is moved out before the slot is erased, so the piece outlives its place in the
    // list.
    Owned<Garbage> taken = std::move(*found);
    pieces.erase(found);
    return taken;
}

}  // namespace

GarbageManager::GarbageManager() = default;
GarbageManager::~GarbageManager() = default;

void GarbageManager::Init(GameObject& sceneObj) {
    const GameObject* root = sceneObj.Find("GarbageRoot");
    // A scene without a GarbageRoot simply has no areas.
    const std::vector<GameObject*> areas = root ? root->Children() : std::vector<GameObject*>{};
    // The first pass enters each area in the register and adds the pieces of the building sites,
    // checked against the saved city. The roadside follows in a pass of its own.
    for (GameObject* area : areas) {
        garbagesAreas[area->Name()].setting = area->GetComponent<GarbageEditorSetting>();
        if (IsRoadside(*area)) continue;
        for (GameObject* piece : area->Children()) InitGarbage(area->Name(), *piece, true);
    }
    for (GameObject* area : areas) {
        if (!IsRoadside(*area)) continue;
        // The authored children serve only as templates. They are switched off before
        // CreateGarbage clones them and activates the clones.
        for (GameObject* model : area->Children()) {
            StopAgent(*model);
            model->SetActive(false);
        }
        GarbageEditorSetting* spawner = GetGarbageArea(area->Name());
        if (spawner && GameData::Instance().IsDIYGarbageAllCollected()) spawner->CreateGarbage(true);
    }
    // The exchange returns the old value, so the listener is added on the first call only, even if
    // Init runs again for another scene.
    if (!std::exchange(isListening, true)) {
        EventDispatcher::Instance().AddListener(EventID::OnGarbageDestroy, this, &GarbageManager::onGarbageDestroy);
    }
}

void GarbageManager::InitGarbage(const std::string& areaName, GameObject& target, bool isCheck) {
    target.SetName(WithoutCloneMarks(target.Name()));
    const std::optional<PieceName> name = ParsePieceName(target.Name());
    // Children that are not named like pieces are passed over without a message.
    if (!name) return;
    const t_garbageBean* row = BeanManager::Instance().GetGarbageBean(name->row);
    if (!row) return log::Error("没有找到名字为：{}的垃圾", name->row);

    StopAgent(target);
    Owned<Garbage> garbage = MakeGarbage(target, *row, name->site, name->index, areaName);
    // A piece that was collected before is brought to its end and not registered, so no cleaner
    // can be sent to it.
    if (isCheck && GameData::Instance().CheckCollectedGarbageContained(garbage->path))
        return RestoreCollected(*garbage);
    // Numbers the pieces in order of registration, starting at 1. A piece keeps its number when it
    // moves between the lists.
    garbage->placeInArea = ++registeredCount;
    AddCandidate(std::move(garbage));
}

void GarbageManager::AddCandidate(Owned<Garbage> garbage) {
    Pieces& candidates = garbagesAreas[garbage->areaName].candidates;
    // A candidate with the same index in this area is dropped, so the newcomer replaces it.
    TakeOut(candidates, garbage->index);
    // Keeps the list sorted by placeInArea, which the binary search relies on. A piece with number
    // 3 that comes back to 1, 2, 5 goes in before the 5.
    const auto after = std::ranges::upper_bound(candidates, garbage->placeInArea, {},
                                                [](const Owned<Garbage>& piece) { return piece->placeInArea; });
    candidates.insert(after, std::move(garbage));
}

void GarbageManager::InitGarbageAreaNormal(GameObject& objArea) {
    GarbageEditorSetting* spawner = GetGarbageArea(objArea.Name());
    if (!spawner || !spawner->canRefresh) return;
    // One active child is enough to call the area occupied. The templates are inactive and do not
    // count.
    for (int i = objArea.ChildCount() - 1; i >= 0; --i) {
        if (objArea.Child(i)->IsActiveSelf()) return;
    }
    if (GameData::Instance().IsDIYGarbageAllCollected()) spawner->StartCreateGarbage();
}

void GarbageManager::OnFrame() {
    if (!street::IsBusy()) return;
    // Steps through a copy, because an update can move a piece out of targetGarbages, as a waiting
    // tree does when its group is let go. The handles let pieces that have gone meanwhile be
    // skipped.
    stepping.clear();
    for (const Owned<Garbage>& garbage : targetGarbages) stepping.emplace_back(garbage.get());
    for (const Handle<Garbage>& garbage : stepping) {
        if (garbage) garbage->Update(Time::Delta());
    }
    // Runs down only while the street is busy, because of the early return above.
    timeAssiginCarryInterval -= Time::Delta();
}

void GarbageManager::OnDestroyed() {
    targetGarbages.clear();
    garbagesAreas.clear();
}

Garbage* GarbageManager::AssiginGarbageToCleaner(Cleaner& cleaner, int type) {
    Garbage* found = SearchGarbagesToCleaner(cleaner, type);
    // A building part is returned without being assigned: it is still a candidate, and the cleaner
    // does not have it yet. Other pieces are assigned at once, and null passes through.
    return found && found->Type() == kBuildingPart ? found : AssignGarbageToCleaner(cleaner, found);
}

Garbage* GarbageManager::SearchGarbagesToCleaner(const Cleaner& cleaner, int type) const {
    if (!street::FindTruck() || GameCenter::Instance().duringBuidFinishShow) return nullptr;
    if (cleaner.BoostTimeLeft() <= 0) return nullptr;
    // Only litter can be sucked in, and only while nobody else has hold of it.
    if (cleaner.Is(Cleaner::Kind::Magic)) return searchCandidateGarbage(cleaner, kLitter);
    // A piece that lacks hands comes before any new one, whatever type was asked for: the type
    // limits only the search among candidates.
    Garbage* needsHelp = searchTargetGarbages(cleaner);
    return needsHelp ? needsHelp : searchCandidateGarbage(cleaner, type);
}

Garbage* GarbageManager::searchTargetGarbages(const Cleaner& cleaner) const {
    // Cleaners with a power above 1 are never sent to help; they go on to the candidates.
    if (cleaner.power > 1) return nullptr;
    for (const Owned<Garbage>& garbage : targetGarbages) {
        if (!garbage->IsShortOfPower() || garbage->HasCleaner(cleaner)) continue;
        // A tree takes helpers only once it has been felled and waits to be lifted.
        if (garbage->Type() == kTree && !garbage->IsIn(StateType::CutWait)) continue;
        // The first cleaner decides: if it is a Magic one, nobody else may join. An empty list or
        // a lost handle does not stand in the way.
        const Cleaner* first = garbage->cleanerList.empty() ? nullptr : garbage->cleanerList.front().Get();
        if (!first || !first->Is(Cleaner::Kind::Magic)) return garbage.get();
    }
    return nullptr;
}

Garbage* GarbageManager::searchCandidateGarbage(const Cleaner& cleaner, int type) const {
    // Needs a truck on the street; SearchGarbagesToCleaner has made sure of that.
    Player& truck = street::Truck();
    // While a building repair still lacks cleaners, no garbage is given out.
    const PlayerFixState* repair = truck.CurrentFixState();
    if (repair && repair->fixState == PlayerFixState::FixState::Building && !repair->hasEnoughFixCleaner)
        return nullptr;
    const ColliderPlayerForGarbage* assigner = truck.colliderForGarbage();
    if (!assigner) return nullptr;

    const FixBuild* site = street::RepairSite();
    const bool canFetchParts = street::SiteWithParts() != nullptr;
    // A cleaner still in CleanerInit is measured from the truck instead of from its own body.
    const Vec3 from = (cleaner.IsIn(StateType::CleanerInit) ? truck.obj : cleaner.concreteObj)->Position();
    Garbage* best = nullptr;
    std::pair<float, float> bestRank;  // Priority, then squared distance: the lower the better.
    // With no target building the truck works the roadside; otherwise only the areas of building
    // sites count.
    for (const Collider* box : truck.targetBuidingName.empty() ? assigner->CheckCarColliderGarbageAreaNormal()
                                                               : assigner->CheckCarColliderGarbageAreaDIY()) {
        for (const Owned<Garbage>& garbage : CandidatesOf(box->Owner().Name())) {
            const GameObject* object = garbage->obj.Get();
            if (!object || !object->IsActiveSelf() || (type != kAnyType && garbage->Type() != type)) continue;
            if (garbage->Type() == kBuildingPart && !canFetchParts) continue;
            // At an ordered site the first match wins and distance plays no part. This is where
            // the order kept by AddCandidate matters.
            if (site && site->isOrder) return garbage.get();

            const Vec3 offset = object->Position() - from;
            // Pairs compare the priority first: priority 1 at distance 10, ranked (1, 100), beats
            // priority 2 at distance 2, ranked (2, 4). On a tie the piece found first stays.
            const std::pair rank{garbage->garbageData->m_priority, glm::dot(offset, offset)};
            if (best && rank >= bestRank) continue;
            best = garbage.get();
            bestRank = rank;
        }
    }
    return best;
}

Garbage* GarbageManager::AssignGarbageToCleaner(Cleaner& cleaner, Garbage* target) {
    if (!target) return nullptr;
    // Has to be read before AssignCleaner, after which the list may no longer be empty.
    const bool wasUntaken = target->cleanerList.empty();
    target->AssignCleaner(cleaner);
    cleaner.AssignGarbage(*target);
    if (target->IsIn(StateType::GarbageCandidate)) {
        target->fsm.PerformTransition(TransitionType::GarbageToTarget);
        CandidateToTarget(target->areaName, target->index);
    } else if (target->IsIn(StateType::CutWait) && wasUntaken) {
        // A felled tree that nobody holds gets the full waiting time again when its first new
        // cleaner arrives. Later helpers do not extend it.
        static_cast<Cut*>(target)->waitTime = Cut::kWaitForCarriers;
        CandidateToTarget(target->areaName, target->index);
    }
    return target;
}

// Hands ownership to the targets. A piece that is already there is accepted silently, as with a
// felled tree that never went back to the candidates; an index found in neither list is logged.
void GarbageManager::CandidateToTarget(std::string_view areaName, int index) {
    const auto area = garbagesAreas.find(areaName);
    if (Owned<Garbage> taken = area != garbagesAreas.end() ? TakeOut(area->second.candidates, index) : nullptr) {
        targetGarbages.push_back(std::move(taken));
    } else if (!PieceAt(targetGarbages, index)) {
        log::Error("error, candidate has no such garbage id:{}", index);
    }
}

void GarbageManager::ResetGarbage(Garbage& garbage) {
    // A piece that is not a target is left untouched. Moving the owner does not move the piece, so
    // references to it stay valid.
    Owned<Garbage> taken = TakeOut(targetGarbages, garbage.index);
    if (!taken) return;
    taken->ForgetCleaners();
    AddCandidate(std::move(taken));
}

void GarbageManager::TargetToDestroy(int index) {
    Garbage* garbage = PieceAt(targetGarbages, index);
    if (!garbage) return;
    // The best bonus counts, not the sum: cleaners with 1.2 and 1.5 give 1.5. It never falls below
    // 1, even without cleaners.
    float ratio = 1;
    for (const Handle<Cleaner>& cleaner : garbage->cleanerList) {
        if (cleaner) ratio = std::max(ratio, cleaner->cleanerBean->m_coinExtraGot);
    }
    // Sent while the list still owns the piece, so that listeners can read it.
    EventDispatcher::Instance().DispatchEvent(EventID::OnGarbageDestroy, {garbage, ratio});

    // Looked up again by index, since a listener may have taken the piece out by now. In that case
    // nothing more is done.
    const Owned<Garbage> collected = TakeOut(targetGarbages, index);
    if (collected && !collected->StaysInScene() && collected->obj) collected->obj->Destroy();
}

void GarbageManager::onGarbageDestroy(std::string_view /*evtId*/, const Payload& paras) {
    // The order has to match the event sent by TargetToDestroy: the piece first, then the ratio.
    const auto* garbage = paras[0].AsObject<Garbage>();
    Player* truck = street::FindTruck();
    if (!garbage || !garbage->GoesToTruck() || !truck) return;
    street::PlayEffect("effect_qjgxiaoshi", street::OrTruck(truck->garbageDropTran()), {0, 0, -3}, 25);
    // Pieces can arrive in quick succession, so the running tweens are stopped first and two
    // pulses do not fight over the scale. Each pulse ends at 1.
    tween::KillAll(*truck->obj);
    tween::Scale(*truck->obj, {.from = Vec3{1.1f}, .to = Vec3{1}, .seconds = 0.2f, .ease = Ease::OutBack});
}

GarbageEditorSetting* GarbageManager::GetGarbageArea(std::string_view name) const {
    const auto area = garbagesAreas.find(name);
    // Null means either an unknown area or one without a live setting; callers have to expect
    // both.
    return area == garbagesAreas.end() ? nullptr : area->second.setting.Get();
}

// The span looks into the area's own list and must not be kept across a call that adds or removes
// candidates. An unknown area gives an empty span, and no entry is created for it.
std::span<const Owned<Garbage>> GarbageManager::CandidatesOf(std::string_view areaName) const {
    const auto area = garbagesAreas.find(areaName);
    if (area == garbagesAreas.end()) return {};
    return area->second.candidates;
}

std::vector<Garbage*> GarbageManager::GetCandidateGarbages(std::string_view areaName) const {
    std::vector<Garbage*> pieces;
    for (const Owned<Garbage>& garbage : CandidatesOf(areaName)) pieces.push_back(garbage.get());
    return pieces;
}

Garbage* GarbageManager::GetCandidateGarbages(std::string_view areaName, int index) const {
    const auto area = garbagesAreas.find(areaName);
    return area == garbagesAreas.end() ? nullptr : PieceAt(area->second.candidates, index);
}

std::vector<Garbage*> GarbageManager::GetCandidateGarbages() const {
    std::vector<Garbage*> pieces;
    for (const auto& [name, area] : garbagesAreas) {
        for (const Owned<Garbage>& garbage : area.candidates) pieces.push_back(garbage.get());
    }
    return pieces;
}

std::vector<Garbage*> GarbageManager::GetTargetGarbages() const {
    std::vector<Garbage*> pieces;
    for (const Owned<Garbage>& garbage : targetGarbages) pieces.push_back(garbage.get());
    return pieces;
}

int GarbageManager::CandidateCount(std::string_view areaName) const {
    return static_cast<int>(CandidatesOf(areaName).size());
}

bool GarbageManager::HasTargetFrom(std::string_view areaName) const {
    return std::ranges::any_of(targetGarbages,
                               [&](const Owned<Garbage>& piece) { return piece->areaName == areaName; });
}

void GarbageManager::GetGarbageProgress(std::string_view areaName, int& totalGarbageNumber,
                                        int& restGarbageNumber) const {
    const GarbageEditorSetting* area = GetGarbageArea(areaName);
    // An area without a setting reports a total of 0.
    totalGarbageNumber = area ? area->garbageCount : 0;
    restGarbageNumber = CandidateCount(areaName) + TargetCount();
}

// Applies the given ending to each registered piece and then empties the register. The candidates
// are walked through a copied list but the targets directly, so the ending must not change
// targetGarbages.
void GarbageManager::Forget(void (Garbage::*end)()) {
    for (Garbage* garbage : GetCandidateGarbages()) (garbage->*end)();
    for (const Owned<Garbage>& garbage : targetGarbages) (*garbage.*end)();
    for (auto& [name, area] : garbagesAreas) {
        // A refill still waiting would otherwise wake up later and register pieces in the emptied
        // register.
        if (area.setting) StopAllRoutines(*area.setting);
    }
    targetGarbages.clear();
    garbagesAreas.clear();
    registeredCount = 0;
}

void GarbageManager::Clear() {
    Forget(&Garbage::Destroy);
}

void GarbageManager::CollecteAllGarbageAndFinish() {
    // Differs from Clear in the ending used for the pieces. The cleaners are cleared after that
    // and the event goes out last, so its listeners find the register empty.
    Forget(&Garbage::Abandon);
    CleanerManager::Instance().Clear();
    EventDispatcher::Instance().DispatchEvent(EventID::OnCurCityCollectGarbageFinished);
}

}  // namespace kerbside
