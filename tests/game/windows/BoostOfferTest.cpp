#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "simulation/Street.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "sites/truck/Player.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

constexpr std::string_view kOfferButton = "MainWindow/ADBufferArea/ADBufferBtn";

CommonData& Account() {
    return GameData::Instance().commonData;
}

std::vector<std::string>& SavedUnlocks() {
    return Account().DataSource().UnLockAdBuffQuene;
}

ADBufferArea& Offer() {
    return *MainWindow::Find()->adBufferArea;
}

CleanerManager& Crew() {
    return CleanerManager::Instance();
}

float Granted(int boost) {
    return BeanManager::Instance().GetAdBufferBean(boost)->m_time;
}

/// A city in play whose account has played long enough for offers, with the tutorial out of the way.
class BoostOffers : public testing::Test {
protected:
    BoostOffers() { Await(); }

    void Await() {
        ASSERT_TRUE(game.WaitUntil(
            [] { return MainWindow::Find() && !WindowManager::Instance().IsWindowOpen("LoginWindow"); }, 10));
        if (WindowManager::Instance().IsWindowOpen("OfflineRewardsWindow")) {
            WindowManager::Instance().CloseWindow("OfflineRewardsWindow");
        }
        ASSERT_TRUE(game.WaitUntil([] { return Time::Scale() == 1; }, 5));
    }

    /// Starts again with these boosts unlocked in the save.
    void StartWith(std::vector<std::string> unlocked) {
        SavedUnlocks() = std::move(unlocked);
        std::vector<std::string>& finishedSteps = Account().DataSource().CurrentGuideStep;
        for (int step = 0; step < static_cast<int>(GuideStepType::None); ++step) {
            finishedSteps.push_back(std::to_string(step));
        }
        Account().SetAccumulateGameTime(ADBufferArea::kPlayTimeBeforeOffers);
        game.Restart();
        Await();
    }

    [[nodiscard]] bool AwaitOffer(double seconds = ADBufferArea::defaultCheckDuration + 3) {
        return game.WaitUntil([] { return Offer().IsOffering(); }, seconds);
    }

    /// Puts away a decoration's open choice, which covers the screen, as a player would before taking an offer.
    void PutAwayChoice() {
        if (const GameObject* mask = playtest::FindControl("UIChooseDiyBuildingWindow/UIMask");
            mask && mask->IsActiveInHierarchy()) {
            game.Run("tap UIChooseDiyBuildingWindow/UIMask\nwait .6");
        }
    }

    void TakeOffer() {
        PutAwayChoice();
        ASSERT_TRUE(Offer().IsOffering());
        game.Run(fmt::format("tap {}", kOfferButton));
    }

    /// The events of this name that were sent, with their payloads.
    std::vector<Payload>& Record(std::string_view event) {
        std::vector<Payload>& sent = recorded[std::string(event)];
        EventDispatcher::Instance().AddListener(
            event, &listener, [&sent](std::string_view, const Payload& paras) { sent.push_back(paras); });
        return sent;
    }

    playtest::Session game{{.tutorialDone = true}};
    Object listener;
    std::map<std::string, std::vector<Payload>> recorded;
};

bool HasAdvertSpeed(const Entity& entity) {
    return entity.GetBuffer(BufferID::ADSpeedUp) != nullptr;
}

/// The truck and every normal cleaner go at the advert speed.
bool AllGoFast() {
    if (!HasAdvertSpeed(street::Truck())) return false;
    return std::ranges::all_of(Crew().allCleaner, [](const Owned<Cleaner>& cleaner) {
        return !cleaner->Is(Cleaner::Kind::Normal) || HasAdvertSpeed(*cleaner);
    });
}

bool NoneGoesFast() {
    return !HasAdvertSpeed(street::Truck()) &&
           std::ranges::none_of(Crew().allCleaner,
                                [](const Owned<Cleaner>& cleaner) { return HasAdvertSpeed(*cleaner); });
}

bool GoldenCleanerWorks() {
    const Cleaner* golden = Crew().GetGoldCleaner();
    return golden && !golden->IsIn(StateType::CleanerInit);
}

/// No cleaner is on the way to the rebuild or at it.
bool NobodyHammers() {
    return std::ranges::none_of(Crew().allCleaner, [](const Owned<Cleaner>& cleaner) {
        return cleaner->IsIn(StateType::CleanerFixForMoveTarget) || cleaner->IsIn(StateType::CleanerFixForWork);
    });
}

struct Boost {
    const char* label;
    int id;
    const char* name;
    std::string_view event;
    double (CommonData::*timeLeft)() const;
    bool (*acts)();
    bool (*isOver)();
};

const Boost kBoosts[] = {
    {"TempCleaners", AdBoost::kTempCleaners, "EXTRA CREW", "Main_AD_BtnClick_MoreWorkers",
     &CommonData::ADTempCleanerLeftTime, [] { return Crew().GetWorkTempCleanersNumber() > 0; },
     [] { return Crew().GetWorkTempCleanersNumber() == 0; }},
    {"Speed", AdBoost::kSpeed, "SPEED x2", "Main_AD_BtnClick_Speedup", &CommonData::ADSpeedingLeftTime, AllGoFast,
     NoneGoesFast},
    // The golden cleaner works whatever its timer holds.
    {"GoldCleaner", AdBoost::kGoldCleaner, "GOLD WORKER", "Main_AD_BtnClick_GoldenWorker",
     &CommonData::ADGoldCleanerLeftTime, GoldenCleanerWorks, GoldenCleanerWorks},
};

class EachBoost : public BoostOffers, public testing::WithParamInterface<Boost> {};

TEST_P(EachBoost, IsGrantedByATapActsAndRunsOut) {
    const Boost& boost = GetParam();
    StartWith({std::to_string(boost.id)});
    std::vector<Payload>& granted = Record(boost.event);
    ASSERT_TRUE(AwaitOffer());
    EXPECT_EQ(playtest::ActiveControl("MainWindow/ADBufferArea/ADDetailText").GetComponent<Text>()->GetText(),
              boost.name);
    EXPECT_TRUE(boost.isOver());  // Not yet.

    TakeOffer();
    EXPECT_FALSE(Offer().IsOffering());
    EXPECT_NEAR((Account().*boost.timeLeft)(), Granted(boost.id), 0.05);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0][0].AsInt(), Account().CurrentLevel() + 1);
    EXPECT_TRUE(game.WaitUntil(boost.acts, 10));

    game.Wait(5);
    EXPECT_NEAR((Account().*boost.timeLeft)(), Granted(boost.id) - 5, 0.05);  // On the game's clock.
    game.Wait(Granted(boost.id) - 5);
    EXPECT_LE((Account().*boost.timeLeft)(), 0);
    EXPECT_GT((Account().*boost.timeLeft)(), -0.05);  // It ends where the last frame leaves it.
    // A cleaner who is hammering stays until the building stands, extra crew too; then it goes like the rest.
    EXPECT_TRUE(game.WaitUntil(NobodyHammers, 120));
    EXPECT_TRUE(game.WaitUntil(boost.isOver, 30));
}

INSTANTIATE_TEST_SUITE_P(BoostOffers, EachBoost, testing::ValuesIn(kBoosts),
                         [](const testing::TestParamInfo<Boost>& info) { return info.param.label; });

TEST_F(BoostOffers, TheEndOfTheSpeedBoostIsSaidOnce) {
    StartWith({});
    std::vector<Payload>& over = Record(EventID::onADSpeedingUpEnd);
    EventDispatcher::Instance().DispatchEvent(EventID::OnADSpeedingUpTrigger);
    ASSERT_TRUE(AllGoFast());
    Account().SetADSpeedingLeftTime(.01);
    game.Step(3);
    EXPECT_EQ(over.size(), 1u);
    EXPECT_LT(Account().ADSpeedingLeftTime(), 0);
    EXPECT_TRUE(NoneGoesFast());
}

// Resting needs a repair site, where the truck stands from early on in the first city.
TEST_F(BoostOffers, NoRestWakesTheSleepersAtOnceAndKeepsTheTiredAtWorkUntilItRunsOut) {
    StartWith({std::to_string(AdBoost::kNoRest)});
    ASSERT_TRUE(game.WaitUntil([] { return Crew().GetSleepingCharacter() && Offer().IsOffering(); }, 600));
    Cleaner& sleeper = *Crew().GetSleepingCharacter();
    TakeOffer();
    EXPECT_TRUE(sleeper.GetBuffer(BufferID::MouseClickSpeedUp));  // The lift of one who is woken.
    EXPECT_NEAR(Account().ADNoRestLeftTime(), Granted(AdBoost::kNoRest), 0.05);

    // Tired out, it works on while the boost runs, and rests at its next chance once the boost is over.
    const auto isResting = [&sleeper] {
        return sleeper.IsIn(StateType::CleanerGotoRest) || sleeper.IsIn(StateType::CleanerRestLine) ||
               sleeper.IsIn(StateType::CleanerRest);
    };
    ASSERT_TRUE(game.WaitUntil([&] { return !isResting(); }, 5));
    sleeper.remainingTimeWork = 0;
    EXPECT_FALSE(game.WaitUntil(isResting, 30));
    Account().SetADNoRestLeftTime(.5);  // Not to wait three minutes.
    game.Wait(.6);
    EXPECT_LE(Account().ADNoRestLeftTime(), 0);
    EXPECT_TRUE(game.WaitUntil(isResting, 60));
}

// Nothing moves before a minute and a half of play, but the shop's speed-ups always count down.
TEST_F(BoostOffers, BeforeTheGateOnlyTheShopSpeedUpsCountDown) {
    StartWith({std::to_string(AdBoost::kTempCleaners)});
    Account().SetAccumulateGameTime(0);
    Account().SetADTempCleanerLeftTime(50);
    Account().SetShopDoubleSpeedLeftTime(50);
    std::vector<Payload>& shopOver = Record(EventID::OnShopDoubleSpeedUpEnd);
    game.Wait(ADBufferArea::defaultCheckDuration + 3);
    EXPECT_FALSE(Offer().IsOffering());
    EXPECT_EQ(Account().ADTempCleanerLeftTime(), 50);
    const double shopLeft = Account().ShopDoubleSpeedLeftTime();
    EXPECT_LT(shopLeft, 50 - ADBufferArea::defaultCheckDuration);
    game.Wait(shopLeft + .1);
    EXPECT_EQ(shopOver.size(), 1u);
}

TEST_F(BoostOffers, AnUnknownSavedBoostIsSkipped) {
    StartWith({"42", "four", "", "4", std::to_string(AdBoost::kSpeed)});
    ASSERT_TRUE(AwaitOffer());
    EXPECT_EQ(Offer().OfferedBoost(), AdBoost::kSpeed);
    TakeOffer();
    EXPECT_GT(Account().ADSpeedingLeftTime(), 0);
    EXPECT_EQ(SavedUnlocks().size(), 5u);  // Kept as they were saved.
}

// A row unlocked on the way is remembered and offered before the others, even while its boost runs; adverts stack.
TEST_F(BoostOffers, ABoostUnlockedByItsRuleIsOfferedFirstAndAddsToWhatIsLeft) {
    StartWith({std::to_string(AdBoost::kSpeed)});
    const t_adBufferBean& crew = *BeanManager::Instance().GetAdBufferBean(AdBoost::kTempCleaners);
    ASSERT_EQ(crew.m_unlockType, ADBuffUnlockCheck::kAtCleanerLevel);
    Account().SetADTempCleanerLeftTime(100);
    GameData::Instance().CurrentWorld().SetCleanerLv(crew.m_unlockValue);
    const std::vector<std::string> expected = {"3", "1"};
    EXPECT_EQ(SavedUnlocks(), expected);

    ASSERT_TRUE(AwaitOffer());
    EXPECT_EQ(Offer().OfferedBoost(), AdBoost::kTempCleaners);
    PutAwayChoice();  // The boost runs on meanwhile.
    const double left = Account().ADTempCleanerLeftTime();
    TakeOffer();
    EXPECT_NEAR(Account().ADTempCleanerLeftTime(), left + crew.m_time, 0.1);  // Less the frames of the tap.
}

TEST_F(BoostOffers, TheWatchersEndWithTheirWindow) {
    StartWith({});
    WindowManager::Instance().CloseWindow(WindowNames::MainWindow, true);
    GameData::Instance().CurrentWorld().SetCleanerLv(20);
    game.Wait(100);  // Past the delay of the speed boost.
    EXPECT_THAT(SavedUnlocks(), testing::IsEmpty());
}

// Every piece pays double already, so a saved double-coin boost is dropped and its offer stays out of reach.
TEST_F(BoostOffers, TheDoubleCoinOfferStaysParkedAndItsTimerAtZero) {
    Account().SetADCoinMultyLeftTime(120);
    StartWith({});
    EXPECT_EQ(Account().ADCoinMultyLeftTime(), 0);
    EXPECT_FALSE(playtest::FindControl("MainWindow/ADBufferDoubleCoinArea/ADBuffCounDownArea")->IsActiveSelf());
    EXPECT_FALSE(playtest::CanBeTapped(playtest::ActiveControl("MainWindow/ADBufferDoubleCoinArea/DoubleCoinBtn")));
}

}  // namespace
}  // namespace kerbside
