/*
 * Plays the developer window through scripts of taps and typing, then reads the outcome from the
 * window, the time scale and the player's data. A new fixture for each test gives it its own
 * session with the window already open, while the rows of a test's table share that session and
 * must put back what they change. The access codes are read from the app's settings, so a changed
 * code needs no change here. An open jump panel holds the time scale at 0.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/developer/GMWindow.h"

namespace kerbside {
namespace {

using playtest::IsShown;

/// Taps a code spelt as in app.json, L and R, on the two hidden buttons.
std::string Taps(std::string_view code) {
    // Each tap ends its own line, so a further command can be appended as it is: "LR" gives a tap
    // on LeftBtn, then one on RightBtn. A character other than L counts as R.
    std::string script;
    for (const char tap : code) script += tap == 'L' ? "tap GMWindow/LeftBtn\n" : "tap GMWindow/RightBtn\n";
    return script;
}

std::string Code(std::string_view key) {
    return AppInfo::Get().Text(key);
}

/// The same code with its last tap on the other button.
std::string Wrong(std::string code) {
    // Works on its own copy: "LRL" comes back as "LRR". The code must not be empty, since back()
    // needs a last character.
    code.back() = code.back() == 'L' ? 'R' : 'L';
    return code;
}

class DeveloperWindow : public testing::Test {
protected:
    DeveloperWindow() { game.Run("open GMWindow\nwait 3"); }  // Past the opening glide, which ends a pause.

    // Looks the window up anew at each call and dereferences it unchecked, so GMWindow must exist.
    GMWindow& window() { return *WindowManager::Instance().GetWindow<GMWindow>("GMWindow"); }
    void Type(std::string_view field, std::string_view text) {
        game.Run(fmt::format("tap GMWindow/{}\ntype {}\n", field, text));
    }

    playtest::Session game;
};

TEST_F(DeveloperWindow, EachAccessCodeOpensItsJumpAndEveryThirdTapStartsAfresh) {
    const std::string world = Code(GMWindow::kWorldJumpCodeKey), processing = Code(GMWindow::kProcessingJumpCodeKey);
    // The table below counts on codes of three taps, and on two different ones, or the same taps
    // would have to open both jumps.
    ASSERT_EQ(GMWindow::ReadCode(GMWindow::kWorldJumpCodeKey).size(), 3u);
    ASSERT_EQ(GMWindow::ReadCode(GMWindow::kProcessingJumpCodeKey).size(), 3u);
    ASSERT_NE(world, processing);
    // The row with two taps stands last because they complete no group of three. Were "LR"
    // followed by a row "RRL", the window would read "LRR" and keep "RL".
    const struct {
        std::string taps;
        bool isOpen;
        int mode;
    } cases[] = {
        {world, true, GMWindow::WorldJump},
        {processing, true, GMWindow::ProcessingJump},
        {Wrong(world) == processing ? Wrong(processing) : Wrong(world), false, GMWindow::WorldJump},
        {Wrong(processing) + processing, true, GMWindow::ProcessingJump},  // The wrong three are forgotten.
        {world.substr(0, 2), false, GMWindow::WorldJump},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.taps);
        game.Run(Taps(each.taps));
        EXPECT_EQ(IsShown("GMWindow/JumpPanel"), each.isOpen);
        EXPECT_EQ(window().type, each.mode);
        EXPECT_EQ(Time::Scale(), each.isOpen ? 0 : 1);
        if (IsShown("GMWindow/JumpPanel")) game.Run("tap GMWindow/CancelBtn");
        EXPECT_EQ(Time::Scale(), 1);
        // Put back by hand: both rows that open nothing expect WorldJump, and each follows a row
        // that set ProcessingJump.
        window().type = GMWindow::WorldJump;
    }
}

TEST_F(DeveloperWindow, AJumpWaitsForAWholeNumberAndThenLoadsThatWorld) {
    // Confirming an empty field must leave the panel open and time stopped, so the number can
    // still be typed below.
    game.Run(Taps(Code(GMWindow::kWorldJumpCodeKey)) + "tap GMWindow/ConfirmBtn");  // Nothing typed.
    EXPECT_TRUE(IsShown("GMWindow/JumpPanel"));
    EXPECT_EQ(Time::Scale(), 0);

    Type("InputField", "2");
    game.Run("tap GMWindow/ConfirmBtn\nwait 3");
    EXPECT_FALSE(IsShown("GMWindow/JumpPanel"));
    EXPECT_EQ(GameData::Instance().commonData.CurBigCityId(), 2);
    EXPECT_EQ(GameData::Instance().commonData.CurCityId(), 6);
}

// Each field is added in its turn, and the first that holds no number stops the rest. An advert that gave no spin is
// refused.
TEST_F(DeveloperWindow, AddingTakesTheFieldsInTurnAndRefusesAdvertsWithoutSpins) {
    // In the second row the coins go up by 500, then "x" ends the run: no diamonds come, and the
    // spins stay at 3 although their field holds a valid 5.
    const struct {
        const char *coins, *diamonds, *spins;
        int addedCoins, addedDiamonds, spinsPerAdvert;
    } cases[] = {
        {"500", "20", "5", 500, 20, 5},
        {"500", "x", "5", 500, 0, 3},
        {"7", "1", "0", 7, 1, 3},
        {"x", "1", "5", 0, 0, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.coins, each.diamonds, each.spins));
        // The value is static and would carry over from the row before. No row types 3, so reading
        // 3 afterwards shows that nothing was written.
        GMWindow::SpinsPerAdvert() = 3;
        // Both purses keep what earlier rows added, so each row compares with the amounts just
        // before its own taps.
        const int coins = GameData::Instance().CurrentWorld().CoinCount();
        const int diamonds = GameData::Instance().commonData.DiamondCount();
        for (const auto& [field, text] : {std::pair{"CoinInputField", each.coins},
                                          {"DiamondInputField", each.diamonds},
                                          {"SlotsWatchAdsGetCountField", each.spins}}) {
            // Emptied first, so that text from the row before cannot mix with the new text.
            playtest::FindControl(fmt::format("GMWindow/{}", field))->GetComponent<InputField>()->SetText("");
            Type(field, text);
        }
        game.Run("tap GMWindow/ConfirmAddCurrencyBtn");
        EXPECT_EQ(GameData::Instance().CurrentWorld().CoinCount(), coins + each.addedCoins);
        EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + each.addedDiamonds);
        EXPECT_EQ(GMWindow::SpinsPerAdvert(), each.spinsPerAdvert);
    }
}

TEST_F(DeveloperWindow, MaxLevelRaisesEachLevelStepByStepAndGivesLongBoosts) {
    std::vector<int> cleanerSteps;
    GameData& data = GameData::Instance();
    // Listens before the tap to catch each step. From level 1 to a maximum of 10 there are 9
    // calls, where one leap to the top would give a single call.
    data.onCleanerLvChanged.Add(&window(), [&](int level) { cleanerSteps.push_back(level); });
    game.Run("tap GMWindow/MaxLevel\nwait .5");
    const t_cityBean& city = *data.curCityData->cityBean();
    EXPECT_EQ(data.CurrentWorld().CleanerLv(), city.m_CleanerMaxLv);
    EXPECT_EQ(data.CurrentWorld().SpeedLv(), city.m_SpeedMaxLv);
    EXPECT_EQ(data.CurrentWorld().EarningLv(), city.m_EarnMaxLv);
    EXPECT_EQ(cleanerSteps.size(), static_cast<size_t>(city.m_CleanerMaxLv - 1));
    // Lower bounds, because the boosts may already have run down a little during the wait.
    EXPECT_GT(data.commonData.ADSpeedingLeftTime(), 999000);
    EXPECT_GT(data.commonData.ADGoldCleanerLeftTime(), 999000);
    EXPECT_GE(data.commonData.AccumulateGameTime(), 90);
}

}  // namespace
}  // namespace kerbside
