/*
 * Plays the live slot window through a game session, tapping its buttons and then reading the
 * account, reels, lamps and labels. The fixture waits for the main window, sets the diamonds and
 * records button events and ended rows through listeners; its tests prepare the slot table or the
 * saved jackpot record and open the window. A draw is made certain by giving weight to a single
 * row, so the outcome is known before the tap. Spins take game time, so prizes are read once the
 * machine reports itself idle. The last test needs no fixture and checks a cloned reel cell.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "minigames/slots/SlotsReels.h"
#include "minigames/slots/SlotsWindow.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "services/RemoteConfig.h"
#include "windows/main/MainWindow.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {
namespace {

using playtest::IsShown;

using namespace TableKinds;

/// A city in play with diamonds to spend, the slot machine opened by its button on the main window.
class SlotsWindowPlay : public testing::Test {
protected:
    SlotsWindowPlay() {
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        Account().SetSlotsRollTimes(10);  // Past the account's first draw.
        Account().SetDiamondCount(kDiamonds);
        game.Step(2);
        for (std::string_view heard : {"Slots_BtnClick_Spin", "Slots_AD_BtnClick_FreeSpin", "Slots_BtnClick_Close"}) {
            EventDispatcher::Instance().AddListener(
                heard, &listener, [this, heard](std::string_view, const Payload& paras) {
                    // Kept as the name, a space and the first parameter, so an event without
                    // parameters still ends in a space, as in "Slots_BtnClick_Close ".
                    events.push_back(std::string(heard) + " " + (paras.Size() ? paras[0].AsText() : ""));
                });
        }
        EventManager::Instance().AddObserver(NotificationKey::OnSlotsEndedKey, &listener, [this](const Value& row) {
            ended.push_back(row.As<const t_slotsBean*>());
        });
    }
    ~SlotsWindowPlay() override { EventManager::Instance().RemoveAllObserver(&listener); }

    // Called by the tests and not by the constructor, because some of them change the slot table
    // or the saved record before the window opens. A failed assertion here leaves only this
    // method, and the test goes on.
    void Open() {
        game.Run("tap MainWindow/SlotsBtn\nwait .5");
        ASSERT_NE(SlotsWindow::Find(), nullptr);
    }
    /// Only this row of the slot table can be drawn; the strip keeps them all.
    static void OnlyDraw(const t_slotsBean* wanted) {
        // The weights are changed in the table's own rows, so the pointers stay the same and an
        // ended row can be compared with the wanted one by address.
        for (const t_slotsBean* row : Strip()) const_cast<t_slotsBean*>(row)->m_weight = row == wanted ? 1.0f : 0.0f;
    }
    static const Rows<t_slotsBean>& Strip() { return GameDataManager::Instance().t_slotsContainer.list; }
    // The first row of this type, which must be in the strip because the result is dereferenced at
    // once.
    static const t_slotsBean* RowOfType(int type) { return *std::ranges::find(Strip(), type, &t_slotsBean::m_type); }
    static int StripIndex(const t_slotsBean* row) {
        return static_cast<int>(std::ranges::find(Strip(), row) - Strip().begin());
    }
    static std::vector<int> ShownOnReels() {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i) {
            shown.push_back(playtest::ActiveControl(fmt::format("SlotsWindow/Reel{}", i))
                                .GetComponent<KQSlotsView>()
                                ->ShownPicture());
        }
        return shown;
    }
    static const MarqueeItem& Lamp(int i) {
        return *playtest::ActiveControl(fmt::format("SlotsWindow/Lamp{}", i)).GetComponent<MarqueeItem>();
    }
    static std::string TextOf(std::string_view path) {
        return playtest::ActiveControl(path).GetComponent<Text>()->GetText();
    }
    static bool CanTap(std::string_view path) {
        // A control that is not found counts as not tappable, so this can be asked before its
        // window is up.
        const GameObject* control = playtest::FindControl(path);
        return control && control->IsActiveInHierarchy() && playtest::CanBeTapped(*control);
    }
    /// Until the machine has nothing more to show, collecting any skin that it wins.
    bool RunToIdle(double seconds = 30) {
        return game.WaitUntil(
            [this] {
                // An open pop-up means not idle, even when the reels have stopped. Its button may
                // not take a tap yet, so each check tries again until the pop-up has closed.
                if (WindowManager::Instance().IsWindowOpen(WindowNames::SkinCollectWindow)) {
                    if (CanTap("SkinCollectWindow/CollectBtn")) game.Run("tap SkinCollectWindow/CollectBtn");
                    return false;
                }
                const SlotsWindow* window = SlotsWindow::Find();
                return window && window->Machine().isAvalable();
            },
            seconds);
    }
    static CommonData& Account() { return GameData::Instance().commonData; }
    static int Coins() { return GameData::Instance().CurrentWorld().CoinCount(); }

    static constexpr int kDiamonds = 100;
    playtest::Session game{{.tutorialDone = true}};
    Object listener;
    std::vector<std::string> events;
    Rows<t_slotsBean> ended;
};

TEST_F(SlotsWindowPlay, APaidSpinShowsAndPaysEveryKindOfPrize) {
    const int price = RemoteConfigUtil::GetInt(RemoteConfig::SlotsUseDiamond);
    const int coinUnit = BeanManager::Instance().CurrentCoinUnit();
    const t_slotsBean* truckRow = RowOfType(kSlotTruck1);
    const t_carBean* truck = BeanManager::Instance().GetCarBean(static_cast<int>(truckRow->m_value));
    ASSERT_TRUE(truck);
    const auto ownsTruck = [truck] { return Account().IsSkinUnlocked(truck->m_icon); };
    const auto hasPieces = [] { return Account().DataSource().slotsPiecesCount.Size() > 0; };
    // Coins are the row's whole value times the coin unit: value 3 at a unit of 50 gives 150. The
    // expected amounts are worked out from the table itself before the first spin, so other prize
    // values need no change here.
    const struct {
        int type;
        int coins, diamonds;  // Won.
        std::string value;    // The amount shown under the reels; empty when none is.
        std::function<bool()> won;
    } kCases[] = {
        {kSlotGold, coinUnit * static_cast<int>(RowOfType(kSlotGold)->m_value), 0,
         NumberExt::FormatKM(RowOfType(kSlotGold)->m_value * static_cast<float>(coinUnit), 1), nullptr},
        {kSlotDiamonds, 0, static_cast<int>(RowOfType(kSlotDiamonds)->m_value),
         NumberExt::FormatKM(RowOfType(kSlotDiamonds)->m_value, 1), nullptr},
        {kSlotPiece, 0, 0, "", hasPieces},
        {kSlotJackpot, 0, 0, "",
         [owned = Account().DataSource().CharacterUnlockInfo.Size()] {
             // The count is captured while the cases are built, before any spin, so one more
             // unlocked character than then proves the win.
             return Account().DataSource().CharacterUnlockInfo.Size() > owned;
         }},
        {kSlotTruck1, 0, 0, "", ownsTruck},
        {kSlotBlank, 0, 0, "", nullptr},
    };
    Open();
    for (const auto& kase : kCases) {
        SCOPED_TRACE(kase.type);
        const t_slotsBean* prize = RowOfType(kase.type);
        OnlyDraw(prize);
        Account().SetDiamondCount(kDiamonds);
        ended.clear(), events.clear();
        const int coinsBefore = Coins();
        // Read before the spin, so that a prize already owned cannot pass for one just won.
        const bool wonBefore = kase.won && kase.won();

        ASSERT_TRUE(CanTap("SlotsWindow/UseDiamondBtn"));
        game.Run("tap SlotsWindow/UseDiamondBtn\nwait 1");
        EXPECT_EQ(Account().DiamondCount(), kDiamonds - price);
        EXPECT_FALSE(CanTap("SlotsWindow/UseDiamondBtn")) << "nothing more while the reels turn";
        EXPECT_NE(Lamp(3).ShownPicture(), 1) << "the lamps chase";
        if (kase.type == kSlotPiece) {
            // With the second already waited, this looks 2.5 s after the tap; by the time the
            // machine is idle the figures must be hidden again.
            game.Wait(1.5);
            EXPECT_TRUE(IsShown("SlotsWindow/Figure0")) << "the figures bring the piece out";
        }
        ASSERT_TRUE(RunToIdle());
        game.Wait(1.5);  // The flights land.

        EXPECT_EQ(ended, Rows<t_slotsBean>{prize});
        EXPECT_EQ(Coins() - coinsBefore, kase.coins);
        EXPECT_EQ(Account().DiamondCount(), kDiamonds - price + kase.diamonds);
        EXPECT_TRUE(!kase.won || (!wonBefore && kase.won()));
        EXPECT_EQ(IsShown("SlotsWindow/RewardValue"), !kase.value.empty());
        if (!kase.value.empty()) {
            EXPECT_EQ(TextOf("SlotsWindow/RewardValue"), kase.value);
        }
        EXPECT_THAT(events, testing::ElementsAre(fmt::format("Slots_BtnClick_Spin {}", kase.type)));
        EXPECT_FALSE(IsShown("SlotsWindow/Figure0"));

        const std::vector<int> shown = ShownOnReels();
        if (kase.type == kSlotBlank) {
            // Two alike are allowed: places 4, 4, 7 pass and 4, 4, 4 fail.
            EXPECT_FALSE(shown[0] == shown[1] && shown[1] == shown[2]) << "a losing spin shows no line";
        } else {
            EXPECT_THAT(shown, testing::Each(StripIndex(prize))) << "the reels show the prize that is paid";
        }
        const int lamp = Lamp(3).ShownPicture();
        game.Wait(0.5);
        EXPECT_EQ(Lamp(3).ShownPicture(), lamp) << "the lamps rest between spins";
    }
}

TEST_F(SlotsWindowPlay, ThreeAdvertBatchesAPeriodThenTheButtonWaitsForTheCoolDown) {
    const int period = RemoteConfigUtil::GetInt(RemoteConfig::SlotsWatchAdCD);
    OnlyDraw(RowOfType(kSlotBlank));
    Open();
    // Taken before the first advert, because the period is measured from there and not from the
    // last batch.
    const double start = Time::Now(Clock::Real);
    for (int batch = 1; batch <= KQSlotsControl::kAdvertBatchesPerPeriod; ++batch) {
        SCOPED_TRACE(batch);
        ended.clear(), events.clear();
        ASSERT_TRUE(CanTap("SlotsWindow/WatchAdsButton"));
        game.Run("tap SlotsWindow/WatchAdsButton\nwait .5");
        EXPECT_FALSE(CanTap("SlotsWindow/UseDiamondBtn"));
        EXPECT_FALSE(CanTap("SlotsWindow/CloseBtn"));
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(ended.size(), 3u);
        // Three blanks: one of them becomes the first row.
        EXPECT_EQ(std::ranges::count(ended, Strip().front()), 1);
        EXPECT_EQ(events.size(), 3u);
        EXPECT_TRUE(std::ranges::all_of(events, [](const std::string& e) { return e.starts_with("Slots_AD_"); }));
        game.Wait(1.5);
    }
    // The 3 counts batches, not spins: each batch has one blank turned into the first row, which
    // pays diamonds. With a value of 5 the account goes from 100 to 115.
    EXPECT_EQ(Account().DiamondCount(), kDiamonds + 3 * static_cast<int>(Strip().front()->m_value))
        << "advert spins cost nothing";

    // Used up: it waits, and shows how long.
    game.Wait(1.1);
    ASSERT_TRUE(IsShown("SlotsWindow/WatchAdsText"));
    EXPECT_FALSE(IsShown("SlotsWindow/FreeSpinsText"));
    // The pattern must match the whole text, so 04:59 passes and 12:00, with ten minutes or more,
    // does not.
    EXPECT_THAT(TextOf("SlotsWindow/WatchAdsText"), testing::MatchesRegex("0[0-9]:[0-5][0-9]"));
    EXPECT_TRUE(CanTap("SlotsWindow/UseDiamondBtn")) << "a paid spin is still there";
    ended.clear();
    game.Run("tap SlotsWindow/WatchAdsButton\nwait 3");
    EXPECT_TRUE(ended.empty()) << "a fourth advert in the period";

    // Back at the end of the period, with the window open.
    game.Wait(period - (Time::Now(Clock::Real) - start) - 1);
    // This is one second before the period ends: at a period of 300 with 60 s gone, the wait above
    // was 239. The next wait allows that second and 2% of the period, here 7 s in all.
    EXPECT_TRUE(IsShown("SlotsWindow/WatchAdsText"));
    EXPECT_TRUE(game.WaitUntil([] { return IsShown("SlotsWindow/FreeSpinsText"); }, 1 + 0.02 * period));
    EXPECT_FALSE(IsShown("SlotsWindow/WatchAdsText"));
    game.Run("tap SlotsWindow/WatchAdsButton\nwait .5");
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(SlotsWindowPlay, NothingCanBeSpunOnceTheWindowIsClosing) {
    OnlyDraw(RowOfType(kSlotGold));
    Open();
    // The place is noted while the button is still there to ask, then touched as a bare point
    // during the slide, so the spin is tried both by position and by name.
    const Vec2 spin = playtest::CentreOf(playtest::ActiveControl("SlotsWindow/UseDiamondBtn"));
    game.Run("tap SlotsWindow/CloseBtn\nwait .1");
    ASSERT_NE(SlotsWindow::Find(), nullptr) << "it is sliding out";
    EXPECT_TRUE(SlotsWindow::Find()->IsClosing());
    // Good only until the one-second wait below, after which the window is gone.
    const SlotsWindow& closing = *SlotsWindow::Find();
    for (const Button* button : {&*closing.ui_UseDiamondBtn, &*closing.ui_WatchAdsButton, &*closing.ui_CloseBtn}) {
        EXPECT_FALSE(button->IsInteractable()) << button->Owner().Name();
    }
    game.TouchAt(spin);
    game.Run("tap SlotsWindow/UseDiamondBtn");
    game.Wait(1);

    EXPECT_EQ(SlotsWindow::Find(), nullptr);
    EXPECT_EQ(Account().DiamondCount(), kDiamonds) << "no spin was paid for";
    EXPECT_TRUE(ended.empty());
    EXPECT_THAT(events, testing::ElementsAre("Slots_BtnClick_Close "));
    EXPECT_EQ(Time::Scale(), 1) << "the game goes on";
}

TEST_F(SlotsWindowPlay, ASpinThatDrawsNothingLeavesTheWindowUsable) {
    auto& table = GameDataManager::Instance().t_slotsContainer;
    // Emptied before the window opens, both list and map because the table holds its rows in each.
    // A spin then has no row to draw and must give the buttons back all the same.
    table.list.clear(), table.map.clear();
    Open();
    game.Run("tap SlotsWindow/UseDiamondBtn\nwait .5");
    EXPECT_TRUE(CanTap("SlotsWindow/CloseBtn"));
    EXPECT_TRUE(CanTap("SlotsWindow/WatchAdsButton"));
    game.Run("tap SlotsWindow/CloseBtn\nwait .5");
    EXPECT_EQ(SlotsWindow::Find(), nullptr);
}

TEST_F(SlotsWindowPlay, TheJackpotCleanerStaysForAnHourAfterItsDraw) {
    const Rows<t_cleanerBean> locked = BeanManager::Instance().GetLockedCleanerBeans();
    // With a single locked cleaner, a fresh draw could give the stored one again and look like a
    // kept record.
    ASSERT_GE(locked.size(), 2u);
    const t_cleanerBean* stored = locked.back();
    // The hour is over at exactly 3600 s. Minus 60 gives a record one minute ahead of the clock,
    // which is drawn again, as is a cleaner already unlocked, even after only 10 s.
    const struct {
        std::string_view name;
        double secondsAgo;
        int id;
        bool kept;
    } kCases[] = {
        {"within the hour", 2999, stored->m_t_id, true},
        {"an hour ago", 3600, stored->m_t_id, false},
        {"with the clock set back", -60, stored->m_t_id, false},
        {"a cleaner that is no longer locked", 10, 1, false},
    };
    for (const auto& [name, secondsAgo, id, kept] : kCases) {
        SCOPED_TRACE(name);
        const std::string drawn = DateTime::Now().AddSeconds(-secondsAgo).ToText();
        // Written before opening, because the panel decides while it opens whether to keep the
        // record.
        Account().DataSource().SlotsCloseInfo = {{"Time", drawn}, {"Info", id}};
        Open();
        const SlotsRewardImg& panel = *playtest::ActiveControl("SlotsWindow/RewardImg").GetComponent<SlotsRewardImg>();
        const auto& record = Account().DataSource().SlotsCloseInfo;
        ASSERT_TRUE(panel.BestReward());
        if (kept) {
            EXPECT_EQ(panel.BestReward(), stored);
            EXPECT_EQ(ToText(*record.Find("Time")), drawn);
            EXPECT_NEAR(panel.SecondsLeft(), SlotsRewardImg::TotalTime - secondsAgo, 1);
        } else {
            EXPECT_NE(ToText(*record.Find("Time")), drawn) << "a new draw is recorded";
            EXPECT_EQ(ToText(*record.Find("Info")), std::to_string(panel.BestReward()->m_t_id));
            EXPECT_EQ(panel.SecondsLeft(), SlotsRewardImg::TotalTime);
        }
        // Minutes are not carried into hours: 601 s reads 10:01 and 3600 s reads 60:00. Only the
        // end of the text is compared, so the label may have words before the time.
        EXPECT_THAT(TextOf("SlotsWindow/JackpotTime"),
                    testing::EndsWith(fmt::format("{:02}:{:02}", panel.SecondsLeft() / 60, panel.SecondsLeft() % 60)));
        game.Run("tap SlotsWindow/CloseBtn\nwait .5");
        ASSERT_EQ(SlotsWindow::Find(), nullptr);
    }
}

TEST(SlotsViewItem, ACopyMadeFromItsFieldsShowsItsSpriteInItsIcon) {
    GameObject& cell = GameObject::Create("Cell");
    Image& icon = GameObject::Create("Icon", &cell).AddComponent<Image>();
    // The link is a field that points at a child. The clone's field has to point at the clone's
    // own child, or the sprite would appear in the original cell.
    cell.AddComponent<KQSlotsViewItem>().mIcon = &icon;
    GameObject& copy = cell.Clone();
    ASSERT_TRUE(copy.GetComponent<KQSlotsViewItem>());

    const Sprite picture{.atlas = "Slots", .name = "img_deng2"};
    copy.GetComponent<KQSlotsViewItem>()->SetDataSource(&picture);
    EXPECT_EQ(copy.Find<Image>("Icon")->GetSprite(), &picture);
    EXPECT_EQ(icon.GetSprite(), nullptr);
}

}  // namespace
}  // namespace kerbside
