/*
 * Runs the slot machine's controller inside a game session, with fakes in place of its reels,
 * jackpot panel, piece figures and screen. Most tests put a small strip of prize rows into the
 * shared tables, spin by TriggerSlots or OnAdsWatched, and let the game run until the machine is
 * idle. The fakes note what they were told, while observers collect the row that each spin ended
 * on and the currency that arrived, so draw, reel stop and payment can be compared. Rows are
 * compared by address, so pointers to them are taken after the strip is set.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/minigames/SlotsTesting.h"
#include "minigames/slots/KQSlotsControl.h"
#include "playtest/Session.h"
#include "services/RemoteConfig.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

using namespace TableKinds;
using slots_testing::OwnTruck;
using slots_testing::UseStrip;
using testing::ElementsAre;

// The fakes and the tests share this one clock, so a reel's end can be compared directly with a
// time measured in a test.
double RealNow() {
    return Time::Now(Clock::Real);
}

/// Turns for its delay and time, and remembers where and when it was sent.
class FakeReel final : public SlotsReel {
public:
    void BeginScroll(float time, int idx, float delay) override {
        stops.push_back(idx);
        starts.push_back(RealNow() + delay);
        // The delay counts as turning too: a delay of 1 and a time of 2 keep the reel round for 3
        // seconds from the call.
        until = RealNow() + delay + time;
    }
    bool IsRound() const override { return RealNow() < until; }

    // One entry for each call, so index i in both lists belongs to spin i.
    std::vector<int> stops;
    std::vector<double> starts;
    double until = 0;
};

class FakeJackpot final : public SlotsJackpot {
public:
    // Gives back what the test has put in `best`; null stands for a panel with no cleaner to give.
    const t_cleanerBean* BestReward() const override { return best; }
    void PauseCoountDown() override { ++pauses; }
    void RefreshReward() override { ++refreshes; }

    const t_cleanerBean* best = nullptr;
    int pauses = 0, refreshes = 0;
};

/// Shows a piece for two seconds, as the figures do.
class FakeFigures final : public SlotsPieceFigures {
public:
    void PlayAnimationWithId(const SlotData& record, const std::string&, int, Done done) override {
        shown.push_back(record.skinInfo);
        // The record and the callback are captured by value, because the references end long
        // before the two seconds do. Real time keeps the figures on the reels' clock.
        TimerTween::Delay(2, {this, [record, done] { done(record, record.row->m_icon); }}).SetUseRealTime(true).Start();
    }

    std::vector<const t_boxBean*> shown;
};

// Also an Object, so that the observers can be registered under it.
class FakeScreen final : public Object, public SlotsScreen {
public:
    void BeginSlots() override { ++begun; }
    void ShowEffectWithDataSource(const SlotData& record) override { effects.push_back(record.row); }
    Vec3 RootPositionOf(const GameObject& object) const override { return object.Position(); }
    Vec3 CoinTarget() const override { return {-300, 900, 0}; }
    Vec3 DiamondTarget() const override { return {300, 900, 0}; }

    int begun = 0;
    Rows<t_slotsBean> effects;
};

/// The machine in a running game, with stand-ins for the reels, the jackpot panel, the figures and the screen.
class SlotMachine : public testing::Test {
protected:
    SlotMachine() {
        // The machine is built only once the main window is up, or after ten seconds at most.
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        GameObject& object = GameObject::Create("Machine");
        machine = &object.AddComponent<KQSlotsControl>();
        for (int i = 0; i < 3; ++i) {
            reels.push_back(&GameObject::Create(fmt::format("Reel{}", i), &object).AddComponent<FakeReel>());
            machine->items.push_back(reels.back());
        }
        jackpot = &object.AddComponent<FakeJackpot>();
        figures = &GameObject::Create("Figures", &object).AddComponent<FakeFigures>();
        machine->mRewardInfo = jackpot;
        machine->mAnimationControl = figures;
        // Comes after the reels, the panel and the figures have been assigned, so the machine is
        // complete when it opens.
        machine->OnOpen(screen);

        EventManager& notices = EventManager::Instance();
        notices.AddObserver(NotificationKey::OnSlotsEndedKey, &screen,
                            [this](const Value& row) { ended.push_back(row.As<const t_slotsBean*>()); });
        for (const std::string_view key :
             {NotificationKey::OnGetCoinAnimationEnd, NotificationKey::OnGetDiamondAnimationEnd})
            notices.AddObserver(key, &screen,
                                [this](const Value& arrived) { paid.push_back(arrived.As<CurrencyArrived>()); });
        Account().SetSlotsRollTimes(10);  // Past the account's first draw.
    }

    static CommonData& Account() { return GameData::Instance().commonData; }
    static GameDataManager& Tables() { return GameDataManager::Instance(); }

    static int StripIndex(const t_slotsBean* row) {
        const auto& strip = Tables().t_slotsContainer.list;
        // Searches by address in the whole strip, owned prizes included. A row that is not on it
        // gives the strip's length.
        return static_cast<int>(std::ranges::find(strip, row) - strip.begin());
    }
    // Cleaners and trucks are unlocked by icon in the same account, which takes all of them out of
    // the draw.
    static void OwnEverySkin() {
        for (const t_cleanerBean* cleaner : Tables().t_cleanerContainer.list) Account().UnlockSkin(cleaner->m_icon);
        for (const t_carBean* truck : Tables().t_carContainer.list) Account().UnlockSkin(truck->m_icon);
    }

    /// Spins until the machine is idle again; false if it does not get there.
    bool RunToIdle(double seconds = 30) {
        return slots_testing::RunToIdle(
            game, [this] { return machine->isAvalable(); }, seconds);
    }

    // Declared first, so the game exists before the other members and before the constructor's
    // body builds the machine in it.
    playtest::Session game{{.tutorialDone = true}};
    Handle<KQSlotsControl> machine;
    std::vector<Handle<FakeReel>> reels;
    Handle<FakeJackpot> jackpot;
    Handle<FakeFigures> figures;
    FakeScreen screen;
    Rows<t_slotsBean> ended;
    std::vector<CurrencyArrived> paid;
};

// In the last case the weights 2.9, 0.9 and 1 count as 2, 0 and 1, so about 2667, 0 and 1333 of
// the 4000 draws are expected.
TEST_F(SlotMachine, SeededDrawsFollowTheWholePartOfTheWeightsOfWhatCanStillBeWon) {
    const struct {
        std::string_view name;
        std::function<void()> setUp;
    } kCases[] = {
        {"the shipped table, nothing owned", [] {}},
        {"a truck owned", [] { OwnTruck(4); }},
        {"every skin owned", OwnEverySkin},
        {"fractions and nothing",
         [] {
             UseStrip({{.m_t_id = 1, .m_weight = 2.9f, .m_type = kSlotGold, .m_value = 1},
                       {.m_t_id = 2, .m_weight = 0.9f, .m_type = kSlotDiamonds, .m_value = 1},
                       {.m_t_id = 3, .m_weight = 1, .m_type = kSlotBlank}});
         }},
    };
    constexpr int kDraws = 4000;
    for (const auto& [name, setUp] : kCases) {
        SCOPED_TRACE(name);
        setUp();
        // Each draw starts from the same account, so that the pieces it counts do not change the next.
        const GameDataCommonModel before = Account().DataSource();
        // Worked out once for the whole case, which holds because each draw starts from the same
        // account.
        const Rows<t_slotsBean> offered = BeanManager::Instance().GetSlotsBeansWithTemp({});
        double total = 0;
        // Cut to whole numbers before adding; cutting the sum in place of the parts would give 4
        // and not 3 for the last case.
        for (const t_slotsBean* row : offered) total += std::trunc(row->m_weight);

        // A fixed seed makes a pass or a failure come out the same on each run.
        Random::Seed(11);
        std::map<const t_slotsBean*, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            Account().DataSource() = before;
            const std::optional<SlotData> drawn = machine->FetchCurrentReward();
            ASSERT_TRUE(drawn);
            ++counts[drawn->row];
            // The index given to the reels counts along the whole strip, not along the rows still
            // on offer.
            ASSERT_EQ(drawn->idx, StripIndex(drawn->row));
        }
        // Goes over the whole strip, so that a row no longer on offer is checked as well, with an
        // expected count of 0.
        for (const t_slotsBean* row : Tables().t_slotsContainer.list) {
            const bool isOffered = std::ranges::count(offered, row) > 0;
            const double share = isOffered ? std::trunc(row->m_weight) / total : 0;
            // Four standard deviations of a binomial count, plus 1 so the bound is not zero when
            // the share is. For a share of 2/3 this is 4 * sqrt(889) + 1, about 120.
            const double spread = 4 * std::sqrt(kDraws * share * (1 - share)) + 1;
            EXPECT_NEAR(counts[row], kDraws * share, spread) << "row " << row->m_t_id;
        }
        // Takes back the last draw. What setUp unlocked stays, so the later cases build on the
        // earlier ones.
        Account().DataSource() = before;
    }
}

TEST_F(SlotMachine, EveryKindOfPrizeIsPaidWhenTheReelsStop) {
    // Coin prizes are multiples of this unit, which depends on where the player is.
    const int coinUnit = BeanManager::Instance().CurrentCoinUnit();
    const t_cleanerBean* cleaner = BeanManager::Instance().GetLockedCleanerBeans().front();
    const t_carBean* truck = BeanManager::Instance().GetCarBean(3);
    ASSERT_TRUE(cleaner && truck && coinUnit > 0);
    // The panel's cleaner is what the jackpot row gives, so it must be set before that case spins.
    jackpot->best = cleaner;

    const auto hasPiece = [] { return Account().DataSource().slotsPiecesCount.Size() == 1; };
    const auto hasCleaner = [cleaner] { return Account().IsSkinUnlocked(cleaner->m_icon); };
    const auto hasTruck = [truck] { return Account().IsSkinUnlocked(truck->m_icon); };
    // Values lose their fraction: gold 2.9 pays two coin units, diamonds 2.9 pay two, and truck
    // 3.5 means truck 3. In the flights, currency 1 is coins and 2 is diamonds.
    const struct {
        t_slotsBean row;
        std::vector<std::pair<int, int>> flights;  // {currency, amount}
        std::function<bool()> won;                 // Null when nothing but the flights is won.
        bool wonWhenDrawn;
        int figuresShown, effects;
    } kCases[] = {
        {{.m_type = kSlotGold, .m_value = 2.9f}, {{1, 2 * coinUnit}}, nullptr, false, 0, 1},
        {{.m_type = kSlotDiamonds, .m_value = 2.9f}, {{2, 2}}, nullptr, false, 0, 1},
        {{.m_type = kSlotPiece}, {}, hasPiece, true, 1, 0},
        {{.m_type = kSlotJackpot}, {}, hasCleaner, false, 0, 1},
        {{.m_type = kSlotTruck1, .m_value = 3.5f}, {}, hasTruck, false, 0, 1},
        {{.m_type = kSlotBlank}, {}, nullptr, false, 0, 1},
    };
    for (const auto& kase : kCases) {
        SCOPED_TRACE(kase.row.m_type);
        t_slotsBean row = kase.row;
        row.m_t_id = 5, row.m_weight = 1;
        UseStrip({row});
        // Taken from the table after the strip is set, because the machine reports the table's row
        // and not the local copy.
        const t_slotsBean* prize = Tables().t_slotsContainer.list.front();
        ended.clear(), paid.clear(), figures->shown.clear(), screen.effects.clear();

        const double spunAt = RealNow();
        machine->TriggerSlots();
        // Checked before a frame has run. Cleaner and truck must still be locked, while the piece
        // is already in the account.
        EXPECT_EQ(kase.won && kase.won(), kase.wonWhenDrawn) << "a piece counts when it is drawn";
        ASSERT_TRUE(RunToIdle());
        // The machine is idle before the coins and diamonds have reached their targets, so the
        // payments need this extra time.
        game.Wait(1.5);  // The flights land.

        EXPECT_NEAR(reels[0]->starts.back() - spunAt, 0, 0.05) << "a single spin starts at once";
        EXPECT_THAT(ended, ElementsAre(prize));
        std::vector<std::pair<int, int>> flights;
        for (const CurrencyArrived& flight : paid) flights.emplace_back(flight.type, flight.amount);
        EXPECT_EQ(flights, kase.flights);
        EXPECT_TRUE(!kase.won || kase.won());
        EXPECT_EQ(figures->shown.size(), size_t(kase.figuresShown));
        EXPECT_EQ(screen.effects.size(), size_t(kase.effects));
    }
    // One pause over all six cases: the other prizes leave the jackpot panel alone.
    EXPECT_EQ(jackpot->pauses, 1);
    EXPECT_EQ(jackpot->refreshes, 1) << "a new jackpot cleaner after the win";

    // A jackpot while the panel has no cleaner to give ends without a win.
    jackpot->best = nullptr;
    UseStrip({{.m_t_id = 5, .m_weight = 1, .m_type = kSlotJackpot}});
    // The number of unlocked skins before the spin; it must be the same afterwards, as there is
    // nothing to win.
    const size_t owned = Account().DataSource().CharacterUnlockInfo.Size();
    ended.clear();
    machine->TriggerSlots();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(Account().DataSource().CharacterUnlockInfo.Size(), owned);
    // Still the one pause from the earlier win, so the empty jackpot did not touch the panel.
    EXPECT_EQ(jackpot->pauses, 1);
}

// The coins are second among the rows still drawn but stand at index 2 on the strip. The reels
// must be sent to 2, or they would stop on the owned truck.
TEST_F(SlotMachine, AResultStopsTheReelsOnThePaidPrizeAlsoOnceRowsBeforeItDropOut) {
    // The truck before the coins is owned, so it is no longer drawn, but it keeps its place on the strip.
    UseStrip({{.m_t_id = 1, .m_weight = 1, .m_type = kSlotDiamonds, .m_value = 1},
              {.m_t_id = 2, .m_weight = 1, .m_type = kSlotTruck1, .m_value = 4},
              {.m_t_id = 3, .m_weight = 1, .m_type = kSlotGold, .m_value = 1}});
    OwnTruck(4);
    Random::Seed(3);
    // Eight spins are queued without a frame between them, and the machine then plays them in
    // order.
    for (int spin = 0; spin < 8; ++spin) machine->TriggerSlots();
    ASSERT_TRUE(RunToIdle(60));

    ASSERT_EQ(ended.size(), 8u);
    // Guards the test itself: if the seed gave only diamonds, at index 0 in both lists, the check
    // below would prove nothing.
    EXPECT_EQ(std::ranges::count(ended, Tables().t_slotsContainer.list[2]) > 0, true) << "the coins came";
    for (size_t i = 0; i < ended.size(); ++i) {
        for (const Handle<FakeReel>& reel : reels) EXPECT_EQ(reel->stops[i], StripIndex(ended[i])) << "spin " << i;
    }
}

// Both truck rows are shut out while one truck is waiting to be paid, also the row for the other
// truck.
TEST_F(SlotMachine, NoTruckIsDrawnWhileAnotherWaitsInTheQueue) {
    UseStrip({{.m_t_id = 1, .m_weight = 1, .m_type = kSlotTruck1, .m_value = 3},
              {.m_t_id = 2, .m_weight = 1, .m_type = kSlotTruck2, .m_value = 4},
              {.m_t_id = 3, .m_weight = 1, .m_type = kSlotBlank}});
    Random::Seed(9);
    // No frame runs in this loop, so all twenty spins are queued before the first truck can be
    // handed over.
    for (int spin = 0; spin < 20; ++spin) machine->TriggerSlots();
    ASSERT_TRUE(RunToIdle(120));
    ASSERT_EQ(ended.size(), 20u);
    EXPECT_EQ(std::ranges::count_if(ended, [](const t_slotsBean* row) { return row->m_type != kSlotBlank; }), 1);
}

TEST_F(SlotMachine, WithEverySkinOwnedEverySpinEndsOnCoinsDiamondsOrNothing) {
    OwnEverySkin();
    ASSERT_TRUE(BeanManager::Instance().GetLockedCleanerBeans().empty());
    Random::Seed(5);
    for (int spin = 0; spin < 12; ++spin) machine->TriggerSlots();
    // An advert adds a batch of three to the twelve queued spins, which makes the fifteen results
    // below.
    ASSERT_TRUE(machine->OnAdsWatched());
    ASSERT_TRUE(RunToIdle(90));

    ASSERT_EQ(ended.size(), 15u);
    for (const t_slotsBean* row : ended) {
        EXPECT_TRUE(row->m_type == kSlotGold || row->m_type == kSlotDiamonds || row->m_type == kSlotBlank);
    }
    EXPECT_TRUE(figures->shown.empty());
}

// In both cases a piece row is drawn with no piece attached, so there is no figure to wait for.
// The second case empties the shared table of pieces and therefore has to come last.
TEST_F(SlotMachine, APieceResultWithoutAPieceEndsWhenTheReelsStop) {
    const struct {
        std::string_view name;
        int rollsBefore;
        bool keepPieces;
    } kCases[] = {
        {"the account's first draw is a piece row", 0, true},
        {"no piece is left to give", 10, false},
    };
    for (const auto& [name, rollsBefore, keepPieces] : kCases) {
        SCOPED_TRACE(name);
        UseStrip({{.m_t_id = 1, .m_weight = 1, .m_type = kSlotPiece}});
        if (!keepPieces) Tables().t_boxContainer.list.clear();
        Account().SetSlotsRollTimes(rollsBefore);
        ended.clear();

        machine->TriggerSlots();
        game.Step(2);
        // Makes sure that the reel is already turning for this spin, so that `until` is not the
        // end of an earlier one.
        ASSERT_TRUE(reels[2]->IsRound());
        const double stopped = reels[2]->until;
        ASSERT_TRUE(RunToIdle(10));
        EXPECT_THAT(ended, ElementsAre(Tables().t_slotsContainer.list.front()));
        // Showing a figure would take two more seconds, so a tenth of a second proves that the
        // step was skipped.
        EXPECT_LT(RealNow() - stopped, 0.1);
        EXPECT_TRUE(figures->shown.empty());
    }
}

TEST_F(SlotMachine, AdvertBatchesAreThreeAPeriodAndComeBackWhenTheCoolDownEnds) {
    CityBuildRewardManager& coolDown = CityBuildRewardManager::Instance();
    // Read from the configuration, so the waits below follow whatever period is set there.
    const int period = RemoteConfigUtil::GetInt(RemoteConfig::SlotsWatchAdCD);
    UseStrip({{.m_t_id = 1, .m_weight = 1, .m_type = kSlotGold, .m_value = 1}});

    // One batch starts at once, then pauses 0.7 s after each result.
    const double start = RealNow();
    ASSERT_TRUE(machine->OnAdsWatched());
    ASSERT_TRUE(RunToIdle(60));
    ASSERT_EQ(ended.size(), 3u);
    const std::vector<double>& starts = reels[0]->starts;
    EXPECT_NEAR(starts[0] - start, 0, 0.05);
    // A spin turns for 2.3 seconds and is followed by the pause, so the starts lie 3.0 seconds
    // apart.
    EXPECT_NEAR(starts[1] - starts[0], 2.3 + 0.7, 0.05);
    EXPECT_NEAR(starts[2] - starts[1], 2.3 + 0.7, 0.05);

    // Counts from 1 because one batch of the period is already used up. The rest are queued
    // together, which leaves six spins waiting.
    for (int batch = 1; batch < KQSlotsControl::kAdvertBatchesPerPeriod; ++batch) ASSERT_TRUE(machine->OnAdsWatched());
    EXPECT_EQ(machine->LastSlotsCount(), 6);
    EXPECT_FALSE(KQSlotsControl::CanWatchAds());
    EXPECT_FALSE(machine->OnAdsWatched());
    EXPECT_EQ(machine->LastSlotsCount(), 6) << "a fourth batch queues nothing";
    ASSERT_TRUE(RunToIdle(60));

    // The period runs from the first batch, so the time already spent is taken off. This stops one
    // second short of its end.
    game.Wait(period - (RealNow() - start) - 1);
    EXPECT_FALSE(KQSlotsControl::CanWatchAds()) << "the period is not over";
    // A period counts whole seconds on frames, so it may run over by a frame a second.
    EXPECT_TRUE(game.WaitUntil(KQSlotsControl::CanWatchAds, 1 + 0.02 * period));
    // The end of the period sets the count back, so the next batch is the first of a new period.
    EXPECT_EQ(coolDown.SlotsWithin5MinsWatchCount, 0);
    ASSERT_TRUE(machine->OnAdsWatched());
    EXPECT_EQ(coolDown.SlotsWithin5MinsWatchCount, 1);
}

// A weight of 0 keeps row one out of the normal draw, so when it does appear, one of the two
// special rules has put it there.
TEST_F(SlotMachine, TheFirstDrawAndABatchThatWinsNothingGiveRowOne) {
    UseStrip({{.m_t_id = 1, .m_weight = 0, .m_type = kSlotDiamonds, .m_value = 5},
              {.m_t_id = 2, .m_weight = 1, .m_type = kSlotBlank}});
    const t_slotsBean *first = Tables().t_slotsContainer.list[0], *blank = Tables().t_slotsContainer.list[1];

    Account().SetSlotsRollTimes(0);
    ASSERT_TRUE(machine->OnAdsWatched());
    ASSERT_TRUE(RunToIdle());
    EXPECT_THAT(ended, ElementsAre(first, blank, blank)) << "the first of the account";
    // The draws of a batch count one by one: 0 + 3 = 3. From here on the rule for the account's
    // first draw no longer applies.
    EXPECT_EQ(Account().SlotsRollTimes(), 3);

    // Runs twice to show that the consolation is given for each batch, not once for the account.
    for (int batch = 0; batch < 2; ++batch) {
        ended.clear();
        ASSERT_TRUE(machine->OnAdsWatched());
        ASSERT_TRUE(RunToIdle());
        // Counted without regard to order, so the test does not fix which of the three spins
        // brings the consolation.
        EXPECT_EQ(std::ranges::count(ended, first), 1) << "one consolation";
        EXPECT_EQ(std::ranges::count(ended, blank), 2);
    }
}

}  // namespace
}  // namespace kerbside
