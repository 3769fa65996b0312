#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventManager.h"
#include "framework/windows/WindowManager.h"
#include "game/CityScreen.h"
#include "game/GameCenter.h"
#include "minigames/slots/SlotData.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "sites/truck/Player.h"
#include "windows/main/MainWindow.h"
#include "windows/skins/SkinWindow.h"

namespace kerbside {
namespace {

using playtest::IsShown;

CommonData& Account() {
    return GameData::Instance().commonData;
}

/// From the left column, as a player would.
void OpenSkins(playtest::Session& game) {
    UnfoldLeftColumn(game);
    game.Run("tap MainWindow/LeftItemsArea/ClothBtn\nwait 1.2");
    ASSERT_TRUE(WindowManager::Instance().IsWindowOpen("SkinWindow"));
}

/// The skin rows that the normal cleaners in the city wear; empty while there are none.
std::vector<int> WornByNormalCleaners() {
    std::vector<int> worn;
    for (const auto& cleaner : CleanerManager::Instance().allCleaner) {
        if (cleaner->Is(Cleaner::Kind::Normal)) worn.push_back(cleaner->cleanerBean->m_t_id);
    }
    return worn;
}

bool AllWear(int skin) {
    const std::vector<int> worn = WornByNormalCleaners();
    return !worn.empty() && std::ranges::all_of(worn, [skin](int id) { return id == skin; });
}

std::string IconOfCleaner(int id) {
    return BeanManager::Instance().GetCleanerBean(id)->m_icon;
}

// What the action button offers for a cell, and that only the close button stores a choice worn with USE.
TEST(Skins, AWonSkinIsWornWhenChosenAndTheWindowClosed) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    ASSERT_TRUE(game.WaitUntil([] { return AllWear(1); }, 10));
    Account().UnlockSkin(IconOfCleaner(2));
    OpenSkins(game);
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item1/Using"));

    const struct {
        const char* cell;
        const char* action;
    } cases[] = {{"Item3", "GET"}, {"Item1", "USE"}, {"Item2", "USE"}};  // Locked, the first, won.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cell);
        game.Run(fmt::format("tap SkinWindow/CleanerItemList/{}\nwait .1", each.cell));
        EXPECT_TRUE(IsShown(fmt::format("SkinWindow/CleanerItemList/{}/Select", each.cell)));
        EXPECT_EQ(game.Run("text SkinWindow/GetText"), std::string(each.action) + "\n");
    }
    EXPECT_TRUE(IsShown("SkinWindow/Stage/Models/Cylinder/gardener"));
    EXPECT_FALSE(IsShown("SkinWindow/Stage/Models/Cylinder/rookie"));

    // Back from the trucks, the grid keeps the selection, and "IN USE" stays on what is worn.
    game.Run("tap SkinWindow/CarsBtn\nwait .1");
    EXPECT_FALSE(IsShown("SkinWindow/Stage/Models/Cylinder/gardener"));
    game.Run("tap SkinWindow/ClearBtn\nwait .1");
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item2/Select"));
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item1/Using"));
    EXPECT_FALSE(IsShown("SkinWindow/CleanerItemList/Item2/Using"));

    game.Run("tap SkinWindow/GetBtn\nwait .1");
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item2/Using"));
    EXPECT_FALSE(IsShown("SkinWindow/CleanerItemList/Item1/Using"));
    EXPECT_EQ(Account().NormalCleanerId(), 1);  // Not before closing.

    game.Run("tap SkinWindow/CloseBtn\nwait .1");
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("SkinWindow"));
    EXPECT_EQ(Account().NormalCleanerId(), 2);
    EXPECT_TRUE(game.WaitUntil([] { return AllWear(2); }, 120));
}

TEST(Skins, GetLeavesForTheSlotMachineWithoutWearingAnything) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    Account().UnlockSkin(IconOfCleaner(2));
    const size_t observers = EventManager::Instance().ObserverCount();
    OpenSkins(game);
    game.Run("tap SkinWindow/CleanerItemList/Item2\nwait .1\ntap SkinWindow/GetBtn\nwait .1");
    game.Run("tap SkinWindow/CleanerItemList/Item4\nwait .1\ntap SkinWindow/GetBtn\nwait .1");
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("SkinWindow"));
    EXPECT_TRUE(WindowManager::Instance().IsWindowOpen("SlotsWindow"));
    EXPECT_EQ(Account().NormalCleanerId(), 1);
    WindowManager::Instance().CloseWindow("SlotsWindow", true);
    game.Wait(.1);
    EXPECT_EQ(EventManager::Instance().ObserverCount(), observers);  // The windows and their cells took theirs along.
}

// Pieces that are complete make a skin won when the grid is built.
TEST(Skins, CompletePiecesWinTheSkinInTheGrid) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    const t_cleanerBean& chef = *BeanManager::Instance().GetCleanerBean(4);
    const t_cleanerBean& sailor = *BeanManager::Instance().GetCleanerBean(5);
    auto& pieces = Account().DataSource().slotsPiecesCount;
    pieces[chef.m_icon] = chef.m_fragments;
    pieces[sailor.m_icon] = sailor.m_fragments - 1;
    OpenSkins(game);
    EXPECT_TRUE(Account().IsSkinUnlocked(chef.m_icon));
    EXPECT_FALSE(Account().IsSkinUnlocked(sailor.m_icon));
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item5/Progress"));
    EXPECT_FALSE(IsShown("SkinWindow/CleanerItemList/Item5/Lock"));
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item6/Lock"));  // No pieces yet.
}

// The game is paused under the window, so the stand turns on real time; each move drops what is left of the last
// turn, so it turns by less than the finger's distance, and the way the finger went.
TEST(Skins, DraggingAcrossThePreviewTurnsTheStandWhileTheGameIsPaused) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    OpenSkins(game);
    const GameObject& stand = playtest::ActiveControl("SkinWindow/Stage/Models/Cylinder");
    const Vec2 middle = playtest::CentreOf(playtest::ActiveControl("SkinWindow/DragArea"));
    constexpr float kDistance = 160;
    const struct {
        float direction;
        bool turnsLeft;  // Seen from the front, the stand's yaw falls.
    } cases[] = {{1, true}, {-1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.direction);
        const float before = stand.LocalEulerAngles().y;
        game.Drag(middle - Vec2(each.direction * kDistance / 2, 0), middle + Vec2(each.direction * kDistance / 2, 0),
                  .5);
        game.Wait(.3);
        const float turned = std::remainder(stand.LocalEulerAngles().y - before, 360.0f);
        EXPECT_EQ(turned < 0, each.turnsLeft) << turned;
        EXPECT_GT(std::abs(turned), 5);
        EXPECT_LT(std::abs(turned), kDistance);
    }
    EXPECT_EQ(Time::Scale(), 0);
}

// The pop-up shows the skin won, hands a slot result back to the slot machine and leaves the pause of the window
// beneath it; the daily bonus opens it without a result.
TEST(Skins, TheSkinWonPopUpHandsBackItsResultAndKeepsThePauseBeneath) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    OpenSkins(game);
    GameObject& slotMachine = GameObject::Create("Slot machine");
    const std::string truck = BeanManager::Instance().GetCarBean(2)->m_icon;
    const struct {
        RewardItemType kind;
        std::string icon;
        bool fromSlots;
        float scale;
    } cases[] = {{RewardItemType::ManSkin, IconOfCleaner(40), false, 1},
                 {RewardItemType::CarSkin1, truck, true, 2},
                 {RewardItemType::ManSkin, IconOfCleaner(3), true, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.icon);
        std::vector<int> handedBack;
        Payload data{static_cast<int>(each.kind), each.icon};
        if (each.fromSlots) {
            data.Add(Value::Of(SlotData{.idx = 3}));
            data.Add(Value::Of(
                SlotCallback{&slotMachine, [&](const SlotData& result) { handedBack.push_back(result.idx); }}));
        }
        WindowManager::Instance().ShowWindow("SkinCollectWindow", false, WindowLayer::Hud, {}, data);
        game.Wait(1.2);
        const GameObject& picture = playtest::ActiveControl("SkinCollectWindow/SkinImg");
        EXPECT_NE(picture.GetComponent<Image>()->GetSprite(), nullptr);
        EXPECT_EQ(picture.LocalScale().x, each.scale);
        game.Run("tap SkinCollectWindow/CollectBtn\nwait .1");
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("SkinCollectWindow"));
        EXPECT_EQ(handedBack, each.fromSlots ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_EQ(Time::Scale(), 0);
    }
}

/// Whether the city's truck was made from that model.
bool CityTruckIs(std::string_view modelPath) {
    const Player* truck = GameCenter::Instance().player.Get();
    return truck && truck->obj && truck->obj->Name().starts_with(modelPath.substr(modelPath.rfind('/') + 1));
}

// Closing the window on a new truck reloads the city with it, and the reload's save keeps it for the next start.
TEST(Skins, AChosenTruckDrivesTheReloadedCityAndOutlivesAKill) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    constexpr int kRocket = 5;
    const t_carBean& rocket = *BeanManager::Instance().GetCarBean(kRocket);
    const std::string model = rocket.m_modelPath;
    ASSERT_FALSE(CityTruckIs(model));
    Account().UnlockSkin(rocket.m_icon);
    OpenSkins(game);
    game.Run("tap SkinWindow/CarsBtn\nwait .1\ntap SkinWindow/CarItemList/Item5\nwait .1\ntap SkinWindow/GetBtn");
    game.Run("wait .1\ntap SkinWindow/CloseBtn");
    AwaitCity(game);
    EXPECT_TRUE(CityTruckIs(model));

    game.Kill();  // Nothing has saved since the reload.
    game.Restart();
    AwaitCity(game);
    EXPECT_EQ(Account().CarId(), kRocket);
    EXPECT_TRUE(CityTruckIs(model));
}

// Against the 1080 x 1920 design, a taller screen widens a perspective view and brings an orthographic near plane
// closer; a wider one changes neither.
TEST(Skins, ThePreviewCameraFitsTheScreensShape) {
    const struct {
        Vec2 screen;
        float fieldOfView, nearClip;
    } cases[] = {
        {{1080, 1920}, 30, .3f},                   // 9:16
        {{540, 1260}, 39.375f, .3f / 1.3125f},     // 9:21
        {{1080, 2340}, 36.5625f, .3f / 1.21875f},  // 9:19.5
        {{1536, 2048}, 30, .3f},                   // 3:4
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.screen.x, each.screen.y));
        auto& perspective = GameObject::Create("perspective").AddComponent<Camera>();
        perspective.SetNearClip(.5f);
        SkinWindow::MainCameraAdjust(perspective, each.screen);
        EXPECT_FLOAT_EQ(perspective.FieldOfView(), each.fieldOfView);
        EXPECT_FLOAT_EQ(perspective.NearClip(), .5f);

        auto& orthographic = GameObject::Create("orthographic").AddComponent<Camera>();
        orthographic.SetOrthographic(true);
        SkinWindow::MainCameraAdjust(orthographic, each.screen);
        EXPECT_FLOAT_EQ(orthographic.OrthographicSize(), .06f);
        EXPECT_FLOAT_EQ(orthographic.NearClip(), each.nearClip);
        EXPECT_FLOAT_EQ(orthographic.FieldOfView(), 58);
    }
}

const Camera& PreviewCamera() {
    return *playtest::ActiveControl("SkinWindow/Stage/Camera").GetComponent<Camera>();
}

/// Where the window's camera draws the skin on the stand: the box round it, in canvas units.
Rect PreviewOnCanvas() {
    const Camera& camera = PreviewCamera();
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshRenderer* mesh :
         playtest::ActiveControl("SkinWindow/Stage/Models/Cylinder").GetComponentsInChildren<MeshRenderer>()) {
        const Bounds box = mesh->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 at = Canvas::WorldToCanvas(point, camera);
            seen.min = glm::min(seen.min, at);
            seen.max = glm::max(seen.max, at);
        }
    }
    return seen;
}

// From 9:16 to 9:21 every truck, turned any way on its stand, is drawn whole over the preview's place on the card,
// and the stand stands in the middle of it.
TEST(Skins, EveryTruckFitsThePreviewOnScreensFromNineBySixteenToNineByTwentyOne) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(height);
        playtest::Session game{{.height = height, .tutorialDone = true}};
        AwaitCity(game);
        OpenSkins(game);
        game.Run("tap SkinWindow/CarsBtn\nwait .1");
        const std::array<Vec3, 4> corners =
            playtest::ActiveControl("SkinWindow/ModelArea").GetComponent<RectTransform>()->WorldCorners();
        Rect area{Vec2(corners[0]), Vec2(corners[0])};
        for (const Vec3& corner : corners) {
            area.min = glm::min(area.min, Vec2(corner));
            area.max = glm::max(area.max, Vec2(corner));
        }
        GameObject& stand = playtest::ActiveControl("SkinWindow/Stage/Models/Cylinder");
        const Camera& camera = PreviewCamera();
        for (const t_carBean* truck : GameDataManager::Instance().t_carContainer.getList()) {
            game.Run(fmt::format("tap SkinWindow/CarItemList/Item{}\nwait .1", truck->m_t_id));
            for (const float turn : {0, 45, 90}) {
                SCOPED_TRACE(fmt::format("{}, turned {}", truck->m_modelPath, turn));
                stand.SetLocalEulerAngles({0, turn, 0});
                const Rect seen = PreviewOnCanvas();
                EXPECT_GE(seen.min.x, area.min.x);
                EXPECT_GE(seen.min.y, area.min.y);
                EXPECT_LE(seen.max.x, area.max.x);
                EXPECT_LE(seen.max.y, area.max.y);
            }
        }
        EXPECT_NEAR(Canvas::WorldToCanvas(stand.Position(), camera).x, area.Centre().x, 1);
    }
}

// A saved skin that the tables no longer hold must not leave the city without cleaners. The skins window shows the
// first in use, and closing it keeps the first.
TEST(Skins, AnUnknownSavedSkinFallsBackToTheFirst) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitCity(game);
    Account().DataSource().normalCleanerId = 17;
    Account().DataSource().carId = 99;
    game.Restart();
    AwaitCity(game);
    EXPECT_TRUE(game.WaitUntil([] { return AllWear(1); }, 10));
    OpenSkins(game);
    EXPECT_TRUE(IsShown("SkinWindow/CleanerItemList/Item1/Using"));
    EXPECT_TRUE(IsShown("SkinWindow/Stage/Models/Cylinder/rookie"));
    EXPECT_EQ(game.Run("text SkinWindow/GetText"), "USE\n");
    game.Run("tap SkinWindow/CarsBtn\nwait .1");
    EXPECT_TRUE(IsShown("SkinWindow/CarItemList/Item1/Using"));
    game.Run("tap SkinWindow/CloseBtn\nwait .1");
    EXPECT_EQ(Account().NormalCleanerId(), 1);
    EXPECT_EQ(Account().CarId(), 1);
}

}  // namespace
}  // namespace kerbside
