// The controller's life: the start, the frame, and the ways out of a city.

#include "game/GameCenter.h"

#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/windows/WindowManager.h"
#include "game/AppManager.h"
#include "game/LoginWindow.h"
#include "game/camera/CameraManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

constexpr int kFirstCityId = 1;

CommonData& Account() {
    return GameData::Instance().commonData;
}

Rows<t_cityBean> CitiesOfWorld(int bigCityId) {
    Rows<t_cityBean> cities = BeanManager::Instance().GetAllCityBean();
    // This thins out a local list of row pointers; the rows themselves stay as they are.
    std::erase_if(cities, [bigCityId](const t_cityBean* city) { return city->m_bigCityId != bigCityId; });
    return cities;
}

/// 0 for a world without cities.
int FirstCityOfWorld(int bigCityId) {
    const Rows<t_cityBean> cities = CitiesOfWorld(bigCityId);
    // The test for an empty list comes first because std::ranges::min has undefined behaviour on
    // an empty range.
    return cities.empty() ? 0 : std::ranges::min(cities, {}, &t_cityBean::m_t_id)->m_t_id;
}

void DeleteCityFiles(int bigCityId) {
    for (const t_cityBean* city : CitiesOfWorld(bigCityId)) Archive::Instance().DeleteCityData(*city);
}

// Keeps the account's city id and curCityData on the same city. The previous record is replaced,
// so a reference into it must not be used after this call. Saving is left to the caller.
void MakeCurrent(int cityId) {
    Account().SetCurCityId(cityId);
    GameData::Instance().curCityData = Archive::Instance().GetCityData(cityId);
}

/// Rewards that are still flying have been paid for, so they belong in the save, and to this world's purse.
void SettleAndSave() {
    // GetWindow also finds a cached window, so flights are settled even if the window is no longer
    // open.
    if (auto* fly = WindowManager::Instance().GetWindow<CurrencyFlyWindow>(WindowNames::CurrencyFlyWindow)) {
        fly->SettleFlights();
    }
    Archive::Instance().Save();
}

void CloseCityWindows() {
    WindowManager& windows = WindowManager::Instance();
    for (const std::string_view name :
         {WindowNames::MainWindow, WindowNames::UIChooseDiyBuildingWindow, WindowNames::UIProgressWindow,
          WindowNames::BuildDemolitionWindow, WindowNames::BuildWindow, WindowNames::BuildingSuccessWindow}) {
        // CloseWindow plays its closing sound even for a window that is not open, hence the check.
        if (windows.IsWindowOpen(name)) windows.CloseWindow(name, true);
    }
}

}  // namespace

// Defaulted here, where Player is a complete type; the header only forward-declares it, and
// ownedPlayer is destroyed with this object.
GameCenter::GameCenter() = default;
GameCenter::~GameCenter() = default;

void GameCenter::StartGame() {
    GameData& data = GameData::Instance();
    // exchange returns the old flag, so the handlers are registered on the first call only. A
    // later call just works out the offline reward and loads the city again.
    if (!std::exchange(flag, true)) {
        AppManager::Instance().RegisterAppFocusAct({this, &GameCenter::OnAppFocus});
        AppManager::Instance().RegisterAppExitAct({this, SettleAndSave});
        EventDispatcher::Instance().AddListener(EventID::OnCurCityCollectGarbageFinished, this,
                                                &GameCenter::onCurCityCollectGarbageFinished);
        data.Init();
        CityBuildRewardManager::Instance().Start();
        // Added after Init, so a car id set while the data loads does not reach this handler and
        // start a jump.
        data.onCarIdChanged.Add(this, &GameCenter::CommonData_onCarIdChanged);
    }
    CityBuildRewardManager::Instance().CalculateOffLineGoldReward();
    loadGame();
}

void GameCenter::OnAppFocus(bool hasFocus) {
    if (hasFocus) {
        // Back in the foreground: the time away has ended, and a crash from here on is no time away.
        Account().SetLastGamesOnDisFocusTime({});
        return Archive::Instance().Save();
    }

    // Set before the save, so that the stored game carries the moment of leaving.
    Account().SetLastGamesOnDisFocusTime(DateTime::Now().ToText());
    SettleAndSave();
    const CityData* city = GameData::Instance().curCityData.get();
    // Losing the focus while an advert is showing is not reported as an exit.
    if (city && !AdSdkManager::Instance().isOnShowAds) {
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Exit,
                                                  {Account().CurCityId(), city->CurrentCityCollectedProgress()});
    }
}

void GameCenter::OnFrame() {
    // Play time runs on the real clock and goes on while the time scale is 0; the truck below is
    // stepped on game time and stands still then.
    if (GameData::Instance().isInit) {
        Account().SetAccumulateGameTime(Account().AccumulateGameTime() + Time::Delta(Clock::Real));
    }
    if (!IsGameFinished && player) player->Update(Time::Delta());
}

// The id is not needed: loadCar reads the chosen truck from the account when the same city is
// built again. The jump saves first, because JumpCity fetches the city's record anew.
void GameCenter::CommonData_onCarIdChanged(int /*carId*/) {
    log::Info("changed car,so we need change scene ");
    JumpCity(Account().CurCityId(), true);
}

void GameCenter::SetCarState(bool isStop) {
    if (!player) return;
    const StateType state = player->fsm.CurStateType();
    if (isStop) {
        player->AddBuffer(BufferID::TemporaryStop);
    } else if (state == StateType::PlayerMove || state == StateType::PlayerInit) {
        // Only a moving or initialising truck is released; in another state TemporaryStop stays on
        // it.
        player->RemoveBuffer(BufferID::TemporaryStop);
    }
}

void GameCenter::onCurCityCollectGarbageFinished() {
    GameData& data = GameData::Instance();
    if (!cityScene || !data.curCityData) return;
    Archive& archive = Archive::Instance();
    CityData& city = *data.curCityData;
    const t_cityBean& row = *city.cityBean();

    // Set before anything else, so that OnFrame no longer steps the truck while the city is being
    // wound up.
    IsGameFinished = true;
    archive.Save();
    CloseCityWindows();
    SetCarState(true);
    EventDispatcher::Instance().DispatchEvent(
        AnalyticsEventID::Finish_Area,
        {row.m_t_id, DateTime::Now().ToText(), Account().CurrentLevel(),
         std::to_string(data.CurrentWorld().CoinCount()), std::to_string(Account().DiamondCount())});

    // The city's file is written first and the account, with the reward, after it. loadGame recognises a game that
    // was cut off between the two, and lets the city end again.
    if (!city.CoinRewardedAfterFinish()) Account().AddDiamonds(row.m_finishReward);
    city.SetCoinRewardedAfterFinish(true);
    city.SetGarbageDealedAfterFinish(true);
    archive.SaveCityData(city);

    // From here on `city` refers to a record that has been replaced; only `row` is still read.
    MakeCurrent(row.m_nextCityId);
    // A next id below the current one means the cities have wrapped round: city 5 leading to 1
    // clears the world, 5 leading to 6 does not. The clearing comes after MakeCurrent because it
    // builds the blank record for the account's current city.
    if (row.m_nextCityId < row.m_t_id) {
        log::Error("Game Over, finished all levels, then clear all data!");
        ClearAllGameDataWithoutSpecialData();
    }
    NextCity();
    // Comes after NextCity, so that one write holds the new city id, the world's proCityId and the
    // diamonds.
    archive.SaveCommonData();
}

// Expects MakeCurrent to have switched to the new city already: it takes the id from the account,
// and it leaves saving to its caller.
void GameCenter::NextCity() {
    GameData::Instance().CurrentWorld().SetProCityId(Account().CurCityId());
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Start_Area,
                                              {Account().CurCityId(), DateTime::Now().ToText()});
    IsGameFinished = false;
    TearDownCity();
    ShowLoadingScreen();
}

// The target is recorded before the save so that the save includes it. The old city is torn down
// before its record is replaced, and IsGameFinished stays true until loadGame clears it.
void GameCenter::JumpCity(int cityId, bool isSave) {
    GameData::Instance().CurrentWorld().SetProCityId(cityId);
    IsGameFinished = true;
    if (isSave) Archive::Instance().Save();
    TearDownCity();
    MakeCurrent(cityId);
    ShowLoadingScreen();
}

void GameCenter::ChangeBigCity(int bigCityId) {
    const int firstCityId = FirstCityOfWorld(bigCityId);
    if (firstCityId == 0) return log::Error("World {} has no cities", bigCityId);

    SettleAndSave();
    // A proCityId of 0 stands for a world with no city in progress, which is then entered at its
    // lowest city id.
    const int inProgress = Account().GetBigCityData(bigCityId).proCityId();
    const int cityId = inProgress != 0 ? inProgress : firstCityId;
    Account().SetCurBigCityId(bigCityId);
    // The world is switched before JumpCity, which writes the city id into CurrentWorld(). The
    // jump need not save, as the old world was saved above, before the switch.
    MakeCurrent(cityId);
    JumpCity(cityId, false);
}

void GameCenter::JumpToGarbageDeal(int /*dealType*/) {
    IsGameFinished = true;
    Archive::Instance().Save();
    TearDownCity();
}

void GameCenter::ReGame() {
    const int oldWorld = Account().CurBigCityId();
    Account().GetBigCityData(oldWorld).SetProCityId(FirstCityOfWorld(oldWorld));
    // Runs while the account still points at the old world, since it clears whichever world is
    // current.
    ClearAllGameDataWithoutSpecialData();

    if (const t_cityBean* first = BeanManager::Instance().GetCityBean(kFirstCityId)) {
        // Coming from another world, this one's finished cities would each end again at once, and pay again.
        if (Archive::Instance().GetCityData(kFirstCityId)->GarbageDealedAfterFinish()) {
            DeleteCityFiles(first->m_bigCityId);
        }
        Account().SetCurBigCityId(first->m_bigCityId);
    }
    // JumpCity saves before it switches cities, so city 1 is made current first; otherwise that
    // save would hold the old city.
    MakeCurrent(kFirstCityId);
    JumpCity(kFirstCityId, true);
}

void GameCenter::ClearAllGameDataWithoutSpecialData() {
    CommonData& account = Account();
    DeleteCityFiles(account.CurBigCityId());
    BigCityData& world = account.GetBigCityData(account.CurBigCityId());
    // Saturating, so the count cannot wrap back to 0, which GetCityInfoForBig reads as a world not
    // yet completed.
    world.SetLoopNumber(SaturatingAdd(world.loopNumber(), 1));
    account.DataSource().OwnBuildings.clear();
    account.DataSource().demolitionBuildings.clear();
    account.SetLastGamesOnDisFocusTime({});
    const bool isInTable = BeanManager::Instance().GetCityBean(account.CurCityId()) != nullptr;
    // A blank record, not one from the archive, so the save below stores the city without
    // progress. A city id without a row gets no record; loadGame checks the row before it uses the
    // record.
    GameData::Instance().curCityData = isInTable ? std::make_unique<CityData>(account.CurCityId()) : nullptr;
    Archive::Instance().Save();
}

void GameCenter::TearDownCity() {
    CloseCityWindows();
    CleanerManager::Instance().Clear();
    GarbageManager::Instance().Clear();
    if (cityScene) cityScene->Destroy();
    if (player) {
        // Taken before the player goes, because obj cannot be reached afterwards. As a handle it
        // can be tested again once the player has been destroyed.
        const Handle<GameObject> model = player->obj;
        player->Destroy();
        ownedPlayer.reset();
        if (model) model->Destroy();
    }
    duringBuidFinishShow = false;
    Time::SetScale(1);  // A pause that the city held would have nothing left to end it.
    CameraManager::Instance().Stop();
}

void GameCenter::ShowLoadingScreen() {
    LoginWindow::ShowThen({this, &GameCenter::loadGame});
}

std::vector<GameCenter::SmallCityInfo> GameCenter::GetCityInfoForBig(int bigCityId) const {
    Rows<t_cityBean> cities = CitiesOfWorld(bigCityId);
    const BigCityData& world = Account().GetBigCityData(bigCityId);
    if (cities.empty()) return {};

    // The last city is the one that leads back to the first.
    const int firstId = std::ranges::min(cities, {}, &t_cityBean::m_nextCityId)->m_nextCityId;
    // The pair puts the closing city last and sorts the others by next id. With 4 to 5, 5 to 6 and
    // 6 to 4, firstId is 4 and the keys are (false, 5), (false, 6) and (true, 4), which gives 4,
    // 5, 6.
    std::ranges::stable_sort(cities, {}, [firstId](const t_cityBean* city) {
        return std::pair(city->m_nextCityId == firstId, city->m_nextCityId);
    });

    std::vector<SmallCityInfo> infos;
    for (const t_cityBean* city : cities) {
        // Once a world has been restarted, its cities all count as finished. On the first loop
        // with proCityId 6, cities 4 and 5 do and 6 does not.
        infos.push_back({city, city->m_t_id, bigCityId, world.loopNumber() != 0 || city->m_t_id < world.proCityId()});
    }
    return infos;
}

}  // namespace kerbside
