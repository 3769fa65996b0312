// How the controller builds the current city.

#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/navigation/RoadPath.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/util/StringExt.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "game/Launcher.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraManager.h"
#include "game/currency/CoinPickedManager.h"
#include "game/currency/DiamondPickedManager.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/build/BuildingAnim.h"
#include "sites/build/Demolition.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/FixDecoration.h"
#include "sites/truck/FollowPath.h"
#include "sites/truck/Player.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

namespace {

constexpr float kArrivalGlideSeconds = 1;

// Null if the account's city id has no row. loadGame tests for that once, and the loading steps
// after it dereference the result unchecked, so they must not run without that test.
const t_cityBean* CurrentCityRow() {
    return BeanManager::Instance().GetCityBean(GameData::Instance().commonData.CurCityId());
}

/// The current city is marked as left only if the game was cut off before the account got its reward.
void ReopenInterruptedFinish(CityData& city) {
    if (!city.GarbageDealedAfterFinish()) return;
    city.SetGarbageDealedAfterFinish(false);
    // The reward mark has to go too, or the repeated ending would skip the diamonds.
    city.SetCoinRewardedAfterFinish(false);
}

/// Pays for the world's previous city if that was left unpaid.
void CatchUpFinishReward(const t_cityBean& current) {
    const t_cityBean* previous = BeanManager::Instance().GetCityBean(current.m_t_id - 1);
    // The id before a world's first city may belong to another world or to no row; in both cases
    // nothing is owed here.
    if (!previous || previous->m_bigCityId != current.m_bigCityId) return;

    Archive& archive = Archive::Instance();
    const std::unique_ptr<CityData> city = archive.GetCityData(previous->m_t_id);
    if (city->CoinRewardedAfterFinish()) return;
    city->SetCoinRewardedAfterFinish(true);
    GameData::Instance().commonData.AddDiamonds(previous->m_finishReward);
    // The account is written before the city's mark, so an interruption between the two writes
    // cannot lose the reward.
    archive.SaveCommonData();
    archive.SaveCityData(*city);
}

// Works in step with CloseCityWindows, which destroys these three among others. A window opened
// here but not closed there would outlive the city, and showing it again would log an error.
void OpenCityWindows() {
    WindowManager& windows = WindowManager::Instance();
    windows.ShowWindow(WindowNames::MainWindow, false, WindowLayer::Basic);
    windows.ShowWindow(WindowNames::UIProgressWindow, false, WindowLayer::Hud3D);
    windows.ShowWindow(WindowNames::UIChooseDiyBuildingWindow, false, WindowLayer::Basic);
    DiamondPickedManager::Instance().Init();
    CoinPickedManager::Instance().Init();
}

void ProduceCleaners() {
    CleanerManager& cleaners = CleanerManager::Instance();
    cleaners.ProduceTempCleaner();
    cleaners.ProducePowerCleaner();
    cleaners.ProduceMagicCleaner();
    cleaners.ProduceNormalCleaner();
    cleaners.ProduceGoldCleaner();
}

}  // namespace

// The order matters: the scene comes first, the road is attached to it, and the truck needs the
// road. Garbage is set up before the repair sites, which read its progress, and the camera comes
// after the truck, whose child objects it looks up.
void GameCenter::loadGame() {
    GameData& data = GameData::Instance();
    EventDispatcher& events = EventDispatcher::Instance();
    // A city still stands if StartGame is called again; the other ways here have torn it down
    // already.
    if (cityScene) TearDownCity();
    IsGameFinished = false;
    data.Init();
    const t_cityBean* row = CurrentCityRow();
    // ReGame switches to the first city and comes back to loadGame through the loading screen, so
    // this call must end here.
    if (!row) return ReGame();
    ReopenInterruptedFinish(*data.curCityData);

    events.DispatchEvent(AnalyticsEventID::Load_Start, {SystemUtil::GetDevicelInfo()});
    // Without a scene the later steps would dereference an empty handle; the same goes for the
    // truck below.
    if (!loadBattleScene()) return;
    loadRoadPath();
    if (!loadCar()) return;
    DispatchSound(AudioSourceType::bgm_garbage2);

    log::Info("load game, cur cityID:{}", row->m_t_id);
    curCityTotalGarbageCount = row->m_garbageCount;
    log::Info("total garbageCount:{}", curCityTotalGarbageCount);
    CatchUpFinishReward(*row);

    GarbageManager::Instance().Init(*cityScene);
    RestoreRepairSites();
    RestoreDecorations();
    OpenCityWindows();
    loadCamera();
    ProduceCleaners();
    if (data.commonData.ADSpeedingLeftTime() > 1) events.DispatchEvent(EventID::OnADSpeedingUpTrigger);
    // Begun after loadCamera, which has by then put the camera at its start, where there is one.
    if (GuideManager::CanShowGuide(GuideStepType::FirstLaunchApp)) {
        GuideManager::BeginGuide(GuideStepType::FirstLaunchApp);
    }
    events.DispatchEvent(AnalyticsEventID::Load_Finish, {SystemUtil::GetDevicelInfo()});
}

bool GameCenter::loadBattleScene() {
    constexpr std::string_view kHasLoadedKey = "KqLoadFirstScene";
    CommonData& account = GameData::Instance().commonData;
    // Reports the start of the very first city only; NextCity reports the ones that follow. The
    // key's presence is what counts, not its value.
    if (!Settings::Get().Has(kHasLoadedKey)) {
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Start_Area,
                                                  {account.CurCityId(), DateTime::Now().ToText()});
        Settings::Get().SetInt(kHasLoadedKey, 1);
    }
    // Recorded on loading as well, so that ChangeBigCity can return to this city however it was
    // entered.
    account.GetBigCityData(account.CurBigCityId()).SetProCityId(account.CurCityId());

    cityScene = ResHelper::Instance().LoadModel(CurrentCityRow()->m_modelPath);
    if (!cityScene) return false;
    cityScene->SetPosition(Vec3{0});
    cityScene->SetRotation(kNoRotation);

    for (const std::string& name : account.DataSource().OwnBuildings) {
        HideSiteTrigger(name);
        GameObject* building = FindSiteObject(name);
        // The list belongs to the account, not to the city, so a name may have no object here.
        if (!building) continue;
        building->SetActive(true);
        if (auto* animation = building->GetComponent<BuildingAnimBase>()) animation->StartAnimation(true, {});
    }
    BuildDemolitionManager::Instance().InitBuildDemolition(*cityScene);
    return true;
}

void GameCenter::loadRoadPath() {
    // Made a child of the city scene, so that it belongs to the city that is torn down.
    road = &GameObject::Create("Road", cityScene.Get()).AddComponent<RoadPath>();

    std::vector<Vec3> points;
    if (const GameObject* pathRoot = cityScene->Find("pathRoot")) {
        for (const GameObject* point : pathRoot->Children()) points.push_back(point->Position());
    }
    int start = CurrentCityRow()->m_WayStartIndex;
    // A start equal to the number of points is let through, since rotating by the full length
    // changes nothing. With four points A B C D, 1 gives B C D A, 4 leaves the order as it is, and
    // -1 or 5 falls back to 0.
    if (start < 0 || start > std::ssize(points)) {
        log::Error("error startIndex:{}, we aotomatically change it to 0", start);
        start = 0;
    }
    // The RoadPath component exists even without points, so loadCar still has a road to hand over;
    // it just gets no path.
    if (points.empty()) return;
    std::rotate(points.begin(), points.begin() + start, points.end());
    road->SetPath(Road(points));
}

bool GameCenter::loadCar() {
    // The truck chosen in the skins window, or the city's own while the chosen one has no row.
    const BeanManager& beans = BeanManager::Instance();
    const int chosen = GameData::Instance().commonData.CarId();
    const int carId = beans.GetCarBean(chosen) ? chosen : CurrentCityRow()->m_defaultCarId;
    const t_carBean* car = beans.GetCarBean(carId);
    GameObject* model = car ? ResHelper::Instance().LoadModel(car->m_modelPath) : nullptr;
    if (!model) {
        log::Error("The city's truck, {}, cannot be loaded", carId);
        return false;
    }
    // ownedPlayer keeps the truck alive, and `player` is the handle through which others reach it.
    // TearDownCity destroys the model separately.
    ownedPlayer = Entity::Create<Player>(*model);
    player = ownedPlayer.get();
    const double distance = GameData::Instance().curCityData->DistanceTravelled();
    // The saved distance puts the truck back where it was on the road, which loadRoadPath must
    // have made by now.
    model->GetOrAddComponent<FollowPath>().Init(road.Get(), static_cast<float>(distance));
    return true;
}

void GameCenter::RestoreRepairSites() {
    const GameData& data = GameData::Instance();
    for (const std::string& name : data.curCityData->dataModel().fixBuildings) {
        FixBuild* site = GetBuildForFix(name);
        if (!site) continue;
        site->ChangeState(1, false);
        site->workPro = 0;

        // Frames follow a piece's announcement, which comes while it still counts as left.
        int total = 0, remaining = 0;
        GarbageManager::Instance().GetGarbageProgress(name, total, remaining);
        // With 10 pieces of which 7 are left, the last frame shown was 10 - 7 - 1 = 2. With
        // nothing collected the result would be -1, so no frame is shown.
        if (remaining < total) site->ShowFrame(total - remaining - 1);

        // The garbage is checked for this site, but the decorations without a site name, so a site
        // is shown as complete only once both hold.
        if (data.IsDIYGarbageAllCollected(name) && data.IsDIYDecorationAllSet()) {
            HideSiteTrigger(name);
            site->ShowComplete(true);
        }
    }
}

void GameCenter::RestoreDecorations() {
    for (const FixDecorationBean& site : GameData::Instance().curCityData->dataModel().fixDecorations) {
        FixDecoration* holder = GetBuildForDecoration(site.areaName);
        // A saved area that this city does not have is skipped, and the remaining ones are still
        // restored.
        if (!holder) continue;
        for (const FixDecorationPartBean& part : site.listDecoration) {
            holder->ShowDecorationPart(part.decorationName, part.partName);
            holder->SetDecorationPartForDecorationData(part.decorationName);
        }
    }
}

void GameCenter::loadCamera() {
    cameraNormalTrans = player->obj->Find("cameraFollow");
    cameraLookTrans = player->obj->Find("cameraLook");

    const GameObject* rig = CameraManager::Instance().cameraControl();
    cf = rig ? rig->GetComponentInChildren<CameraFollow>() : nullptr;
    if (cf) {
        if (const GameObject* start = GetCameraPosition("Start")) {
            const Vec3 place = start->Position();
            log::Info("初始化摄像头位置：({}, {}, {})", place.x, place.y, place.z);
            // The camera is placed before the follower's Init. Without a "Start" position it stays
            // where it was.
            cf->Owner().SetPosition(place);
            cf->Owner().SetRotation(start->Rotation());
        }
        cf->Init();
        mainCamera = cf->Owner().GetComponent<Camera>();
    }
    if (const Launcher* launcher = Launcher::Instance()) UICamera = launcher->Owner().Find<Camera>("UICamera");

    // On the first launch the tutorial's tour brings the camera to the truck.
    if (GuideManager::CanShowGuide(GuideStepType::FirstLaunchApp) && GuideManager::OnGuideBegin().Count() > 0) return;
    // Game time stands still during the arrival, so the glide has to run on real time, hence the
    // `true` passed below; on game time it would never end.
    Time::SetScale(0);
    SetCarState(true);
    // The callback undoes both holds. A glide with nowhere to go calls back at once, so the city
    // is not left frozen in that case either.
    SwitchCameraToNormal(true, kArrivalGlideSeconds, {this, [this] {
                                                          SetCarState(false);
                                                          Time::SetScale(1);
                                                      }});
}

}  // namespace kerbside
