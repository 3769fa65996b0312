/*
 * Opens the shop over a running city and checks its purchases, its free daily diamonds and the
 * pause it puts on the game. The fixture records the shop's events in the order they are raised,
 * and its helpers find an offer by its table row, touch it and let its reward fly home. Tests set
 * the diamonds, the last claim time or the virtual clock first, then compare the cells' texts, the
 * account and the recorded events. The city stands still while the shop is open, so coins and
 * speed-up times can be compared exactly.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"
#include "windows/shop/ShopWindow.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

// Seconds in a day, the wait between two gifts of free diamonds.
constexpr int kDay = 86400;

/// A city in play, with the shop opened by its button on the main window.
class Shop : public testing::Test {
protected:
    // The shop is still shut when this ends, so a test can prepare the account or the clock before
    // it calls Open().
    Shop() {
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        game.Step();
        // "700", "702" and "704" are the start events of the three speed-ups; the others come from
        // taps.
        for (std::string_view heard :
             {"Main_BtnClick_Shop", "Shop_BtnClick_FreeGem", "Shop_BtnClick_BuyGold_x1", "Shop_BtnClick_BuyGold_x2",
              "Shop_BtnClick_BuyGold_x3", "Shop_BtnClick_Gem_15000", "700", "702", "704"}) {
            EventDispatcher::Instance().AddListener(heard, &listener, [this, heard] { events.emplace_back(heard); });
        }
    }

    // Half a second is longer than the slide, so the cells stand still when a test touches them.
    void Open() {
        game.Run("tap MainWindow/LimitShopBtn\nwait .5");
        ASSERT_NE(ShopWindow::Find(), nullptr);
    }
    // Insists that the window has really gone, so the next Open() builds its texts anew. Tests
    // look their cells up again after it.
    void Close() {
        game.Run("tap ShopWindow/CloseBtn\nwait .5");
        ASSERT_EQ(ShopWindow::Find(), nullptr);
    }

    static ShopItemView& FreeDiamonds() { return *ShopWindow::Find()->ui_ShopTopScrollView->Items().at(0); }
    /// The offer of that row of the shop table, in whichever list holds it.
    static ShopItemView& Offer(int row) {
        // Gathers the cells of both lists into one vector and searches it by row id. An unknown
        // row throws, which fails the test at once instead of handing back some other cell.
        const ShopWindow& shop = *ShopWindow::Find();
        std::vector<Handle<ShopItemView>> cells = shop.ui_GoldExchangeScrollView->Items();
        const auto& speedUps =
            playtest::ActiveControl("ShopWindow/ShopSpeedScrollView").GetComponent<ShopSpeedScrollView>()->Items();
        cells.insert(cells.end(), speedUps.begin(), speedUps.end());
        for (const Handle<ShopItemView>& cell : cells) {
            if (cell->_data->m_t_id == row) return *cell;
        }
        throw std::out_of_range("no such offer");
    }
    /// Touches its button, and lets its toast rise.
    void Tap(const ShopItemView& cell) {
        game.TouchAt(playtest::CentreOf(cell.mBuyButton->Owner()));
        game.Wait(0.3);
    }
    /// Rewards fly to their counter, and toasts go.
    void Settle() { game.Wait(1.5); }
    static std::string TextOn(const ShopItemView& cell) { return cell.mButtonText->GetText(); }
    static bool IsShown(std::string_view path) { return playtest::FindControl(path)->IsActiveInHierarchy(); }
    /// Toasts wait for each other.
    bool IsToasted(std::string_view text) {
        // Looks through every Text in the scene for one that shows exactly these words, again and
        // again until it appears or the time is up, since an earlier toast may still hold it back.
        return game.WaitUntil(
            [text] {
                return std::ranges::any_of(Scene::Get().FindComponents<Text>(), [text](const Text* label) {
                    return label->GetText() == text && label->Owner().IsActiveInHierarchy();
                });
            },
            3);
    }
    static CommonData& Account() { return GameData::Instance().commonData; }
    static int Coins() { return GameData::Instance().CurrentWorld().CoinCount(); }

    playtest::Session game{{.tutorialDone = true}};
    Object listener;
    std::vector<std::string> events;
};

TEST_F(Shop, ItSlidesInOverTheCityPausedAndSlidesAwayOnClose) {
    game.Run("tap MainWindow/LimitShopBtn");
    // Taken before any waiting, so the first check sees the panel still far out to the left.
    const RectTransform& panel = *ShopWindow::Find()->ui_AniBg->GetComponent<RectTransform>();
    EXPECT_LT(panel.AnchoredPosition().x, -500);
    game.Wait(0.35);  // On real time, though the game stands still.
    EXPECT_EQ(panel.AnchoredPosition().x, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(events, ElementsAre("Main_BtnClick_Shop"));
    Close();
    EXPECT_EQ(Time::Scale(), 1);

    // The second way in, through the diamond counter, raises the shop event twice where the shop's
    // own button raises it once.
    events.clear();
    game.Run("tap MainWindow/DiamondArea/DiamondAddBtn\nwait .5");
    EXPECT_NE(ShopWindow::Find(), nullptr);
    EXPECT_THAT(events, ElementsAre("Main_BtnClick_Shop", "Main_BtnClick_Shop"));  // The counter's and the shop's.
}

// A null left marks a coin pack; otherwise it reads the time remaining on that speed-up. The test
// branches on it to decide which of the two a purchase must change and which it must leave alone.
struct PricedOffer {
    int row;
    std::string_view tapEvent;  // Empty for none.
    std::string_view started;   // The speed-up's start event; empty for coins.
    double (CommonData::*left)() const = nullptr;
};

const PricedOffer kPricedOffers[] = {
    {9, "Shop_BtnClick_BuyGold_x1", ""},
    {10, "Shop_BtnClick_BuyGold_x2", ""},
    {11, "Shop_BtnClick_BuyGold_x3", ""},
    {12, "Shop_BtnClick_Gem_15000", "700", &CommonData::ShopDoubleSpeedLeftTime},
    {13, "", "702", &CommonData::ShopThreeTimesSpeedLeftTime},
    {14, "", "704", &CommonData::ShopFiveTimesSpeedLeftTIme},
};

TEST_F(Shop, EachOfferIsBoughtWithItsDiamondsAndRefusedWhenTheyAreShort) {
    Open();
    for (const PricedOffer& each : kPricedOffers) {
        SCOPED_TRACE(each.row);
        ShopItemView& offer = Offer(each.row);
        const t_shopBean& row = *offer._data;
        // The price is charged in diamonds, whatever the field is called, and in whole ones.
        const int price = static_cast<int>(row.m_price_dollar);
        const int coins = Coins();
        const double left = each.left ? (Account().*each.left)() : 0;
        EXPECT_EQ(TextOn(offer), std::to_string(price));

        // What both attempts must raise: a refused tap still reports itself. The speed-up's start
        // event is added only for the purchase.
        std::vector<std::string_view> heard;
        if (!each.tapEvent.empty()) heard.push_back(each.tapEvent);

        Account().SetDiamondCount(price - 1);
        events.clear();
        Tap(offer);
        EXPECT_TRUE(IsToasted("Not enough gems"));
        // Waits out any flight before the account is read, so a reward given by mistake would have
        // landed and be noticed.
        Settle();
        EXPECT_THAT(events, testing::ElementsAreArray(heard));
        EXPECT_EQ(Account().DiamondCount(), price - 1);
        EXPECT_EQ(Coins(), coins);
        if (each.left) {
            EXPECT_EQ((Account().*each.left)(), left);
        }

        Account().SetDiamondCount(price);  // Exactly the price is enough.
        events.clear();
        Tap(offer);
        EXPECT_TRUE(IsToasted("It's yours!"));
        Settle();
        EXPECT_EQ(Account().DiamondCount(), 0);
        if (each.left) {
            heard.push_back(each.started);
            EXPECT_EQ((Account().*each.left)(), left + row.m_value);  // Added to what is left, while paused.
            EXPECT_EQ(Coins(), coins);
        } else {
            // A coin pack's value is a multiple of the current coin unit, not a number of coins.
            EXPECT_EQ(Coins(), coins + BeanManager::Instance().CurrentCoinUnit() * static_cast<int>(row.m_value));
        }
        EXPECT_THAT(events, testing::ElementsAreArray(heard));
    }
}

TEST_F(Shop, TheFreeDiamondsArePaidOnceAndComeBackADayLater) {
    EXPECT_TRUE(IsShown("MainWindow/LimitShopBtnDot"));
    Open();
    ShopItemView& free = FreeDiamonds();
    EXPECT_EQ(TextOn(free), "FREE");
    EXPECT_TRUE(IsShown("ShopWindow/Dot"));
    const int diamonds = Account().DiamondCount();
    const int gift = static_cast<int>(free._data->m_value);

    // The gift is claimed here. Its button turns into a countdown at once, while the diamonds are
    // counted only after their flight.
    Tap(free);
    // About 0.3 seconds of the day have gone, yet the full 24 hours show, because a second that
    // has begun still counts as whole. After Settle() about 1.8 seconds have gone and the text
    // reads 23:59:59.
    EXPECT_EQ(TextOn(free), "24:00:00");
    EXPECT_TRUE(ShopWindow::Find()->ui_CloseBtn->IsInteractable());
    Settle();
    EXPECT_EQ(Account().DiamondCount(), diamonds + gift);
    EXPECT_THAT(events, ElementsAre("Main_BtnClick_Shop", "Shop_BtnClick_FreeGem"));
    EXPECT_EQ(TextOn(free), "23:59:59");  // It counts down on real time, though the game is paused.
    // A touch during the countdown must pay nothing, even though it lands on the same button.
    Tap(free);
    Settle();
    EXPECT_EQ(Account().DiamondCount(), diamonds + gift);
    Close();
    EXPECT_FALSE(IsShown("MainWindow/LimitShopBtnDot"));

    const DateTime claimed = *DateTime::Parse(Account().LastGetFreeDiamondTime());
    // Moves the clock to two seconds before the gift is due, counted from the time the account
    // stored and not from the test's own reckoning.
    VirtualClock::Get().Set(claimed.AddSeconds(kDay - 2));
    Open();
    EXPECT_EQ(TextOn(FreeDiamonds()), "00:00:02");
    game.Wait(2);  // Its countdown ends in the open shop.
    EXPECT_EQ(TextOn(FreeDiamonds()), "FREE");
    Tap(FreeDiamonds());
    Settle();
    EXPECT_EQ(Account().DiamondCount(), diamonds + 2 * gift);
}

TEST_F(Shop, AClaimMadeADayAgoOrMoreIsFreeAndOneLessRecentCountsDown) {
    const struct {
        double secondsAgo;
        // Exactly a day is already free. At a day less one second, the half second spent in Open()
        // leaves about half a second, which still shows as 00:00:01. An hour ago leaves 86400 -
        // 3600 = 82800 seconds, or 23:00:00.
        std::string_view shows;
    } cases[] = {{kDay, "FREE"}, {3 * kDay, "FREE"}, {kDay - 1, "00:00:01"}, {3600, "23:00:00"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAgo);
        Account().SetLastGetFreeDiamondTime(DateTime::Now().AddSeconds(-each.secondsAgo).ToText());
        Open();
        EXPECT_EQ(TextOn(FreeDiamonds()), each.shows);
        EXPECT_EQ(IsShown("ShopWindow/Dot"), each.shows == "FREE");
        Close();
    }
}

// Read as "now" at every look, such a time would lock the free diamonds for good.
TEST_F(Shop, AnUnreadableClaimTimeWaitsOneDayFromTheFirstLook) {
    // Text that cannot be parsed as a time.
    Account().SetLastGetFreeDiamondTime("a while ago");
    Open();
    EXPECT_EQ(TextOn(FreeDiamonds()), "24:00:00");
    Close();
    // The first look has replaced the unreadable text with a time that parses, and the wait runs
    // from there. The later looks are placed half a day and a whole day after it.
    const std::optional<DateTime> firstLook = DateTime::Parse(Account().LastGetFreeDiamondTime());
    ASSERT_TRUE(firstLook);

    VirtualClock::Get().Set(firstLook->AddSeconds(kDay / 2.0));
    Open();
    EXPECT_EQ(TextOn(FreeDiamonds()), "12:00:00");
    Close();

    VirtualClock::Get().Set(firstLook->AddSeconds(kDay));
    Open();
    EXPECT_EQ(TextOn(FreeDiamonds()), "FREE");
    Tap(FreeDiamonds());
    // The new claim starts a full day of its own.
    EXPECT_EQ(TextOn(FreeDiamonds()), "24:00:00");
}

TEST(ShopPlay, OnlyTheKeenPlayerTakesTheFreeDiamonds) {
    // Each script gets a session of its own, so neither run sees the other's claim. An empty claim
    // time means that the gift was never taken.
    for (const auto& [script, claims] : {std::pair{"play 20", true}, std::pair{"play 20 frugal", false}}) {
        SCOPED_TRACE(script);
        playtest::Session game({.tutorialDone = true});
        game.Run(script);
        EXPECT_EQ(!GameData::Instance().commonData.LastGetFreeDiamondTime().empty(), claims);
        EXPECT_EQ(ShopWindow::Find(), nullptr) << "it closes the shop again";
    }
}

}  // namespace
}  // namespace kerbside
