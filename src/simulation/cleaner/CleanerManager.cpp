/*
 * Makes the city's cleaners, keeps them in one list and drives them. An id selects both a table
 * row and a C++ class; genCleaner joins the two with a loaded model, and the Produce methods call
 * it at once or through repeating timers. Each busy physics step first works out the crew speed
 * and the tap, then updates the cleaners, which read both back from here. Waking goes through the
 * cleaner's current state object, and Clear empties the list before it cancels the timers.
 */
#include "simulation/cleaner/CleanerManager.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/Kinds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "framework/resources/ResHelper.h"
#include "framework/util/PhysicsExt.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/RestStates.h"
#include "sites/repair/PlayerFixState.h"

namespace kerbside {
namespace {

using Kind = Cleaner::Kind;

constexpr float kProductionInterval = 0.1f;
// At one every 0.1 seconds, all thirty take about 3 seconds.
constexpr int kTempCleanerCount = 30;

using Maker = Owned<Cleaner> (*)(GameObject& model, int power, int id);

// Gives every kind the same signature, so that MakerFor can return a plain function pointer.
template <class T>
Owned<Cleaner> Make(GameObject& model, int power, int id) {
    return Entity::Create<T>(model, power, id);
}

// Ids 1 to 99 are skins of the normal cleaner. An id in a gap, such as 150, gives null, which
// genCleaner reports as unsupported.
Maker MakerFor(int id) {
    switch (id) {
    case TempCleaner::kId: return Make<TempCleaner>;
    case PowerCleaner::kId: return Make<PowerCleaner>;
    case MagicCleaner::kId: return Make<MagicCleaner>;
    case GoldCleaner::kId: return Make<GoldCleaner>;
    default: return id >= NormalCleaner::kFirstId && id <= NormalCleaner::kLastId ? Make<NormalCleaner> : nullptr;
    }
}

// Returns the earliest made match. The pointer is only borrowed, as the list keeps ownership.
template <class Test>
Cleaner* FindCleaner(const std::vector<Owned<Cleaner>>& cleaners, Test test) {
    const auto found = std::ranges::find_if(cleaners, [&](const Owned<Cleaner>& cleaner) { return test(*cleaner); });
    return found == cleaners.end() ? nullptr : found->get();
}

/// Ends a cleaner's wait for a seat or its sleep. False if there was neither to end.
bool Wake(Cleaner& cleaner) {
    FSMState* state = cleaner.fsm.CurState();
    // A sleeper's own answer is passed on, whereas leaving the queue below always counts as woken.
    if (auto* asleep = dynamic_cast<CleanerRestState*>(state)) return asleep->EndRest();
    auto* queuing = dynamic_cast<CleanerRestLineState*>(state);
    if (queuing) queuing->EndLine();
    return queuing != nullptr;
}

void GiveWakeUpSpeed(Cleaner& cleaner) {
    if (auto* normal = dynamic_cast<NormalCleaner*>(&cleaner)) normal->AddRestSpeedBuffer();
}

}  // namespace

// Defined here and not in the header, where Cleaner is only declared, because the list of owned
// cleaners needs the complete type.
CleanerManager::CleanerManager() = default;
CleanerManager::~CleanerManager() = default;

void CleanerManager::OnCreated() {
    GameData::Instance().onCleanerLvChanged.Add(this, &CleanerManager::AddNormalCleaner);
    GameData::Instance().OnWonBuildingsChanged.Add(this, &CleanerManager::OnBuildIngEnded);
}

void CleanerManager::OnDestroyed() {
    allCleaner.clear();
}

void CleanerManager::OnPhysicsStep() {
    if (allCleaner.empty() || !street::IsBusy()) return;
    const t_speedBean* speedRow = street::SpeedRow();
    // This and the tap are set before the loop, since NormalCleaner::UpdateSpeed reads them during
    // it; set afterwards, they would lag one step behind. Without a speed row the crew speed is 0.
    crewSpeed = speedRow ? speedRow->m_cleanerSpeed * BufferData::GetBuildBufferMultySpeed() : 0;
    isFieldTapped = Input::PointerPressed() && !IsPointerOverInterface(Input::PointerPosition());
    // By position: a step may add cleaners, or clear them all.
    for (size_t i = 0; i < allCleaner.size(); ++i) allCleaner[i]->Update(Time::Delta());
}

void CleanerManager::OnLateFrame() {
    // What cleaners hold on to moves every frame, and not only at physics steps.
    for (const Owned<Cleaner>& cleaner : allCleaner) cleaner->FollowHeldPoint();
}

void CleanerManager::OnBuildIngEnded(const std::string& buildingName) {
    const t_buildingBean* building = BeanManager::Instance().GetBuildingBean(buildingName);
    if (building && building->m_bufferType == kBonusCleaners) AddNormalCleaner();
}

void CleanerManager::AddNormalCleaner() {
    // A saved skin that no row describes (an older table, a damaged file) is worn as the first, so that the city
    // still gets its cleaners.
    constexpr int kFirstSkin = 1;
    int skin = street::Account().NormalCleanerId();
    // Having a row is not enough: genCleaner picks the class by id, so a special id could produce
    // another kind of cleaner.
    if (skin >= TableKinds::kFirstSpecialCleanerId || !BeanManager::Instance().GetCleanerBean(skin)) {
        log::Error("There is no cleaner skin {}; wearing the first", skin);
        skin = kFirstSkin;
    }
    genCleaner(skin);
}

Cleaner* CleanerManager::genCleaner(int cleanerId) {
    // The Cleaner constructor requires a truck and a row, so both are checked first. Doing it
    // before the model is loaded also leaves no stray model behind on failure.
    if (!street::FindTruck()) return nullptr;
    const t_cleanerBean* row = BeanManager::Instance().GetCleanerBean(cleanerId);
    const Maker make = MakerFor(cleanerId);
    if (!row || !make) {
        log::Error("cleaner id {} not support", cleanerId);
        return nullptr;
    }
    GameObject* model = ResHelper::Instance().LoadModel(row->m_modelPath);
    if (!model) return nullptr;
    // The id has to stay behind the last comma, because ChangeCloth cuts the name there. The index
    // is the list's size before this cleaner joins it, so the first one gets 0.
    model->SetName(
        fmt::format("{}&index={},power={},id={}", model->Name(), allCleaner.size(), row->m_power, cleanerId));
    return allCleaner.emplace_back(make(*model, row->m_power, cleanerId)).get();
}

void CleanerManager::ProduceTempCleaner() {
    // The result is true even when genCleaner returns null, so a failed attempt is not reported to
    // the timer.
    const auto makeOne = [this] {
        if (Cleaner* cleaner = genCleaner(TempCleaner::kId)) cleaner->SetTempCleanerAnchorPos(0);
        return true;
    };
    produceTempCleanerTimer = TimerTween::RepeatCount(kProductionInterval, kTempCleanerCount, {this, makeOne})->Start();
}

void CleanerManager::ProducePowerCleaner() {
    if (Cleaner* cleaner = genCleaner(PowerCleaner::kId)) cleaner->SetPowerCleanerAnchorPos();
}

void CleanerManager::ProduceMagicCleaner() {
    if (Cleaner* cleaner = genCleaner(MagicCleaner::kId)) cleaner->SetMagicCleanerAnchorPos();
}

void CleanerManager::ProduceNormalCleaner() {
    // A level of 4 with 2 extra from buildings makes 6 cleaners in about 0.6 seconds. The skin is
    // read anew for each one, so a change halfway through applies to the rest.
    const int count =
        SaturatingAdd(GameData::Instance().CurrentWorld().CleanerLv(), BufferData::GetBuildBufferAddNormalCleaner());
    if (count <= 0) return;
    const auto makeOne = [this] {
        AddNormalCleaner();
        return true;
    };
    produceNormalCleanerTimer = TimerTween::RepeatCount(kProductionInterval, count, {this, makeOne})->Start();
}

void CleanerManager::ProduceGoldCleaner() {
    // Repeated calls keep a single gold cleaner. The power and magic versions have no such check
    // and add another each time.
    if (GetGoldCleaner()) return;
    if (Cleaner* cleaner = genCleaner(GoldCleaner::kId)) cleaner->SetGoldCleanerAnchorPos();
}

Cleaner* CleanerManager::GetGoldCleaner() const {
    return FindCleaner(allCleaner, [](const Cleaner& cleaner) { return cleaner.Is(Kind::Gold); });
}

Cleaner* CleanerManager::GetSleepingCharacter() const {
    // By the state itself, so that the tutorial finds a cleaner who is just lying down.
    return FindCleaner(allCleaner,
                       [](const Cleaner& cleaner) { return cleaner.fsm.CurState()->Type() == StateType::CleanerRest; });
}

int CleanerManager::GetWorkTempCleanersNumber() const {
    return static_cast<int>(std::ranges::count_if(allCleaner, [](const Owned<Cleaner>& cleaner) {
        return cleaner->Is(Kind::Temp) && !cleaner->IsIn(StateType::CleanerInit);
    }));
}

// Cleaners that queue for a seat or sleep count as working here, since only the truck and the
// anchor are excluded.
bool CleanerManager::ExistWorkingCleaner() const {
    return FindCleaner(allCleaner, [](const Cleaner& cleaner) {
        return !cleaner.IsIn(StateType::CleanerInit) && !cleaner.IsIn(StateType::CleanerAnchor);
    });
}

void CleanerManager::WakeUpCleaner(Cleaner* cleaner) {
    if (!cleaner) return;
    // Has to be read before Wake, which may change the state. Cleaners that were only queuing get
    // no speed-up here.
    const bool wasAsleep = cleaner->IsIn(StateType::CleanerRest);
    if (Wake(*cleaner) && wasAsleep) GiveWakeUpSpeed(*cleaner);
}

void CleanerManager::WakeUpAllCleaner() {
    for (const Owned<Cleaner>& cleaner : allCleaner) WakeUpCleaner(cleaner.get());
}

void CleanerManager::HandlerForWorkRest(const Ray& ray) {
    for (const physics::RayHit& hit :
         physics::RaycastAll(ray, physics::kUnlimited, MaskOf(LayerConfig::cleanerRayLayer()))) {
        // The collider sits on a child of the model, so it is the child's parent that is compared
        // with each cleaner's object.
        const GameObject* model = hit.collider->Owner().Parent();
        Cleaner* cleaner = FindCleaner(allCleaner, [model](const Cleaner& each) { return each.obj == model; });
        if (!cleaner || !(cleaner->IsIn(StateType::CleanerRestLine) || cleaner->IsIn(StateType::CleanerRest))) continue;
        PlayerFixState* repair = street::Truck().CurrentFixState();
        // Wake stands first in the condition so that it runs even when no repair is under way to
        // count it.
        if (Wake(*cleaner) && repair) ++repair->restUpNumber;
        GiveWakeUpSpeed(*cleaner);
    }
}

void CleanerManager::GuidSpeedUpNormalCleaner() {
    for (const Owned<Cleaner>& cleaner : allCleaner) {
        auto* normal = dynamic_cast<NormalCleaner*>(cleaner.get());
        // Calls the speed-up directly, so neither a touch nor the checks in UpdateSpeed are
        // needed.
        if (normal && normal->IsIn(StateType::CleanerMoveForthToTarget)) normal->AddMouseClickBuffer();
    }
}

void CleanerManager::ChangeCloth(Cleaner& cleaner, int newClothId) {
    const t_cleanerBean* row = BeanManager::Instance().GetCleanerBean(newClothId);
    GameObject* model = row ? ResHelper::Instance().LoadModel(row->m_modelPath) : nullptr;
    // If the row or the model is missing, the cleaner keeps its old look and nothing has changed
    // yet.
    if (!model) return;
    GameObject& old = *cleaner.obj;
    // Replaces only the part after the last comma: "a&index=3,power=2,id=7" with skin 9 becomes
    // "a&index=3,power=2,id=9". The cleaner's own `id` and `power` stay as they were.
    model->SetName(fmt::format("{},id={}", old.Name().substr(0, old.Name().rfind(',')), newClothId));
    cleaner.cleanerBean = row;
    cleaner.SetCleanerBase(*model);
    // `old` was taken before SetCleanerBase put the new model in place, so this destroys the right
    // one.
    old.Destroy();
}

void CleanerManager::Clear() {
    while (!allCleaner.empty()) {
        // Taken off the list before Destroy, so that code running during it no longer finds this
        // cleaner there. The local owner keeps the object alive until the call is over.
        const Owned<Cleaner> last = std::move(allCleaner.back());
        allCleaner.pop_back();
        last->Destroy();
    }
    TimerTween::Cancel(produceNormalCleanerTimer);
    TimerTween::Cancel(produceTempCleanerTimer);
}

}  // namespace kerbside
