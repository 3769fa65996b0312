/*
 * Opens each window of the game in a session of its own and looks for missing controls and for
 * buttons that nobody listens to, then follows the two choices of the update window. The list of
 * names serves twice: it is compared with the manager's registrations, and it drives the opening
 * test. The restart tests take their figures before the tap, start the session again and compare
 * with the reloaded data.
 */
#include <gmock/gmock.h>

#include "data/Archive.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Every window of the game is registered, in this order, under the name of its class and of its model.
constexpr std::string_view kWindows[] = {"BuildWindow",
                                         "BuildDemolitionWindow",
                                         "BuildingSuccessWindow",
                                         "CoinPickedWindow",
                                         "CurrencyFlyWindow",
                                         "DailyBounsWindow",
                                         "DiamondPickedWindow",
                                         "GMWindow",
                                         "GameFinishWindow",
                                         "GarbageDealWindow",
                                         "GuideWindow",
                                         "JumpCityWindow",
                                         "LoginWindow",
                                         "MainWindow",
                                         "NewMapAlertWindow",
                                         "NewMapWindow",
                                         "MessageBoxWindow",
                                         "OfflineRewardsWindow",
                                         "RateWindow",
                                         "SettingWindow",
                                         "ShopWindow",
                                         "SkinCollectWindow",
                                         "SkinWindow",
                                         "SlotsWindow",
                                         "ThiefWindow",
                                         "TipWindow",
                                         "UIChooseDiyBuildingWindow",
                                         "UIProgressWindow",
                                         "UpdateWindow"};

/// Whether a tap on the control reaches someone: its click, a held press or a drag.
bool IsAnswered(const GameObject& control) {
    // The Button is used without a null check, so callers must pass a control that has one. The
    // other two components are optional and count when any of their events has a listener.
    if (control.GetComponent<Button>()->onClick.Count() > 0) return true;
    if (const auto* held = control.GetComponent<ButtonExtension>()) {
        if (held->onClick.Count() + held->onPress.Count() + held->OnPressEnd.Count() > 0) return true;
    }
    const auto* pointer = control.GetComponent<PointerListener>();
    return pointer && pointer->onDown.Count() + pointer->onClick.Count() + pointer->onDrag.Count() > 0;
}

/// The paths within the window of its shown buttons that no one answers.
std::vector<std::string> UnansweredButtons(std::string_view window) {
    std::vector<std::string> unanswered;
    const Window* open = WindowManager::Instance().GetWindow(window);
    // A window that did not open gives an empty list, the same as one without faults, so the
    // caller has to check separately that it is open.
    if (!open) return unanswered;
    const size_t rootLength = open->rootObj->Path().size();
    for (const Button* button : open->rootObj->GetComponentsInChildren<Button>()) {
        const GameObject& control = button->Owner();
        // Cuts the root's path off the front and puts the window's name in its place. The rest
        // begins with its own slash, so for a child of the root the result reads like
        // "UpdateWindow/ContinueBtn", the form that the tap command takes.
        if (!IsAnswered(control)) unanswered.push_back(std::string(window) + control.Path().substr(rootLength));
    }
    return unanswered;
}

TEST(EveryWindow, IsRegisteredWithItsClassAndModel) {
    std::vector<std::string_view> names;
    for (const auto& [name, info] : WindowManager::Instance().WindowInfos()) {
        names.push_back(name);
        EXPECT_NE(info.type, nullptr) << name;
        EXPECT_EQ(info.resName, name);
        EXPECT_TRUE(Resources::HasModel("Window/" + info.resName)) << name;
    }
    // Compared in order, so a newly registered window needs its name at the same position in
    // kWindows. Once there, it is opened by the next test as well.
    EXPECT_THAT(names, testing::ElementsAreArray(kWindows));
}

TEST(EveryWindow, OpensWithAllItsControlsFoundAndAnswered) {
    for (const std::string_view name : kWindows) {
        SCOPED_TRACE(name);
        // Clears what the previous window's session left in the globals; it must come before the
        // new session, which is built on them. The log starts after the session, so errors from
        // its start are not collected.
        ResetGlobals();
        playtest::Session game;
        LogCapture log;
        EXPECT_NO_THROW(game.Run(fmt::format("open {}", name)));
        // Checked before the second of waiting, since a window that closes itself would be gone
        // afterwards.
        EXPECT_TRUE(WindowManager::Instance().IsWindowOpen(name));
        EXPECT_THAT(UnansweredButtons(name), ElementsAre());
        EXPECT_NO_THROW(game.Run("wait 1"));  // The loading screen closes itself by then.
        // Other errors may appear in the log; only those about missing controls fail the test.
        EXPECT_THAT(log.errors, Each(Not(HasSubstr("finds no control"))));
    }
}

TEST(UpdateWindow, ContinueRemembersTheVersionAndClosesWithItsSound) {
    playtest::Session game;
    game.Run("open UpdateWindow\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap UpdateWindow/ContinueBtn");
    // Looks for the sound right after the tap, while its source is still playing. IsPlaying is
    // asked first, so the clip of an idle source is never touched.
    EXPECT_TRUE(std::ranges::any_of(Scene::Get().FindComponents<AudioSource>(), [](const AudioSource* source) {
        return source->IsPlaying() && source->Clip()->Name() == "sound_back";
    }));
    EXPECT_EQ(Settings::Get().GetText("OldVersion"), "2.0.0");
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("UpdateWindow"));
}

TEST(UpdateWindow, RestartTradesTheWorldsForDiamonds) {
    playtest::Session game;
    game.Run("open UpdateWindow\nwait 1");
    // Taken before the tap, so the test depends on the gain of 1000 and not on how many diamonds a
    // new game starts with.
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    // A sum large enough to recognise: if the world survived the restart, its count would still be
    // at least this much.
    GameData::Instance().CurrentWorld().AddCoins(123456);
    game.Run("tap UpdateWindow/RestartBtn");
    // The button only asks the application to quit; the test itself then starts the session again.
    EXPECT_TRUE(Application::Get().IsQuitRequested());

    game.Restart();
    game.Wait(2);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + 1000);
    EXPECT_LT(GameData::Instance().CurrentWorld().CoinCount(), 123456);
}

// Cities of both worlds finished, and a world gone round: the game starts over at its first city, none counts as
// finished, and none ends again, or pays again, when the player comes back to it.
TEST(UpdateWindow, RestartLeavesNoCityFinished) {
    playtest::Session game({.tutorialDone = true});
    game.Run("cycle cities 7\nopen UpdateWindow\nwait 1");
    // Read after the cycle, so whatever the finished cities paid is already included, and a gain
    // of exactly 1000 rules out a second payment.
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    game.Run("tap UpdateWindow/RestartBtn");
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(GameData::Instance().commonData.CurCityId(), 1);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + 1000);  // No city is paid for again.
    GameCenter& center = GameCenter::Instance();
    // The cycle went through cities of both worlds, so both must be back at loop 0.
    for (const int world : {1, 2}) {
        SCOPED_TRACE(world);
        EXPECT_EQ(GameData::Instance().commonData.GetBigCityData(world).loopNumber(), 0);
        for (const GameCenter::SmallCityInfo& city : center.GetCityInfoForBig(world)) {
            // Here isUnLock stands for a finished city, so it must be false for each one, the
            // first included.
            EXPECT_FALSE(city.isUnLock) << city.cityId;
            // The mark that a city's reward was paid is cleared as well. GetCityData is used
            // without a null check, so the archive must have data for every city of both worlds.
            EXPECT_FALSE(Archive::Instance().GetCityData(city.cityId)->CoinRewardedAfterFinish()) << city.cityId;
        }
    }
}

}  // namespace
}  // namespace kerbside
