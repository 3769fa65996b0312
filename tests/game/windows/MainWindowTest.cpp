/*
 * Drives the main window of a running city through a playtest session and checks that what it
 * shows and does agrees with the game's data. A test typically writes coins, levels, diamonds or
 * quest progress straight into GameData, then lets frames pass so that the window takes the change
 * up. It goes on to tap a control, send MainWindow a message or call a handler directly, and
 * compares texts, visibility and account values. Upgrade prices, caps and quest rewards are read
 * from the game's own tables, so those expectations follow the data when it is retuned.
 */
#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "services/analytics/AnalyticsEventID.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

/// A city in play, with its main window open.
class MainScreen : public testing::Test {
protected:
    // The game member has already started its session when this body runs. The window appears only
    // after some frames, so it is awaited before the script line names it.
    MainScreen() {
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        game.Run("open MainWindow");
    }

    // Looks the window up afresh on each call and dereferences the result unchecked, so it may be
    // used only while the window is open.
    static MainWindow& Main() { return *MainWindow::Find(); }
    static BigCityData& World() { return GameData::Instance().CurrentWorld(); }
    static GameDataCommonModel& Account() { return GameData::Instance().commonData.DataSource(); }
    static const t_cityBean& City() { return *GameData::Instance().curCityData->cityBean(); }
    // Gives the first Text found under the control, so a button's own path is enough to read its
    // caption.
    static std::string TextOf(std::string_view path) {
        return playtest::ActiveControl(path).GetComponentInChildren<Text>()->GetText();
    }
    // Asks the whole hierarchy: a control whose parent is hidden counts as hidden, even if its own
    // flag is on. The control must exist, because the lookup is dereferenced.
    static bool IsShown(std::string_view path) { return playtest::FindControl(path)->IsActiveInHierarchy(); }

    // The tutorial's steps would pause the city; the tutorial's own tests look at them.
    playtest::Session game{{.tutorialDone = true}};
};

// One of the three upgrades, described by pointers to members, so that a single loop can read its
// level, set it, and find its cap and its price column without a branch for each kind.
struct Upgrade {
    std::string_view area;
    UpgradeArea* (*of)(MainWindow&);
    int (BigCityData::*level)() const;
    void (BigCityData::*setLevel)(int);
    int t_cityBean::*cap;
    int t_cityLevelBean::*price;
};

// The lambdas spell out their return type because a function pointer needs exactly UpgradeArea*,
// whatever pointer type the window's member holds. The speed upgrade must stay first: the tutorial
// test picks the entries by index.
const Upgrade kUpgrades[] = {
    {"SpeedArea", [](MainWindow& main) -> UpgradeArea* { return main.speedArea.get(); }, &BigCityData::SpeedLv,
     &BigCityData::SetSpeedLv, &t_cityBean::m_SpeedMaxLv, &t_cityLevelBean::m_speed},
    {"CleanerArea", [](MainWindow& main) -> UpgradeArea* { return main.cleanerArea.get(); }, &BigCityData::CleanerLv,
     &BigCityData::SetCleanerLv, &t_cityBean::m_CleanerMaxLv, &t_cityLevelBean::m_cleaner},
    {"EarningArea", [](MainWindow& main) -> UpgradeArea* { return main.earningArea.get(); }, &BigCityData::EarningLv,
     &BigCityData::SetEarningLv, &t_cityBean::m_EarnMaxLv, &t_cityLevelBean::m_earn},
};

// The price is that of leaving the given level, so a purchase at level 3 costs PriceAt(upgrade,
// 3). The level must have a row in the table, as the bean is dereferenced unchecked.
int PriceAt(const Upgrade& upgrade, int level) {
    return BeanManager::Instance().GetCityLevelBean(1, level)->*upgrade.price;
}

// Each upgrade is tapped twice, first one coin short and then with the exact price, and only the
// second tap may buy.
TEST_F(MainScreen, ATapOnAnAffordableUpgradeSpendsItsPriceAndRaisesTheLevelOnce) {
    for (const Upgrade& upgrade : kUpgrades) {
        SCOPED_TRACE(upgrade.area);
        const int level = (World().*upgrade.level)();
        const std::string button = fmt::format("MainWindow/{}/UpgradeBtn", upgrade.area);
        for (const int shortBy : {1, 0}) {  // Exactly the price is enough.
            World().SetCoinCount(PriceAt(upgrade, level) - shortBy);
            // The coins were changed behind the window's back, so a frame passes before the tap.
            game.Step();
            game.Run("tap " + button);
        }
        // Checked after both taps, the level and the coins together also catch a first tap that
        // bought. The second tap would then either raise the level again or leave its coins
        // unspent.
        EXPECT_EQ((World().*upgrade.level)(), level + 1);
        EXPECT_EQ(World().CoinCount(), 0);
        EXPECT_EQ(TextOf(fmt::format("MainWindow/{}/LevelDesTxt", upgrade.area)), fmt::format("Lv.{}", level + 1));
        EXPECT_EQ(TextOf(button), std::to_string(PriceAt(upgrade, level + 1)));
        game.Step();
        EXPECT_FALSE(upgrade.of(Main())->isCanGuide());  // Nothing is left for the next.
    }
}

// The material on the button's image is how the tests tell a grey or highlighted upgrade from an
// ordinary one.
UiMaterial FaceOf(const UpgradeArea& area) {
    return area.ui_UpgradeBtn->GetImage()->Material();
}

// After a world starts over, its levels may stand above the city's cap: they show their price but sell nothing.
TEST_F(MainScreen, AtOrAboveTheCapAnUpgradeIsGreyAndShowsThePriceWhereTheTablesHaveOne) {
    // Levels above the number of rows have no price to show, which the last case below relies on.
    const int rows = static_cast<int>(GameDataManager::Instance().t_cityLevelContainer.getList().size());
    for (const Upgrade& upgrade : kUpgrades) {
        const int cap = City().*upgrade.cap;
        // The four cases separate the two reasons for showing MAX: standing exactly at the cap,
        // and having no row. One level above the cap there is a row again, so the price returns
        // although nothing is for sale.
        const struct {
            const char* where;
            int level;
            std::string cost;
            bool forSale;
        } cases[] = {{"below the cap", cap - 1, NumberExt::FormatKM(PriceAt(upgrade, cap - 1), 1), true},
                     {"at the cap", cap, "MAX", false},
                     {"above the cap", cap + 1, NumberExt::FormatKM(PriceAt(upgrade, cap + 1), 1), false},
                     {"beyond the tables", rows + 5, "MAX", false}};
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{} {}", upgrade.area, each.where));
            (World().*upgrade.setLevel)(each.level);
            // Enough coins for the price, so that only the level decides whether the upgrade
            // sells. Setting them anew also undoes what the case before spent.
            World().SetCoinCount(1'000'000);
            game.Step();
            EXPECT_EQ(TextOf(fmt::format("MainWindow/{}/UpgradeBtn/CostDesTxt", upgrade.area)), each.cost);
            // The coin picture belongs to a price, so it goes when the text is MAX.
            EXPECT_EQ(IsShown(fmt::format("MainWindow/{}/UpgradeBtn/CoinImage", upgrade.area)), each.cost != "MAX");
            EXPECT_EQ(upgrade.of(Main())->isCanGuide(), each.forSale);
            EXPECT_EQ(FaceOf(*upgrade.of(Main())) == UiMaterial::Gray, !each.forSale);
            upgrade.of(Main())->OnLevelUpClick();  // The tutorial's tap reaches even a grey button.
            // The handler is called directly, so it has to refuse by itself; a grey face alone
            // would not stop it.
            EXPECT_EQ((World().*upgrade.level)(), each.level + (each.forSale ? 1 : 0));
            EXPECT_EQ(World().CoinCount() < 1'000'000, each.forSale);
        }
    }
}

TEST_F(MainScreen, TheFirstAffordableUpgradeBeginsTheTutorialWhoseTapBuysItAndEndsTheStep) {
    constexpr GuideStepType kStep = GuideStepType::UpGradeSpeedOrEarningOrCleaner;
    // The session starts with the tutorial done. Taking this entry off the account's list leaves
    // the step still to be run.
    std::erase(Account().CurrentGuideStep, "1");
    Object tutorialWindow;
    // A listener that does nothing takes the place of the tutorial's window, so the step begins
    // without anything drawn over the main window.
    GuideManager::OnGuideBegin().Add(&tutorialWindow, [](GuideStepType) {});
    // Any material other than the ordinary and the grey one would do; the test only has to
    // recognise it on the button.
    GuideManager::mGuideMaterial() = UiMaterial::Highlight;
    const int speedPrice = PriceAt(kUpgrades[0], World().SpeedLv());
    // Speed must be strictly the cheapest. Otherwise its price would also buy another upgrade, and
    // the check below that the cleaner stays grey would mean nothing.
    ASSERT_LT(speedPrice, PriceAt(kUpgrades[1], World().CleanerLv()));
    ASSERT_LT(speedPrice, PriceAt(kUpgrades[2], World().EarningLv()));
    World().SetCoinCount(speedPrice);
    game.Step();
    EXPECT_EQ(GuideManager::currentType(), kStep);
    EXPECT_EQ(FaceOf(*Main().speedArea), UiMaterial::Highlight);
    EXPECT_EQ(FaceOf(*Main().cleanerArea), UiMaterial::Gray);  // Only what can be bought is lit.

    // The purchase comes first and the message that ends the step second, the two halves of the
    // tutorial's tap.
    Main().speedArea->OnLevelUpClick();
    MainWindow::Send(MainWindow::kEndUpgradeGuide);
    // Level 2 means exactly one purchase, as a new city starts at level 1.
    EXPECT_EQ(World().SpeedLv(), 2);
    EXPECT_TRUE(GuideManager::IsFinished(kStep));
    EXPECT_FALSE(GuideManager::isOnGuide());
    EXPECT_NE(FaceOf(*Main().speedArea), UiMaterial::Highlight);
}

// Hiding is checked on each listed control, while the return is checked on one upgrade area and
// the quest banner.
TEST_F(MainScreen, ABuildingPreviewHidesTheControlsButNotTheCounters) {
    MainWindow::Send(MainWindow::kHideForPreview);
    EXPECT_TRUE(Main().isInPreView);
    for (const char* part : {"SpeedArea", "CleanerArea", "EarningArea", "questArea", "MapBtn", "LimitShopBtn"}) {
        EXPECT_FALSE(IsShown(fmt::format("MainWindow/{}", part))) << part;
    }
    EXPECT_TRUE(IsShown("MainWindow/CoinArea"));
    MainWindow::Send(MainWindow::kShowAfterPreview);
    EXPECT_FALSE(Main().isInPreView);
    EXPECT_TRUE(IsShown("MainWindow/SpeedArea"));
    EXPECT_TRUE(IsShown("MainWindow/questArea"));
}

// The slot machine's button shows from the first time a spin is affordable, and stays; its dot follows the diamonds.
TEST_F(MainScreen, TheSlotsButtonComesWithTheFirstAffordableSpinAndStays) {
    // Writes the diamonds directly and lets one frame pass, since the button and its dot are
    // brought up to date as the game runs.
    const auto set = [&](int diamonds) {
        GameData::Instance().commonData.SetDiamondCount(diamonds);
        game.Step();
    };
    set(19);  // A spin costs 20.
    EXPECT_FALSE(IsShown("MainWindow/SlotsBtn"));
    EXPECT_EQ(Account().isUnlockMainWindowSlots, 0);

    MainWindow::Send(MainWindow::kHideForPreview);  // While a building is shown, only the dot follows.
    set(20);
    EXPECT_FALSE(IsShown("MainWindow/SlotsBtn"));
    EXPECT_EQ(Account().isUnlockMainWindowSlots, 0);
    MainWindow::Send(MainWindow::kShowAfterPreview);
    // The 20 diamonds set during the preview are still there, so the first frame after it is
    // enough to unlock the button.
    game.Step();
    // The dot lies inside the button, so seeing it in the hierarchy proves that the button shows
    // too.
    EXPECT_TRUE(IsShown("MainWindow/SlotsBtn/SlotsRedDot"));
    EXPECT_EQ(Account().isUnlockMainWindowSlots, 1);

    set(5);
    // With 5 diamonds no spin is affordable. The stored unlock keeps the button, and only the dot
    // goes by the present count.
    EXPECT_TRUE(IsShown("MainWindow/SlotsBtn"));
    EXPECT_FALSE(IsShown("MainWindow/SlotsBtn/SlotsRedDot"));
}

// What each button of the main screen says and opens. The shop says its own "Main_BtnClick_Shop" as it opens.
struct Opener {
    // The names in said are compared in order and in full, so a missing, extra or swapped event
    // fails. The diamond counter's button lists the shop event twice, once for itself and once for
    // the shop.
    std::string_view button;
    std::vector<std::string_view> said;
    std::string_view opens;
};

const Opener kOpeners[] = {
    {"SlotsBtn", {"sound_lhj_button", "Main_BtnClick_Slots"}, "SlotsWindow"},
    {"MapBtn", {"sound_map", "Main_BtnClick_Citys"}, "NewMapWindow"},
    {"LimitShopBtn", {"Main_BtnClick_Shop"}, "ShopWindow"},
    {"DiamondArea/DiamondAddBtn", {"sound_shop", "Main_BtnClick_Shop", "Main_BtnClick_Shop"}, "ShopWindow"},
    {"LeftItemsArea/SignBtn", {"Main_BtnClick_Signup", "sound_map"}, "DailyBounsWindow"},
    {"LeftItemsArea/ClothBtn", {"Main_BtnClick_Skins"}, "SkinWindow"},
    {"LeftItemsArea/SettingBtn", {"sound_setting", "Main_BtnClick_Set"}, "SettingWindow"},
};

TEST_F(MainScreen, EachButtonSaysWhatItDoesAndOpensItsWindow) {
    Object listener;
    std::vector<std::string_view> said;
    // Each name that occurs in the table is listened for, whichever button is tapped, so an event
    // raised by the wrong button is recorded as well.
    for (const std::string_view heard :
         {"sound_lhj_button", "sound_map", "sound_shop", "sound_setting", "Main_BtnClick_Slots", "Main_BtnClick_Citys",
          "Main_BtnClick_Shop", "Main_BtnClick_Signup", "Main_BtnClick_Skins", "Main_BtnClick_Set"}) {
        EventDispatcher::Instance().AddListener(heard, &listener, [&said, heard] { said.push_back(heard); });
    }
    // With the unlock already stored, the slots button shows however few diamonds the account has.
    Account().isUnlockMainWindowSlots = 1;
    Account().SignInInfo.clear();  // The sign-in button shows until seven days are taken.
    for (const Opener& opener : kOpeners) {
        SCOPED_TRACE(opener.button);
        game.Step();
        // The left-hand items may be folded away. They are unfolded only if their button shows,
        // and the wait lets them reach their places before the tap.
        if (opener.button.starts_with("LeftItemsArea") && IsShown("MainWindow/LeftItemsArea/ShowButton")) {
            game.Run("tap MainWindow/LeftItemsArea/ShowButton\nwait .6");
        }
        // Forgets what unfolding the items or closing the previous window may have raised, so that
        // only this tap is judged.
        said.clear();
        game.Run(fmt::format("tap MainWindow/{}", opener.button));
        EXPECT_THAT(said, testing::ElementsAreArray(opener.said));
        EXPECT_TRUE(WindowManager::Instance().IsWindowOpen(opener.opens));
        WindowManager::Instance().CloseWindow(opener.opens, true);
        game.Wait(1);
    }
}

TEST_F(MainScreen, TheCameraButtonComesWhenTheViewIsTurnedAndGoesWhenTapped) {
    EXPECT_FALSE(IsShown("MainWindow/BottomArea/CameraReset"));
    MainWindow::Send(MainWindow::kShowCameraReset);
    game.Run("tap MainWindow/BottomArea/CameraReset");
    EXPECT_FALSE(IsShown("MainWindow/BottomArea/CameraReset"));
}

// The skip button and the second shop button stay hidden; the skip, were it shown, says so and offers the jump.
TEST_F(MainScreen, TheSkipButtonIsHiddenBelowNineTenthsAndOffersTheJump) {
    EXPECT_FALSE(IsShown("MainWindow/ShopButton"));
    EXPECT_FALSE(IsShown("MainWindow/FinishButton"));
    // The lookup finds hidden controls too, which is what makes it possible to switch this one on
    // by hand.
    GameObject& button = *playtest::FindControl("MainWindow/FinishButton");
    button.SetActive(true);
    Object listener;
    int skips = 0;
    EventDispatcher::Instance().AddListener(AnalyticsEventID::Skip_BtnClick, &listener, [&skips] { ++skips; });
    button.GetComponent<Button>()->onClick();  // A tap could not land: the next frame hides it again.
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(WindowManager::Instance().IsWindowOpen(WindowNames::JumpCityWindow));
    game.Step();
    EXPECT_FALSE(IsShown("MainWindow/FinishButton"));  // The collected share is below nine tenths.
}

// The id must be in the quest table, as the result is dereferenced unchecked.
const t_questBean& Quest(int id) {
    return *BeanManager::Instance().GetQuestBeanWithId(id);
}

/// Lets the crew collect one more piece.
void CollectOne(playtest::Session& game) {
    // Waits for the total to rise above its present value rather than to a fixed number, so it
    // works from whatever count a test has set. A failed ASSERT ends only this helper: the failure
    // is recorded, and the calling test goes on.
    const int before = GameData::Instance().commonData.DataSource().TotalCollectedCount;
    ASSERT_TRUE(
        game.WaitUntil([&] { return GameData::Instance().commonData.DataSource().TotalCollectedCount > before; }, 90));
}

TEST_F(MainScreen, TheQuestBannerCountsTheAccountsPiecesInTheirColours) {
    Account().TotalCollectedCount = 3;
    // The count was written straight into the account, so a real collection follows to make the
    // banner read it.
    CollectOne(game);
    const std::string title = TextOf("MainWindow/questArea/TitleText");
    EXPECT_THAT(title, HasSubstr(fmt::format("<color=#87ff52>{}</color>", Account().TotalCollectedCount)));
    EXPECT_THAT(title, HasSubstr(fmt::format("<color=#ffc30d>{}</color>", Quest(1).m_aim_value)));
    EXPECT_EQ(TextOf("MainWindow/questArea/reward"), std::to_string(Quest(1).m_rewards));
    EXPECT_TRUE(Main().questArea->isFinish());
}

// Quests reached together are shown one by one, each once the reward before it has landed; more than three fly in
// one showing, so that a backlog holds the repair site for one reward only.
TEST_F(MainScreen, ReachedQuestsArePaidOneAfterAnotherAndABacklogInOneFlight) {
    constexpr int kFirst = 5;  // Its reward differs from the next ones'.
    for (const int due : {1, 2, 3, 4}) {
        SCOPED_TRACE(fmt::format("{} due", due));
        const bool together = due > 3;
        Account().OnCurrentQuestId = kFirst;
        // One piece short of the last due quest's goal, so the next piece reaches all of them at
        // once. With due = 2 that is one below the goal of quest 6, and the same piece completes
        // quests 5 and 6.
        Account().TotalCollectedCount = Quest(kFirst + due - 1).m_aim_value - 1;
        std::vector<std::string> expected;
        int owed = 0;
        // Builds the expected log. With due = 2 it is "quest 6", the reward of 5, "quest 7", the
        // reward of 6. With due = 4 it is "quest 9" and then the four rewards of 5 to 8 as one
        // sum.
        for (int id = kFirst; id < kFirst + due; ++id) {
            owed += Quest(id).m_rewards;
            if (together) continue;
            expected.push_back(fmt::format("quest {}", id + 1));
            expected.push_back(fmt::format("+{}", Quest(id).m_rewards));
        }
        if (together) expected = {fmt::format("quest {}", kFirst + due), fmt::format("+{}", owed)};

        std::vector<std::string> seen;
        int quest = kFirst, diamonds = Account().diamondCount;
        // Logs each change of the current quest and of the diamonds since the last look;
        // std::exchange stores the new value and hands back the old one. The quest is looked at
        // first, so if both change between two looks, the quest is logged first.
        const auto watch = [&] {
            if (Account().OnCurrentQuestId != std::exchange(quest, Account().OnCurrentQuestId)) {
                seen.push_back(fmt::format("quest {}", quest));
            }
            if (const int before = std::exchange(diamonds, Account().diamondCount); diamonds != before) {
                seen.push_back(fmt::format("+{}", diamonds - before));
            }
            // At least as many entries as expected, not exactly as many: a surplus then shows in
            // the comparison below instead of running into the time limit.
            return seen.size() >= expected.size() && Main().questArea->isFinish();
        };
        CollectOne(game);
        EXPECT_FALSE(Main().questArea->isFinish());  // The repair site waits.
        ASSERT_TRUE(game.WaitUntil(watch, 60));
        // A further wait and one last look catch a reward that is paid late or twice.
        game.Wait(5);
        watch();
        EXPECT_EQ(seen, expected);
        EXPECT_THAT(TextOf("MainWindow/questArea/TitleText"),
                    HasSubstr(fmt::format("<color=#ffc30d>{}</color>", Quest(kFirst + due).m_aim_value)));
    }
}

// The banner opens a second after the window, to the width of its texts; its button folds it away and back.
TEST_F(MainScreen, TheQuestButtonFoldsTheBannerAwayAndBack) {
    GameObject& banner = *playtest::FindControl("MainWindow/questArea/bg");
    const auto width = [&banner] { return banner.GetComponent<RectTransform>()->Width(); };
    // Lets the banner finish opening, as the width measured next is the one it must come back to.
    game.Wait(1.6);
    const float open = width();
    EXPECT_GT(open, 300);
    game.Run("tap MainWindow/questArea/ShowButton\nwait .6");
    // Folded, the banner keeps a width of 110 and is switched off by its own flag, while the
    // button beside it stays to bring it back.
    EXPECT_EQ(width(), 110);
    EXPECT_FALSE(banner.IsActiveSelf());
    game.Run("tap MainWindow/questArea/ShowButton\nwait .6");
    EXPECT_TRUE(banner.IsActiveSelf());
    EXPECT_FLOAT_EQ(width(), open);
}

TEST_F(MainScreen, AfterTheLastQuestTheBannerGoes) {
    // Quest ids count up from 1, so the number of rows plus one is the first id without a quest.
    Account().OnCurrentQuestId = static_cast<int>(GameDataManager::Instance().t_questContainer.getList().size()) + 1;
    CollectOne(game);
    EXPECT_FALSE(IsShown("MainWindow/questArea"));
    // With no quest left nothing may be reported as pending, or whoever waits for the banner would
    // wait for good.
    EXPECT_TRUE(Main().questArea->isFinish());
}

}  // namespace
}  // namespace kerbside
