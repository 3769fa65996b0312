/*
 * Drives small towns through GameCenter and checks what the account, the save and the scene hold
 * afterwards. The fixture fills the tables with three cities, registers builders as their models
 * and then initialises the data. A test starts the game, runs frames until a window opens or the
 * truck reaches a state, and presses buttons through their handlers. Balances are read both live
 * and as saved, since a reward can reach one and not the other. The last test needs no scene and
 * works on city rows alone.
 */
#include "game/GameCenter.h"

#include <gtest/gtest.h>

#include "data/Archive.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/text/Language.h"
#include "game/camera/CameraManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "game/flow/WindowLayers.h"
#include "services/analytics/AnalyticsEventID.h"
#include "sites/build/BuildWindow.h"
#include "sites/build/Demolition.h"
#include "sites/decoration/ChooserParts.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "sites/repair/FixBuild.h"
#include "sites/truck/FollowPath.h"
#include "sites/truck/Player.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

// The diamonds that each city row of the fixture pays when finished, so two finished cities give
// 60.
constexpr int kFinishReward = 30;

GameObject& AddPoint(GameObject& parent, std::string name, Vec3 position = Vec3{0}) {
    GameObject& point = GameObject::Create(std::move(name), &parent);
    point.SetLocalPosition(position);
    return point;
}

/// A round road with one site, "shop", a quarter of the way along. The site's objects are added to what this returns.
GameObject& AddStreet(GameObject& city) {
    // The second point, (0, 0, 20), is also where the site's trigger stands. Move one and the
    // other must follow, or the truck passes the site by.
    GameObject& road = AddPoint(city, "pathRoot");
    for (const Vec3 point : {Vec3{20, 0, 0}, Vec3{0, 0, 20}, Vec3{-20, 0, 0}, Vec3{0, 0, -20}})
        AddPoint(road, "p", point);
    AddPoint(city, "GarbageRoot");
    GameObject& sites = AddPoint(city, "DIY_Building");
    GameObject& trigger = AddPoint(sites, "shop_trigger", {0, 0, 20});
    trigger.SetLayer(LayerNumber("BuildingTrigger"));
    trigger.AddComponent<BoxCollider>().SetSize(Vec3{3});
    return sites;
}

void BuildBuyTown(GameObject& city) {
    GameObject& sites = AddStreet(city);
    AddPoint(sites, "shop_demolition");
    // Two objects share this name. The one inside the container carries the component, and its
    // path is what the test of a bought site looks up.
    AddPoint(AddPoint(sites, "shop_container"), "shop_demolition").AddComponent<DemolitionBuild>();
}

/// Its site has nothing to hammer or clear, so it waits only for its two decorations.
void BuildRepairTown(GameObject& city) {
    GameObject& site = AddPoint(AddStreet(city), "shop_fix");
    site.AddComponent<FixBuild>().hasBuild = false;
    // The part names match the price rows in the fixture: plain costs nothing, gilded 4 diamonds
    // and marble 6. The order matters as well, since a paid lamp stands before the free one.
    site.AddComponent<FixDecoration>().listDecorationData = {
        {.name = "lamp", .listPart = {&AddPoint(site, "gilded"), &AddPoint(site, "plain")}},
        {.name = "pond", .listPart = {&AddPoint(site, "marble")}}};
}

/// Cities 1 and 2 are a world of repair towns; city 3, a world by itself, is a buy town. There are no cleaners.
class Towns : public testing::Test {
protected:
    Towns() {
        GameDataManager& tables = GameDataManager::Instance();
        // The next ids close each world into a ring: 1 leads to 2 and 2 back to 1, while 3 leads
        // to itself. Finishing city 2 therefore ends a round of world 1.
        for (const auto [id, next, world] : {std::array{1, 2, 1}, {2, 1, 1}, {3, 3, 2}}) {
            tables.t_cityContainer.Add({.m_t_id = id,
                                        .m_modelPath = world == 1 ? "Repair" : "Buy",
                                        .m_defaultCarId = 1,
                                        .m_cityName = "town" + std::to_string(id),
                                        .m_nextCityId = next,
                                        .m_finishReward = kFinishReward,
                                        .m_garbageDIYAreaCount = 1,
                                        .m_bigCityId = world,
                                        .m_DecorationNumber = 2});
        }
        tables.t_carContainer.Add(
            {.m_t_id = 1, .m_modelPath = "Truck", .m_baseMultySpeed = 1, .m_maxSpeed = 50, .m_carDashSpeed = 15});
        tables.t_speedContainer.Add({.m_t_id = 1, .m_carSpeed = 2});
        tables.t_buildingContainer.Add({.m_t_id = 1, .m_name = "shop", .m_price = 5, .m_bufferType = kBonusCoinsOnce});
        // The fraction lets a test see how the bonus is turned into whole coins: 1500.5 is booked
        // as 1500.
        tables.t_buildingBufferContainer.Add({.m_t_id = kBonusCoinsOnce, .m_value = 1500.5f});
        tables.t_decoration_partContainer.Add({.m_t_id = 1, .m_partName = "plain"});
        tables.t_decoration_partContainer.Add({.m_t_id = 2, .m_partName = "gilded", .m_priceType = 1, .m_price = 4});
        tables.t_decoration_partContainer.Add({.m_t_id = 3, .m_partName = "marble", .m_priceType = 1, .m_price = 6});
        Resources::AddModel("Repair", BuildRepairTown);
        Resources::AddModel("Buy", BuildBuyTown);
        Resources::AddModel("Truck", [](GameObject& truck) {
            AddPoint(truck, "ObsTrigger").AddComponent<BoxCollider>();
            AddPoint(truck, "cameraLook");
        });
        AddWindowLayers();
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        // Comes after the rows and models are in place, so nothing is initialised from empty
        // tables. The members declared below are already set, because their initialisers run
        // before the constructor's body.
        data.Init();
    }

    // Counts 60 frames to a second, so the default gives up after 1200. The condition is tested
    // before each frame and once more for the result, so it must be free of side effects and may
    // hold without any frame being run.
    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition condition, int seconds = 20) {
        for (int frames = seconds * 60; frames > 0 && !condition(); --frames) RunFrames(1);
        return condition();
    }
    [[nodiscard]] bool RunUntilOpen(std::string_view window) {
        return RunUntil([&] { return windows.IsWindowOpen(window); });
    }
    // The player is tested first because there may be no truck while a city is being replaced.
    [[nodiscard]] bool RunUntilTruckIs(StateType state) {
        return RunUntil([&] { return game.player && game.player->fsm.CurStateType() == state; });
    }
    // Calls the button's handler directly, whether or not the button could be pressed on screen.
    // Nothing is checked for null, so the window and the control must exist.
    void Click(std::string_view window, std::string_view control) {
        windows.GetWindow(window)->rootObj->FindDescendant(control)->GetComponent<Button>()->onClick();
    }
    // Leaves city 1 unfinished and waits at the site in city 3. A failed ASSERT returns from this
    // helper only, and the calling test goes on.
    void StartInBuyTown() {
        game.StartGame();
        game.ChangeBigCity(2);
        ASSERT_TRUE(RunUntilOpen(WindowNames::BuildDemolitionWindow));
    }
    // Stands in for collecting the garbage and decorating the site. The tests send it after
    // StartGame.
    void FinishCity() { EventDispatcher::Instance().DispatchEvent(EventID::OnCurCityCollectGarbageFinished); }
    // Reads the archive and returns a copy, so a check on it shows what was stored, while account
    // shows the running game.
    static CommonData Saved() { return Archive::Instance().GetCommonData(); }

    LogCapture log;
    GameData& data = GameData::Instance();
    CommonData& account = data.commonData;
    GameCenter& game = GameCenter::Instance();
    WindowManager& windows = WindowManager::Instance();
};

TEST_F(Towns, DecoratingTheLastSiteEndsTheCityAndSavesItsReward) {
    constexpr std::string_view kChooser = WindowNames::UIChooseDiyBuildingWindow;
    account.SetDiamondCount(10);
    game.StartGame();
    auto& chooser = *windows.GetWindow<UIChooseDiyBuildingWindow>(kChooser);
    ASSERT_TRUE(RunUntil([&] { return chooser.viewIsShow; }));
    Click(kChooser, "UseButton");  // The free lamp is selected, though it is listed second.

    ASSERT_TRUE(RunUntil([&] { return chooser.viewIsShow; }));
    Click(kChooser, "UseButton");  // No pond is free, so none is selected.
    EXPECT_TRUE(chooser.viewIsShow);
    EXPECT_EQ(account.DiamondCount(), 10);
    Click(kChooser, "Item1");
    // The marble costs 6, which takes the balance from 10 to 4. The earlier press bought nothing
    // and left the view open.
    Click(kChooser, "UseButton");
    EXPECT_EQ(account.DiamondCount(), 4);

    ASSERT_TRUE(RunUntilOpen(WindowNames::BuildingSuccessWindow));
    Click(WindowNames::BuildingSuccessWindow, "NextBtn");
    ASSERT_TRUE(RunUntilOpen(WindowNames::LoginWindow));
    EXPECT_EQ(Saved().CurCityId(), 2);
    EXPECT_EQ(Saved().DiamondCount(), 4 + kFinishReward);
    EXPECT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    // Checked again once the next city is running, to show that the reward of 30 was not paid a
    // second time: 4 + 30 stays 34.
    EXPECT_EQ(account.DiamondCount(), 4 + kFinishReward);
}

// A world that starts over forgets its cities but not what was bought for their sites.
TEST_F(Towns, AVariantBoughtInAnEarlierRoundOfTheWorldIsUsedForNothing) {
    const auto chooser = [this] {
        return windows.GetWindow<UIChooseDiyBuildingWindow>(WindowNames::UIChooseDiyBuildingWindow);
    };
    const auto select = [&](std::string_view part) {
        // Finds the item by the name of its part, so the test does not depend on the order in
        // which the chooser lists them.
        for (const UIChooseDiyBuildingItem* item :
             chooser()->rootObj->GetComponentsInChildren<UIChooseDiyBuildingItem>()) {
            if (item->dataSource->m_partName == part) item->Owner().GetComponent<Button>()->onClick();
        }
    };
    // The fixture adds no texts, and without these two rows the button's label could not tell a
    // part already owned from a free one.
    for (const auto& [key, text] : {std::pair{LanguageType::USE, "Use"}, {LanguageType::FREE, "Free"}}) {
        GameDataManager::Instance().t_languageContainer.Add({.m_t_id = static_cast<int>(key), .m_EN = text});
    }
    account.SetDiamondCount(10);
    game.StartGame();
    ASSERT_TRUE(RunUntil([&] { return chooser()->viewIsShow; }));
    select("gilded");
    Click(WindowNames::UIChooseDiyBuildingWindow, "UseButton");
    // The gilded lamp costs 4, so 10 becomes 6. This is the purchase that must still count in the
    // next round.
    ASSERT_EQ(account.DiamondCount(), 6);
    for (int city = 1; city <= 2; ++city) {
        FinishCity();
        ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    }
    // Both conditions are needed for the rest to mean anything: the world has begun again, and the
    // city no longer records the lamp as decorated.
    ASSERT_EQ(data.CurrentWorld().loopNumber(), 1);
    ASSERT_TRUE(data.curCityData->dataModel().fixDecorations.empty());
    const int diamonds = account.DiamondCount();

    Object listener;
    int used = 0;
    // Registered after the first purchase, so the count covers the second use alone. The handler
    // holds a reference to the local counter.
    EventDispatcher::Instance().AddListener(AnalyticsEventID::Decorate_Build_Use, &listener, [&used] { ++used; });
    ASSERT_TRUE(RunUntil([&] { return chooser()->viewIsShow; }));
    select("gilded");
    EXPECT_EQ(chooser()->ui_UseText->GetText(), "Use");
    EXPECT_FALSE(chooser()->ui_UseIcon->Owner().IsActiveSelf());
    Click(WindowNames::UIChooseDiyBuildingWindow, "UseButton");
    EXPECT_EQ(account.DiamondCount(), diamonds);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(chooser()->viewIsShow);
    const std::vector<FixDecorationBean>& chosen = data.curCityData->dataModel().fixDecorations;
    ASSERT_EQ(chosen.size(), 1u);
    // The lamp is recorded for this round although nothing was paid. The pond is still
    // undecorated, so the lamp is the sole entry.
    EXPECT_EQ(chosen[0].listDecoration, (std::vector<FixDecorationPartBean>{{"lamp", "gilded"}}));
}

TEST_F(Towns, ACityCutOffBeforeItsRewardWasSavedStillPays) {
    // Sets both marks as if an earlier run had got this far and stopped before the diamonds were
    // stored. The marks alone must not keep the reward from being paid.
    data.curCityData->SetCoinRewardedAfterFinish(true);
    data.curCityData->SetGarbageDealedAfterFinish(true);
    game.StartGame();
    FinishCity();
    EXPECT_EQ(Saved().DiamondCount(), kFinishReward);
}

TEST_F(Towns, FinishingAWorldStartsItOver) {
    game.StartGame();
    // Fills both lists, so finding them empty at the end shows that the new round cleared them.
    account.DataSource().OwnBuildings = account.DataSource().demolitionBuildings = {"shop"};
    for (int city = 1; city <= 2; ++city) {
        FinishCity();
        ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    }
    EXPECT_EQ(Saved().CurCityId(), 1);
    EXPECT_EQ(Saved().DiamondCount(), 2 * kFinishReward);
    EXPECT_EQ(Saved().GetBigCityData(1).loopNumber(), 1);
    EXPECT_TRUE(account.DataSource().OwnBuildings.empty());
    EXPECT_TRUE(account.DataSource().demolitionBuildings.empty());
    // City 2 was paid in the round just ended, so its mark has to be gone for the new one.
    EXPECT_FALSE(Archive::Instance().GetCityData(2)->CoinRewardedAfterFinish());
}

TEST_F(Towns, AnotherWorldPaysNothingForTheLastAndAnEmptyOneIsRefused) {
    StartInBuyTown();
    EXPECT_EQ(account.DiamondCount(), 0);
    // No city row belongs to world 9. The request must leave both the current city and its loaded
    // scene as they were.
    game.ChangeBigCity(9);
    EXPECT_EQ(account.CurCityId(), 3);
    EXPECT_TRUE(game.cityScene);
}

TEST_F(Towns, ACityEnteredUnpaidPaysForTheOneBeforeItOnce) {
    game.StartGame();
    // The first visit to city 2 pays 30 for city 1 and marks it as paid. The second finds the
    // mark, so the balance stays at 30.
    for (int visit = 0; visit < 2; ++visit) {
        game.JumpCity(2, false);
        ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
        EXPECT_EQ(account.DiamondCount(), kFinishReward);
    }
    EXPECT_EQ(Saved().DiamondCount(), kFinishReward);
    EXPECT_TRUE(Archive::Instance().GetCityData(1)->CoinRewardedAfterFinish());
}

TEST_F(Towns, ASaveThatNamesNoCityEndsInTheFirst) {
    game.StartGame();
    game.ChangeBigCity(2);
    // No row has id 77, so the game falls back to city 1 and with it to world 1. World 2 must keep
    // its own place, city 3.
    game.JumpCity(77, true);
    ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    EXPECT_EQ(Saved().CurCityId(), 1);
    EXPECT_EQ(Saved().CurBigCityId(), 1);
    EXPECT_EQ(Saved().GetBigCityData(2).proCityId(), 3);
}

TEST_F(Towns, LosingFocusSavesItsTimeAndTheRewardsInFlight) {
    game.StartGame();
    RunSeconds(2);
    // Puts 8 diamonds in flight. No frame runs between here and the checks, so they cannot have
    // landed, and it is the loss of focus that must store them.
    windows.ShowWindow(WindowNames::CurrencyFlyWindow, false, WindowLayer::Msg)
        ->HandleMessage(CurrencyFlyWindow::kFly, {CurrencyFlyWindow::kDiamonds, Vec3{0}, nullptr, 8});
    Application::Get().SetFocus(false);
    EXPECT_EQ(Saved().LastGamesOnDisFocusTime(), DateTime::Now().ToText());
    EXPECT_EQ(Saved().DiamondCount(), 8);
}

TEST_F(Towns, ReleasingTheTruckDoesNotDriveItOffItsSite) {
    game.StartGame();
    ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerFix));
    game.SetCarState(false);
    // Gives the truck two updates in which it could wrongly set off; its speed must still be 0.
    RunFrames(2);
    EXPECT_EQ(game.player->followPath()->speed, 0);
}

// The chosen truck drives the city, and the city's own stands in for a truck that the table no longer holds.
TEST_F(Towns, ATruckHasTheChosenTrucksModelAndSpeedsAndTheSpeedUpsThatAreRunning) {
    GameDataManager::Instance().t_carContainer.Add(
        {.m_t_id = 2, .m_modelPath = "Van", .m_baseMultySpeed = 1, .m_maxSpeed = 50, .m_carDashSpeed = 40});
    Resources::AddModel("Van", [](GameObject& van) {
        AddPoint(van, "ObsTrigger").AddComponent<BoxCollider>();
        AddPoint(van, "cameraLook");
        // Found in this model and not in the other, so it tells which one was loaded.
        AddPoint(van, "sliding door");
    });
    const struct {
        int chosen;
        bool isVan;
        float dash;  // The speeds of a truck without a row are the first truck's.
    } cases[] = {{2, true, 40}, {9, false, 15}};
    // Set once before the start; the truck built for each case below must pick the boost up from
    // the account.
    account.SetShopThreeTimesSpeedLeftTime(100);
    game.StartGame();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.chosen);
        account.DataSource().carId = each.chosen;
        // Jumping to the current city builds the truck anew, which is when the chosen id is read.
        // Id 9 has no row, so the city's default truck 1 comes with its dash speed of 15.
        game.JumpCity(account.CurCityId(), false);
        ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
        RunFrames(1);
        EXPECT_EQ(game.player->obj->Find("sliding door") != nullptr, each.isVan);
        EXPECT_TRUE(game.player->GetBuffer(BufferID::ShopThreeTimesSpeed));
        EXPECT_FALSE(game.player->GetBuffer(BufferID::ShopDoubleSpeed));
        EXPECT_EQ(game.player->followPath()->speed, each.dash);  // Nothing to collect, so it dashes.
    }
}

TEST_F(Towns, ANewTruckTakesTheAdvertBoostOnlyWithMoreThanASecondLeft) {
    account.SetADSpeedingLeftTime(0.5);
    game.StartGame();
    ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    EXPECT_FALSE(game.player->GetBuffer(BufferID::ADSpeedUp));
    // The event gives the boost to the truck already on the road, although the test leaves the
    // remaining time as it was.
    EventDispatcher::Instance().DispatchEvent(EventID::OnADSpeedingUpTrigger);
    EXPECT_TRUE(game.player->GetBuffer(BufferID::ADSpeedUp));
}

TEST_F(Towns, GlidesWithNowhereToGoCallBackAtOnceAndTheSiteViewWaitsForASite) {
    CameraManager& camera = CameraManager::Instance();
    game.StartGame();
    ASSERT_TRUE(RunUntil([&] { return camera.isControl; }));
    const Handle<GameObject> truckView = camera.targetFollow;
    ASSERT_TRUE(truckView);

    game.SwitchCameraToDIY(0.2f);  // On the road, far from the site.
    // Longer than the 0.2 second glide, so a camera that had wrongly set off would have arrived by
    // now.
    RunSeconds(0.5);
    EXPECT_EQ(camera.targetFollow, truckView);
    EXPECT_TRUE(camera.isControl);
    EXPECT_FALSE(camera.isDIY);

    // The town has no viewpoints.
    int arrivals = 0;
    const Action arrive{&camera, [&] { ++arrivals; }};
    game.SwitchCameraToStart(false, 1, arrive);
    game.SwitchCameraToLookCar(true, 1, arrive);
    game.SwitchCameraToFullView(false, 1, arrive);
    // No frame has run since the three calls, so each callback must have come before its call
    // returned. A caller waiting for an arrival would otherwise be stuck.
    EXPECT_EQ(arrivals, 3);
}

TEST_F(Towns, ADeclinedBuildingIsOfferedAgainAndBoughtThoughItHasNoModel) {
    StartInBuyTown();
    BuildDemolitionManager::Instance().PlayDemolition(0.5f);
    ASSERT_TRUE(RunUntilOpen(WindowNames::BuildWindow));
    Click(WindowNames::BuildWindow, "CloseBtn");
    ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));

    // The offer returns only after the truck has driven on, so this waits up to 40 seconds instead
    // of the usual 20.
    ASSERT_TRUE(RunUntil([&] { return windows.IsWindowOpen(WindowNames::BuildWindow); }, 40));
    Click(WindowNames::BuildWindow, "WatchAdBtn");
    EXPECT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    EXPECT_EQ(account.DataSource().OwnBuildings, std::vector<std::string>{"shop"});
    // The bonus of 1500.5 loses its fraction, and the price of 5 is not taken when the building is
    // had through the advert button.
    EXPECT_EQ(data.CurrentWorld().CoinCount(), 1500);

    // Loads the city again, to show that a fresh scene also hides what belongs to a site already
    // bought.
    game.JumpCity(3, true);
    ASSERT_TRUE(RunUntilTruckIs(StateType::PlayerMove));
    EXPECT_FALSE(game.cityScene->Find("DIY_Building/shop_container/shop_demolition")->IsActiveSelf());
    EXPECT_FALSE(game.cityScene->Find("DIY_Building/shop_trigger")->IsActiveSelf());
}

TEST_F(Towns, NothingOfABuySiteOutlivesItsCity) {
    // While the window is up, the rubble settles, the plot is waited for, the preview shows, the offer is open.
    for (const double secondsAfterTheHit : {0.0, 1.0, 4.0, 7.0, 9.0}) {
        SCOPED_TRACE(secondsAfterTheHit);
        // Earlier passes may have recorded the shop as knocked down, and then the window that
        // StartInBuyTown waits for would not open.
        account.DataSource().demolitionBuildings.clear();
        StartInBuyTown();
        BuildDemolitionManager::Instance().PlayDemolition(0.5f);
        RunSeconds(secondsAfterTheHit);
        data.curCityData->SetDistanceTravelled(0);
        game.JumpToGarbageDeal(0);
        // Long enough for a delayed step left over from the old city to show itself by opening a
        // window.
        RunSeconds(3);
        EXPECT_FALSE(windows.IsWindowOpen(WindowNames::BuildDemolitionWindow));
        EXPECT_FALSE(windows.IsWindowOpen(WindowNames::BuildWindow));
        EXPECT_FALSE(game.duringBuidFinishShow);
        // A time scale left changed by the old city would carry over and alter the speed of the
        // next one.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(WorldMap, ListsAWorldsCitiesAlongTheirRoadAndKnowsWhichAreFinished) {
    GameDataManager& tables = GameDataManager::Instance();
    // The rows are out of order on purpose: by their next ids 10 leads to 11, 11 to 12 and 12 back
    // to 10. City 4 lies in another world and must not be listed.
    for (const auto [id, next, world] : {std::array{12, 10, 5}, {10, 11, 5}, {4, 4, 6}, {11, 12, 5}}) {
        tables.t_cityContainer.Add({.m_t_id = id, .m_nextCityId = next, .m_bigCityId = world});
    }
    GameData::Instance().Init();
    BigCityData& world = GameData::Instance().commonData.GetBigCityData(5);
    world.SetProCityId(11);

    const struct {
        int loopNumber;
        std::string finished;
    } cases[] = {{0, "10"}, {1, "10 11 12"}};
    for (const auto& each : cases) {
        world.SetLoopNumber(each.loopNumber);
        std::string order, finished;
        for (const GameCenter::SmallCityInfo& city : GameCenter::Instance().GetCityInfoForBig(5)) {
            order += fmt::format("{} ", city.cityId);
            if (city.isUnLock) finished += fmt::format("{} ", city.cityId);
        }
        EXPECT_EQ(order, "10 11 12 ");
        EXPECT_EQ(finished, each.finished + " ");
    }
}

}  // namespace
}  // namespace kerbside
