// Every pop-up dims and blocks what lies behind it, also while it slides, fades or pops in and out.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/windows/WindowManager.h"
#include "game/camera/CameraManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

using testing::IsEmpty;

bool IsWithin(const GameObject* object, const GameObject& root) {
    for (; object; object = object->Parent()) {
        if (object == &root) return true;
    }
    return false;
}

/// The first point of a grid over the canvas where a finger would land on something other than the window.
std::optional<Vec2> FirstLeak(const Window& window) {
    constexpr float kStep = 48;  // Pixels: finer than the smallest touch target.
    const Vec2 corner = Canvas::CanvasToScreen(-Canvas::Size() / 2.0f);
    const Vec2 size = Canvas::Size() * Canvas::PixelsPerUnit();
    for (float x = corner.x + kStep / 2; x < corner.x + size.x; x += kStep) {
        for (float y = corner.y + kStep / 2; y < corner.y + size.y; y += kStep) {
            const Graphic* hit = Canvas::GraphicAt({x, y});
            if (!IsWithin(hit ? &hit->Owner() : nullptr, *window.rootObj)) return Vec2{x, y};
        }
    }
    return std::nullopt;
}

/// Each frame of the next `seconds`, or until the window has gone, where the first leak was; empty if none.
std::vector<std::string> LeaksWhile(playtest::Session& game, std::string_view name, double seconds) {
    std::vector<std::string> leaks;
    for (int frame = 0; frame < playtest::Session::FramesIn(seconds); ++frame) {
        const Window* window = WindowManager::Instance().GetWindow(name);
        if (!window) break;
        if (const std::optional<Vec2> leak = FirstLeak(*window))
            leaks.push_back(fmt::format("frame {} at ({}, {})", frame, leak->x, leak->y));
        game.Step();
    }
    return leaks;
}

struct PopUp {
    std::string_view name;
    std::string_view closer;  // For one that goes away with an animation; empty for one that goes at once.
};

const PopUp kPopUps[] = {
    {"BuildWindow", ""},
    {"BuildingSuccessWindow", ""},
    {"DailyBounsWindow", ""},
    {"GMWindow", ""},
    {"GameFinishWindow", ""},
    {"JumpCityWindow", ""},
    {"MessageBoxWindow", ""},
    {"NewMapAlertWindow", ""},
    {"NewMapWindow", ""},
    {"OfflineRewardsWindow", ""},
    {"RateWindow", ""},
    {"SettingWindow", ""},
    {"ShopWindow", "ShopWindow/CloseBtn"},
    {"SkinCollectWindow", ""},
    {"SkinWindow", ""},
    {"SlotsWindow", "SlotsWindow/CloseBtn"},
    {"ThiefWindow", ""},
    {"UpdateWindow", ""},
};

void PrintTo(const PopUp& popUp, std::ostream* out) {
    *out << popUp.name;
}

class OpeningPopUp : public testing::TestWithParam<PopUp> {};

TEST_P(OpeningPopUp, TakesEveryTouchOnTheScreenFromItsFirstFrameToItsLast) {
    const PopUp& popUp = GetParam();
    playtest::Session game{{.tutorialDone = true}};
    game.Run(fmt::format("open {}", popUp.name));
    Window* window = WindowManager::Instance().GetWindow(popUp.name);
    ASSERT_NE(window, nullptr);
    window->DoShowAniamtion();  // Again from its first frame, which `open` has let pass.
    EXPECT_THAT(LeaksWhile(game, popUp.name, 1.2), IsEmpty()) << "opening";

    if (popUp.closer.empty()) return;
    game.TouchAt(playtest::CentreOf(playtest::ActiveControl(popUp.closer)));
    ASSERT_NE(WindowManager::Instance().GetWindow(popUp.name), nullptr) << "still going";
    EXPECT_THAT(LeaksWhile(game, popUp.name, 1), IsEmpty()) << "closing";
    EXPECT_EQ(WindowManager::Instance().GetWindow(popUp.name), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, OpeningPopUp, testing::ValuesIn(kPopUps),
                         [](const auto& info) { return std::string(info.param.name); });

/// The city with its main window, where every button of the main window tells when it is clicked.
class UnderTheShop : public testing::Test {
protected:
    UnderTheShop() {
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        game.Step();
        for (Button* button : MainWindow::Find()->rootObj->GetComponentsInChildren<Button>()) {
            if (!button->Owner().IsActiveInHierarchy()) continue;
            const GameObject* owner = &button->Owner();
            buttons.push_back(owner);
            button->onClick.Add(&listener, [this, owner] { clicked.push_back(owner->Name()); });
        }
    }

    void OpenByItsButton() {
        game.Run("tap MainWindow/LimitShopBtn");
        ASSERT_NE(WindowManager::Instance().GetWindow("ShopWindow"), nullptr);
        clicked.clear();
    }

    playtest::Session game{{.tutorialDone = true}};
    Object listener;
    std::vector<const GameObject*> buttons;
    std::vector<std::string> clicked;
};

// A tap on the main window the moment the shop begins to slide in, or to slide away, reaches the shop's veil alone.
TEST_F(UnderTheShop, NoTapReachesTheMainWindowWhileTheShopSlidesInOrAway) {
    ASSERT_GT(buttons.size(), 5u);
    for (const GameObject* button : buttons) {
        SCOPED_TRACE(button->Name());
        OpenByItsButton();
        game.TouchAt(playtest::CentreOf(*button));
        EXPECT_THAT(clicked, IsEmpty()) << "sliding in";
        game.Wait(0.5);
        // A shop control that flew in under the finger may have answered it; the shop's close button, say.
        if (WindowManager::Instance().IsWindowOpen("ShopWindow")) {
            game.Run("tap ShopWindow/CloseBtn");
            ASSERT_TRUE(WindowManager::Instance().IsWindowOpen("ShopWindow")) << "sliding away";
            game.TouchAt(playtest::CentreOf(*button));
            EXPECT_THAT(clicked, IsEmpty()) << "sliding away";
            game.Wait(0.5);
        }
        for (const PopUp& popUp : kPopUps) ASSERT_FALSE(WindowManager::Instance().IsWindowOpen(popUp.name));
    }
}

// In a window of another shape than the picture's, the bars beside or above it are no part of the game.
TEST(Bars, ATouchOrDragThatBeginsOnOneReachesNothingEvenBehindAPopUp) {
    const struct {
        int width, height;
        Vec2 onBar;
    } cases[] = {{1600, 960, {100, 480}}, {540, 1400, {270, 30}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        playtest::Session game{{.width = each.width, .height = each.height, .tutorialDone = true}};
        const CameraManager& camera = CameraManager::Instance();
        ASSERT_TRUE(game.WaitUntil([&] { return camera.isControl && MainWindow::Find(); }, 10));
        const Vec2 middle = Screen::Size() / 2.0f, aside{150, 0};
        const auto turnsTheCamera = [&](Vec2 from, Vec2 to) {
            const float before = camera.currentRotateAngleXZ;
            game.Drag(from, to, 0.3);
            return camera.currentRotateAngleXZ != before;
        };
        const auto isTouchSeen = [&](Vec2 point) {
            Input::Press(0, point);
            game.Step();
            const bool seen = Input::TouchCount() > 0 || Input::PointerPressed();
            Input::Release(0);
            game.Step(2);
            return seen;
        };

        game.Run("tap MainWindow/LimitShopBtn");
        game.Wait(1);
        ASSERT_TRUE(WindowManager::Instance().IsWindowOpen("ShopWindow"));
        EXPECT_FALSE(turnsTheCamera(each.onBar, each.onBar + aside));
        EXPECT_FALSE(isTouchSeen(each.onBar));
        EXPECT_TRUE(isTouchSeen(middle));
        game.Run("tap ShopWindow/CloseBtn");
        game.Wait(1);
        ASSERT_FALSE(WindowManager::Instance().IsWindowOpen("ShopWindow"));

        EXPECT_FALSE(turnsTheCamera(each.onBar, each.onBar + aside));
        EXPECT_TRUE(turnsTheCamera(middle, middle + aside));
        game.Wait(2);                                             // The flick dies away.
        EXPECT_TRUE(turnsTheCamera(middle, each.onBar + aside));  // Out onto the bar, and on.
    }
}

}  // namespace
}  // namespace kerbside
