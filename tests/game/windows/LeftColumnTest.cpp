/*
 * Checks the main window's left column and the settings window reached through it, by tapping
 * controls named by their paths. The column starts folded, so a visit to the settings first
 * unfolds it. The red dots are driven by messages to the main window instead of by play. The
 * settings are read both from the button faces and from the sound manager, and again after a
 * restart, to show that they were kept.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/sound/SoundsManger.h"
#include "framework/windows/WindowManager.h"
#include "game/CityScreen.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

using playtest::IsShown;

TEST(LeftColumn, UnfoldsToItsButtonsAndFoldsBackToOne) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    const char* kInside[] = {"SignBtn", "ClothBtn", "SettingBtn", "CloseLeftAreaBtn"};
    for (const char* button : kInside) EXPECT_FALSE(IsShown(fmt::format("MainWindow/LeftItemsArea/{}", button)));

    game.Run("tap MainWindow/LeftItemsArea/ShowButton\nwait .6");
    EXPECT_FALSE(IsShown("MainWindow/LeftItemsArea/ShowButton"));
    for (const char* button : kInside) {
        // Asks for more than being visible: each unfolded button must also accept a tap.
        EXPECT_TRUE(playtest::CanBeTapped(playtest::ActiveControl(fmt::format("MainWindow/LeftItemsArea/{}", button))))
            << button;
    }

    game.Run("tap MainWindow/LeftItemsArea/CloseLeftAreaBtn\nwait .6");
    EXPECT_TRUE(IsShown("MainWindow/LeftItemsArea/ShowButton"));
    for (const char* button : kInside) EXPECT_FALSE(IsShown(fmt::format("MainWindow/LeftItemsArea/{}", button)));
}

// The dot on the folded column sums up the skins dot and the sign-in dot.
TEST(LeftColumn, TheSkinMessagesSwitchTheSkinsDotAndTheSummary) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    // The summary dot is also lit by an unclaimed bonus. Left on, it would hide whether the skin
    // messages switch the summary.
    MainWindow::Send(MainWindow::kSignedIn);  // Today's bonus is out of the way.
    EXPECT_FALSE(IsShown("MainWindow/LeftItemsArea/ShowRedDot"));

    // The rows build on each other. Clearing the dot leaves isGetNewSkin true from the first row;
    // the piece then lights the dot but resets the flag. The fourth row sets both again, so that
    // the last has something to switch off.
    const struct {
        int message;
        std::optional<bool> value;
        bool dot, isNew;
    } cases[] = {
        {MainWindow::kSetNewSkin, true, true, true},       {MainWindow::kClearSkinDot, {}, false, true},
        {MainWindow::kFirstSkinPiece, false, true, false},  // A piece: the dot, but no new skin to show.
        {MainWindow::kSetNewSkin, true, true, true},       {MainWindow::kSetNewSkin, false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        // A row without a value sends an empty payload, which differs from sending false.
        MainWindow::Send(each.message, each.value ? Payload{*each.value} : Payload{});
        // The column stays folded here, so the skins dot is asked for its own active flag, and
        // only the summary dot for being shown.
        EXPECT_EQ(playtest::FindControl("MainWindow/LeftItemsArea/ClothRedDot")->IsActiveSelf(), each.dot);
        EXPECT_EQ(IsShown("MainWindow/LeftItemsArea/ShowRedDot"), each.dot);
        EXPECT_EQ(MainWindow::Find()->_leftItemsArea->isGetNewSkin, each.isNew);
    }
}

// Ties a settings button to the getter that tells whether its setting is on, so one loop can check
// all three.
struct Switch {
    std::string_view button;
    bool (SoundsManger::*isOn)() const;
};

// The order matters: flips and on in the test below use these positions, and its volume check
// takes position 1 for the music.
constexpr Switch kSwitches[] = {
    {"SoundBtn", &SoundsManger::EnableSound},
    {"MusicBtn", &SoundsManger::EnableMusic},
    {"VibrationBtn", &SoundsManger::EnableShake},
};

// The button must be active. A face without a sprite gives an empty name, which matches neither
// the on nor the off sprite.
std::string SpriteOf(const Switch& each) {
    const Image* face =
        playtest::ActiveControl(fmt::format("SettingWindow/{}", each.button)).GetComponent<Button>()->GetImage();
    return face->GetSprite() ? face->GetSprite()->name : "";
}

// A failed ASSERT leaves only this helper, and the calling test runs on.
void OpenSettings(playtest::Session& game) {
    UnfoldLeftColumn(game);
    game.Run("tap MainWindow/LeftItemsArea/SettingBtn\nwait .5");
    ASSERT_TRUE(WindowManager::Instance().IsWindowOpen("SettingWindow"));
}

TEST(Settings, EachSwitchFlipsAtATapAndIsKeptAcrossARestart) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    // Which switches each visit flips, and what all three read afterwards.
    const struct {
        // Everything starts switched on, and each visit builds on the one before: flipping 0 and 2
        // leaves only the music on, flipping 1 and 0 leaves only the sound, and flipping 1 and 2
        // turns all on again. Each switch thus goes off once and comes back once.
        std::vector<int> flips;
        bool on[3];
    } visits[] = {{{0, 2}, {false, true, false}}, {{1, 0}, {true, false, false}}, {{1, 2}, {true, true, true}}};
    for (const auto& visit : visits) {
        OpenSettings(game);
        for (const int flip : visit.flips)
            game.Run(fmt::format("tap SettingWindow/{}\nwait .6", kSwitches[flip].button));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteOf(kSwitches[i]) == "bth-kaishidi", visit.on[i]) << i;  // At once.
        game.Run("tap SettingWindow/Close\nwait .5");
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("SettingWindow"));

        game.Restart();
        AwaitCity(game);
        OpenSettings(game);
        // Fetched after the restart, so the values come from the manager now in use, not from a
        // reference taken before it.
        const SoundsManger& player = *SoundsManger::Instance();
        for (int i = 0; i < 3; ++i) {
            const Switch& each = kSwitches[i];
            SCOPED_TRACE(each.button);
            EXPECT_EQ((player.*each.isOn)(), visit.on[i]);
            // Here the off sprite is checked by name too, whereas the check before the restart
            // only tells on from not on.
            EXPECT_EQ(SpriteOf(each), visit.on[i] ? "bth-kaishidi" : "bth-guanbidi");
        }
        EXPECT_EQ(player.MusicSource().Volume() > 0, visit.on[1]);  // The music heeds its switch.
        game.Run("tap SettingWindow/Close\nwait .5");
    }
}

}  // namespace
}  // namespace kerbside
