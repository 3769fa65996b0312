#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Beans.h"
#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"

namespace kerbside {

class Camera;
class CameraFollow;
class FixBuild;
class FixDecoration;
class Player;
class RoadPath;

/// The game controller: starts the game, builds the current city, steps its truck, ends it and moves on to another.
/// It also aims the camera and is the building sites' way into the city model and the saved game.
class GameCenter final : public SingletonComponent<GameCenter> {
public:
    /// One city as the world map sees it.
    struct SmallCityInfo {
        const t_cityBean* cityData = nullptr;
        int cityId = 0;
        int bigCityId = 0;
        bool isUnLock = false;  // The city counts as finished.
    };

    GameCenter();
    ~GameCenter() override;

    // The current city. These are empty between one city's teardown and the next one's load.

    Handle<GameObject> cityScene;
    Handle<Player> player;
    int curCityTotalGarbageCount = 0;
    /// From the end of a city until the next one starts: nothing in the city is stepped.
    bool IsGameFinished = false;
    /// A bought building is on show: cleaners get no new work.
    bool duringBuidFinishShow = false;

    Handle<Camera> mainCamera, UICamera;

    // Starting and leaving cities

    /// Loads the saved game and its city. Once a run.
    void StartGame();
    /// Builds the current city, all in this frame.
    void loadGame();
    void NextCity();
    void JumpCity(int cityId, bool isSave);
    /// Enters a world at its city in progress. A world without cities is refused.
    void ChangeBigCity(int bigCityId);
    /// Leaves the city without loading another.
    void JumpToGarbageDeal(int dealType);
    /// Starts the current world over and goes to the first city of all.
    void ReGame();
    /// Starts the current world over. Coins, levels and diamonds stay.
    void ClearAllGameDataWithoutSpecialData();
    void ClearAllGameData() { ClearAllGameDataWithoutSpecialData(); }
    /// A world's cities, from its first to its last.
    std::vector<SmallCityInfo> GetCityInfoForBig(int bigCityId) const;

    /// Holds the truck or lets it go. A truck that stands for a reason of its own goes on standing.
    void SetCarState(bool isStop);

    // Building sites

    /// The building becomes owned and rises; then its site is released and `AnimationEed` runs.
    void TriggerBuildFinished(const std::string& buildName, Action AnimationEed);
    void TriggerBuildDemolitionFinished(const std::string& buildName, const Action& AnimationEed = {});
    bool CheckBuildDemolition(std::string_view buildName) const;
    GameObject* TriggerBuildDemolitionFind(std::string_view buildName) const;
    GameObject* TriggerBuildFixFind(std::string_view buildName) const;
    FixBuild* GetBuildForFix(std::string_view buildName) const;
    FixDecoration* GetBuildForDecoration(std::string_view buildName) const;
    /// Shows the preview of the building at the truck's site, and returns it.
    GameObject* ShowBuildingYuLan();
    void ShowBuildingWindowTip(const std::string& buildingName, Action onConfirm, const Action& onCancel);

    // Decorations of the site at which the truck stands

    void SetDecoration(const std::string& decName, const std::string& partName);
    /// A preview: nothing is saved.
    void ShowDecoration(std::string_view decName, std::string_view partName);
    void HideDecoration(std::string_view decName);
    void HideAllDecoration();

    // Camera modes. `isIndependentUpdate` glides on real time; a glide with nowhere to go calls back at once.

    GameObject* GetCameraPosition(std::string_view cameraPositionName) const;
    /// Glides back to the truck and follows it.
    void SwitchCameraToNormal(bool isIndependentUpdate, float time, Action callBack = {});
    /// After the delay, glides to the repair site's viewpoint. Away from a site it does nothing.
    void SwitchCameraToDIY(float timeDelay);
    void SwitchCameraToSide();
    void SwitchCameraToBuildingFinish();
    void SwitchCameraToAround(GameObject* targetFollow);
    void SwitchCameraToStart(bool isIndependentUpdate, float time, Action callBack = {});
    void SwitchCameraToLookCar(bool isIndependentUpdate, float time, Action callBack = {});
    void SwitchCameraToFullView(bool isIndependentUpdate, float time, Action callBack = {});
    void SwitchCameraToFinish(const Action& onComplete);

private:
    void OnFrame() override;
    void OnAppFocus(bool hasFocus);
    void onCurCityCollectGarbageFinished();
    void CommonData_onCarIdChanged(int carId);

    bool loadBattleScene();
    void loadRoadPath();
    bool loadCar();
    void loadCamera();
    void RestoreRepairSites();
    void RestoreDecorations();
    void TearDownCity();
    void ShowLoadingScreen();

    /// The object "DIY_Building/<buildName><suffix>" of the city.
    GameObject* FindSiteObject(std::string_view buildName, std::string_view suffix = {}) const;
    void HideSiteTrigger(std::string_view buildName) const;
    FixDecoration* TargetDecoration() const;
    Routine GlideToSiteAfter(float seconds);

    Owned<Player> ownedPlayer;
    Handle<RoadPath> road;
    Handle<GameObject> cameraNormalTrans, cameraLookTrans;
    Handle<CameraFollow> cf;
    bool flag = false;  // The application's handlers are registered.
};

}  // namespace kerbside
