/*
 * Checks the older slot panel against the live slot machine: what it draws, what it pays and where
 * its reels stop. The fixture opens the real window, lays the panel over it and collects the
 * notices of ended spins and landed currency, which the tests compare with the expected row and
 * amounts. Draws are compared by reseeding the shared random generator and restoring the account
 * between the two machines. Tables and account are shared, so a changed strip or an unlocked truck
 * lasts for the rest of a test.
 */
#include <gmock/gmock.h>

#include <functional>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/windows/WindowManager.h"
#include "game/minigames/SlotsTesting.h"
#include "minigames/slots/KQSlotsControl.h"
#include "minigames/slots/SlotsPanl.h"
#include "minigames/slots/SlotsWindow.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

using namespace TableKinds;
using slots_testing::OwnTruck;
using slots_testing::UseStrip;
using testing::ElementsAre;

/// The older panel laid over the slot machine's window, as playtest shows it, and the live machine beside it.
class OlderSlotPanel : public testing::Test {
protected:
    OlderSlotPanel() {
        game.Run("open SlotsWindow");
        SlotsWindow* window = SlotsWindow::Find();
        GameObject* model = Resources::Instantiate("Prefabs/Slots/SlotsPanl", window->rootObj.operator->());
        panel = model->GetComponent<SlotsPanl>();
        jackpot = model->GetComponentInChildren<SlotsRewardImg>();
        game.Step();
        panel->OnOpen(*window);
        jackpot->OnSlotsOpen();
        machine = &GameObject::Create("Machine").AddComponent<KQSlotsControl>();

        EventManager& notices = EventManager::Instance();
        notices.AddObserver(NotificationKey::OnSlotsEndedKey, &listener,
                            [this](const Value& row) { ended.push_back(row.As<const t_slotsBean*>()); });
        // These notices come when a flight lands, not when the prize is won, so a test must let
        // the flights finish before it reads the paid list.
        for (const std::string_view key :
             {NotificationKey::OnGetCoinAnimationEnd, NotificationKey::OnGetDiamondAnimationEnd})
            notices.AddObserver(key, &listener, [this](const Value& arrived) {
                const auto& flight = arrived.As<CurrencyArrived>();
                paid.emplace_back(flight.type, flight.amount);
            });
        Account().SetSlotsRollTimes(10);  // Past the account's first draw.
    }

    static CommonData& Account() { return GameData::Instance().commonData; }
    static GameDataManager& Tables() { return GameDataManager::Instance(); }

    bool RunToIdle(double seconds = 30) {
        return slots_testing::RunToIdle(
            game, [this] { return panel->isAvalable(); }, seconds);
    }

    playtest::Session game;
    Handle<SlotsPanl> panel;
    Handle<SlotsRewardImg> jackpot;
    Handle<KQSlotsControl> machine;
    Object listener;
    Rows<t_slotsBean> ended;
    std::vector<std::pair<int, int>> paid;  // {currency, amount}
};

TEST_F(OlderSlotPanel, ASeededDrawGivesWhatTheMachineGivesAndStopsOnItsPicture) {
    // The cases build on each other, as the session is not reset between them: truck 4 is still
    // owned when the rest are unlocked.
    const struct {
        std::string_view name;
        std::function<void()> setUp;
    } kCases[] = {
        {"nothing owned", [] {}},
        {"a truck owned", [] { OwnTruck(4); }},
        {"every truck owned",
         [] {
             for (const t_carBean* truck : Tables().t_carContainer.list) Account().UnlockSkin(truck->m_icon);
         }},
    };
    // With no piece left to give, the panel still offers the piece row, which gives it nothing; the machine does not.
    for (const auto& [name, setUp] : kCases) {
        SCOPED_TRACE(name);
        setUp();
        // Taken after the setup, so restoring it undoes what a draw changed but keeps the owned
        // trucks.
        const GameDataCommonModel before = Account().DataSource();
        for (int seed = 0; seed < 200; ++seed) {
            Random::Seed(seed);
            const std::optional<SlotData> live = machine->FetchCurrentReward();
            // Both draws need the same account and seed, or a difference would prove nothing. The
            // account is not put back after the panel's last draw, so a count made by it would
            // show in the check after the loop.
            Account().DataSource() = before;
            Random::Seed(seed);
            const std::optional<SlotData> older = panel->FetchCurrentReward();
            ASSERT_TRUE(live && older);
            ASSERT_EQ(older->row, live->row) << "seed " << seed;
            EXPECT_EQ(older->skinInfo, nullptr);
            if (older->Type() != RewardItemType::None) {
                EXPECT_EQ(panel->Sprites.at(older->idx).row, older->row) << "its own picture";
            }
        }
        EXPECT_EQ(Account().SlotsRollTimes(), before.SlotsRollTimes) << "the panel counts no draw";
    }
}

TEST_F(OlderSlotPanel, AResultStopsOnThePaidPrizeAlsoOnceAPictureBeforeItCanNoLongerBeWon) {
    UseStrip({{.m_t_id = 1, .m_weight = 1, .m_icon = "slot_gems", .m_type = kSlotDiamonds, .m_value = 1},
              {.m_t_id = 2, .m_weight = 1, .m_icon = "0", .m_type = kSlotTruck1, .m_value = 4},
              {.m_t_id = 3, .m_weight = 1, .m_icon = "slot_coins", .m_type = kSlotGold, .m_value = 1}});
    // Emptied first, so the three pictures counted below can only come from the new strip.
    panel->Sprites.clear();
    panel->OnOpen(*SlotsWindow::Find());
    ASSERT_EQ(panel->Sprites.size(), 3u);
    // Owned elsewhere while the panel is open: its picture stays until the panel itself pays the truck.
    OwnTruck(4);

    Random::Seed(2);
    for (int draw = 0; draw < 20; ++draw) {
        const std::optional<SlotData> drawn = panel->FetchCurrentReward();
        ASSERT_TRUE(drawn);
        EXPECT_NE(drawn->Type(), RewardItemType::CarSkin1);
        // The owned truck keeps its place at index 1, so coins stay at 2. An index counted over
        // the winnable rows alone would give 1 and stop the reels on the truck.
        EXPECT_EQ(drawn->idx, drawn->Type() == RewardItemType::Gold ? 2 : 0);
    }
}

TEST_F(OlderSlotPanel, EveryKindIsPaidAsTheMachinePaysItExceptPieces) {
    const int coinUnit = BeanManager::Instance().CurrentCoinUnit();
    const t_cleanerBean* cleaner = jackpot->BestReward();
    const t_carBean* truck = BeanManager::Instance().GetCarBean(4);
    ASSERT_TRUE(cleaner && truck && coinUnit > 0);
    const auto owns = [](const std::string& icon) { return [icon] { return Account().IsSkinUnlocked(icon); }; };
    // Fractions are dropped: 2.9 pays 2 diamonds, and at a coin unit of 10 it pays 20 coins, not
    // 29. A null check means no ownership to test, and an empty picture name means the reels lose
    // nothing.
    const struct {
        t_slotsBean row;
        std::vector<std::pair<int, int>> flights;
        std::function<bool()> won;
        std::string_view pictureGone;
    } kCases[] = {
        {{.m_type = kSlotGold, .m_value = 2.9f}, {{1, 2 * coinUnit}}, nullptr, ""},
        {{.m_type = kSlotDiamonds, .m_value = 2.9f}, {{2, 2}}, nullptr, ""},
        {{.m_type = kSlotPiece}, {}, nullptr, ""},
        {{.m_type = kSlotJackpot}, {}, owns(cleaner->m_icon), ""},
        {{.m_type = kSlotTruck1, .m_value = 4}, {}, owns(truck->m_icon), truck->m_icon},
        {{.m_type = kSlotBlank}, {}, nullptr, ""},
    };
    for (const auto& kase : kCases) {
        SCOPED_TRACE(kase.row.m_type);
        t_slotsBean row = kase.row;
        row.m_t_id = 5, row.m_weight = 1;
        // A single row makes the draw certain. The panel is not reopened, so its pictures still
        // come from the strip it opened with.
        UseStrip({row});
        const auto& table = Tables().t_slotsContainer;
        ended.clear(), paid.clear();
        const size_t pictures = panel->Sprites.size();

        panel->TriggerSlots();
        EXPECT_EQ(panel->LastSlotsCount(), 1) << "drawn when its turn comes";
        ASSERT_TRUE(RunToIdle());
        game.Wait(1.5);  // The flights land.

        // The notice carries the table's own row, so it is matched by address with the table's
        // entry and not with the local copy.
        EXPECT_THAT(ended, ElementsAre(table.list.front()));
        EXPECT_EQ(paid, kase.flights);
        EXPECT_TRUE(!kase.won || kase.won());
        EXPECT_EQ(Account().DataSource().slotsPiecesCount.Size(), 0u) << "no piece is ever counted";
        const bool gone =
            std::ranges::find(panel->Sprites, kase.pictureGone, &SlotsPanl::Picture::name) == panel->Sprites.end();
        EXPECT_EQ(panel->Sprites.size(), pictures - (kase.pictureGone.empty() ? 0 : 1));
        EXPECT_TRUE(kase.pictureGone.empty() || gone) << "a won truck leaves the reels";
        EXPECT_EQ(panel->maxRes, static_cast<int>(panel->Sprites.size()));
    }
}

TEST_F(OlderSlotPanel, AReelSendsItsPicturesRoundAndRestsOnTheStop) {
    // Eight pictures, three circles, stop 2: 29 pictures go back to the top, the last four of them come to rest, and
    // the bounce starts on the fourth arrival after that, 29 falls of 0.05 s after the start.
    std::vector<SlotsPanl::Picture> eight;
    // Repeats the panel's pictures up to eight: with three of them, the sixth is the third again,
    // as 5 % 3 = 2.
    for (size_t i = 0; i < 8; ++i) eight.push_back(panel->Sprites[i % panel->Sprites.size()]);
    panel->Sprites = eight;
    SlotsItem& reel = *panel->items[0];
    reel.OnOpen();

    const double start = Time::Now(Clock::Real);
    reel.StartCircleWithCircles(3, 2, 0);
    ASSERT_TRUE(game.WaitUntil([&] { return reel.IsSettling(); }, 5));
    // 29 falls of 0.05 s take 1.45 s, and one frame at 60 a second is allowed because the wait
    // looks between frames.
    EXPECT_NEAR(Time::Now(Clock::Real) - start, 29 * 0.05, 1.0 / 60 + 1e-6);
    EXPECT_EQ(reel.Recycled(), 29);
    ASSERT_TRUE(reel.IsRound());
    ASSERT_TRUE(game.WaitUntil([&] { return !reel.IsRound(); }, 2));
    for (int place = 0; place < SlotsItem::kColumn; ++place) {
        // 26 is three circles of eight plus stop 2: at the rest place 26 % 8 = 2 is the stop, and
        // one place before it 25 % 8 = 1. Counting from 26 and not from 2 keeps the index from
        // going negative.
        EXPECT_EQ(reel.ShownAt(place), eight[(26 - SlotsItem::kRestPlace + place) % 8].sprite) << "place " << place;
    }
}

}  // namespace
}  // namespace kerbside
