#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Globals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/WindowManager.h"
#include "minigames/thief/SceneThiefManager.h"
#include "minigames/thief/ThiefSlots.h"
#include "minigames/thief/ThiefWindow.h"
#include "playtest/Session.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Limits the wait in TapTheThief, so a thief who does not turn up gives a null window and a failed
// assertion instead of an endless run.
constexpr double kLongestWaitForTheThief = 240;

CommonData& Account() {
    return GameData::Instance().commonData;
}

/// The second city in play, where the thief has his first route.
class ThiefInTheCity : public testing::Test {
protected:
    // The city numbers are written into the running game and the restart then builds the scene
    // from them. The thief is looked up after that, as a handle taken earlier would belong to the
    // scene before the restart.
    ThiefInTheCity() {
        game.Wait(2);
        Account().SetCurCityId(2);
        Account().GetBigCityData(1).SetProCityId(2);
        game.Restart();
        game.Wait(2);
        // Any count other than one leaves the handle empty. A constructor cannot use ASSERT
        // macros, so the tests of this fixture check the handle themselves before they use it.
        const auto thieves = Scene::Get().FindComponents<SceneThiefManager>();
        if (thieves.size() == 1) thief = thieves.front();
        // One entry is added per arrival, so the list shows how often coins were paid as well as
        // how many.
        EventManager::Instance().AddObserver(
            NotificationKey::OnGetCoinAnimationEnd, &observer,
            [this](const Value& arrived) { coinFlights.push_back(arrived.As<CurrencyArrived>().amount); });
    }

    std::optional<Vec2> ThiefOnScreen() const { return thief ? thief->WhereToTap() : std::nullopt; }

    /// Taps the thief as soon as a player could, and waits for the window.
    ThiefWindow* TapTheThief() {
        // The point is asked for again right after the wait, with no frame in between, so the
        // touch lands where he is now.
        if (!game.WaitUntil([this] { return ThiefOnScreen().has_value(); }, kLongestWaitForTheThief)) return nullptr;
        game.TouchAt(*ThiefOnScreen());
        game.Step();
        return WindowManager::Instance().GetWindow<ThiefWindow>("ThiefWindow");
    }

    // Reads through the handle without a check, so a test must have asserted the thief first.
    std::string AnimationState() const { return std::string(thief->thiefAnmator->CurrentState()); }

    playtest::Session game;
    Handle<SceneThiefManager> thief;
    Object observer;
    std::vector<int> coinFlights;
};

TEST_F(ThiefInTheCity, ATapOnHimOpensTheWindowAndPausesHim) {
    ASSERT_TRUE(thief);
    ThiefWindow* window = TapTheThief();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Time::Scale(), 0);
    // Taken once the window is open; three more seconds of frames must not move him by any amount.
    const Vec3 standing = thief->thief->Position();
    game.Wait(3);
    EXPECT_EQ(thief->thief->Position(), standing);
}

TEST_F(ThiefInTheCity, ACatchPaysTheMultiplierUnderTheArrowOnceAndHeThrowsAndRuns) {
    ASSERT_TRUE(thief);
    ThiefWindow* window = TapTheThief();
    ASSERT_NE(window, nullptr);
    // Read before the catch, so the expected sum rests on the reward that was current when the
    // window opened.
    const float unit = static_cast<float>(BeanManager::Instance().GetCurrentLimitRewardBean()->m_bonus);
    game.Run("tap ThiefWindow/CatchButton");
    // RowInfo stays null until a multiplier has been drawn, which makes it the sign that the catch
    // went through.
    ASSERT_TRUE(game.WaitUntil([&] { return window->RowInfo != nullptr; }, 5));

    // The cell under the arrow says what is paid.
    const ThiefSlots& row = *window->ui_CenrerArea;
    const float arrowX = row.mArrow->Position().x;
    // Finds the cell whose centre is nearest to the arrow along x. With the arrow at 100 and cells
    // at 0, 90 and 180, the distances are 100, 10 and 80, so the second wins; on a tie the earlier
    // cell stays.
    const GameObject* under = nullptr;
    for (const Handle<GameObject>& cell : row.mItems) {
        if (!under || std::abs(cell->Position().x - arrowX) < std::abs(under->Position().x - arrowX))
            under = cell.Get();
    }
    const std::string label = under->GetComponentInChildren<Text>()->GetText();
    EXPECT_EQ(label, "x" + NumberExt::FormatPlain(window->RowInfo->m_rate));
    // The fraction is cut off, not rounded: a product of 37.9 pays 37.
    const int paid = static_cast<int>(std::trunc(unit * ThiefWindow::kRewardUnits * window->RowInfo->m_rate));

    // Half a second later the coins fly, for a second.
    game.Wait(ThiefWindow::kPaySeconds + 1.1);
    // The wait above covers the pause and the one-second flight with a tenth to spare, so the
    // arrival has been recorded by now.
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("ThiefWindow"));
    EXPECT_THAT(coinFlights, ElementsAre(paid));
    EXPECT_TRUE(thief->isCatch);
    EXPECT_EQ(AnimationState(), "run02");
    // Five more seconds would bring a second payment to light.
    game.Wait(5);
    EXPECT_THAT(coinFlights, ElementsAre(paid));
}

TEST_F(ThiefInTheCity, LettingHimGoPaysNothingAndIgnoresTapsUntilHeComesBack) {
    ASSERT_TRUE(thief);
    ASSERT_NE(TapTheThief(), nullptr);
    // Waits out the configured show time of the closing button, with a margin, before tapping it.
    game.Wait(RemoteConfigUtil::GetFloat(RemoteConfig::CloseButtonShowTime) + 1.2);
    game.Run("tap ThiefWindow/LetItGoButton");
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("ThiefWindow"));
    EXPECT_EQ(AnimationState(), "run");
    EXPECT_FALSE(thief->thiefHint->IsActiveSelf());

    // Tapped again on his way out, he opens nothing.
    if (const auto point = ThiefOnScreen()) game.TouchAt(*point);
    // Covers his run off the screen with a second to spare; after it he must be hidden and still
    // have paid nothing.
    game.Wait(thief->mFastMoveTime + 1);
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("ThiefWindow"));
    EXPECT_FALSE(thief->IsShown());
    EXPECT_TRUE(coinFlights.empty());

    // After the pause between two visits he is back, with the catch flag clear for a new attempt.
    game.Wait(thief->mShowDuration);
    EXPECT_TRUE(thief->IsShown());
    EXPECT_FALSE(thief->isCatch);
}

/// An advert service that never pays: not available, failing to show, or closed before the end.
class UnpaidAdverts final : public AdSdkBase {
public:
    enum class Answer { NotAvailable, Fails, ClosedEarly };

    // Exactly one path runs per request, and it finishes before the call returns. The early close
    // reports shown first and then closed with false, meaning the advert was not watched to its
    // end.
    void ShowRewardedVideo(Action notAvailable, Action shown, Action failed, Callback<bool> closed) override {
        ++requests;
        if (answer == Answer::NotAvailable) return notAvailable();
        if (answer == Answer::Fails) return failed();
        shown();
        closed(false);
    }

    Answer answer = Answer::NotAvailable;
    // Lets the test prove that one tap asks for one advert.
    int requests = 0;
};

TEST(ThiefWindow, AnAdvertThatDoesNotPayRollsNothingAndLetsTheButtonsWorkAgain) {
    const struct {
        UnpaidAdverts::Answer answer;
        bool toast;
    } cases[] = {{UnpaidAdverts::Answer::NotAvailable, true},
                 {UnpaidAdverts::Answer::Fails, true},
                 {UnpaidAdverts::Answer::ClosedEarly, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.answer));
        // Each case starts from fresh globals, so no toast, window or service carries over from
        // the case before.
        ResetGlobals();
        playtest::Session game;
        auto& adverts = GameObject::Create("Adverts").AddComponent<UnpaidAdverts>();
        adverts.answer = each.answer;
        // Put in place once the session exists and before the window can ask for an advert.
        Global<AdSdkManager>().instance = &adverts;
        game.Run("open ThiefWindow\nwait 2\ntap ThiefWindow/CatchButton\nwait .3");

        auto* window = WindowManager::Instance().GetWindow<ThiefWindow>("ThiefWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(adverts.requests, 1);
        EXPECT_EQ(window->RowInfo, nullptr);
        EXPECT_TRUE(window->ui_CatchButton->IsInteractable());
        EXPECT_TRUE(window->ui_LetItGoButton->IsInteractable());
        const auto toasted = [] {
            return std::ranges::any_of(Scene::Get().FindComponents<Text>(), [](const Text* text) {
                return text->GetText() == ToLanguageValue(LanguageType::ADLoadFailed);
            });
        };
        // For the early close the wait has to run its full 1.5 seconds without finding the text,
        // since a player who closes the advert himself gets no message.
        EXPECT_EQ(game.WaitUntil(toasted, 1.5), each.toast);
    }
}

// An even number of sweeps leaves the arrow on the first cell and an odd one on the last; from
// there it walks to the drawn cell. Three sweeps of five cells end on 4, then pass 3 to reach 2.
// The cell where it turns is listed once, and a single cell gives a single entry whatever the
// sweeps.
TEST(ThiefArrow, CrossesTheRowAsOftenAsToldAndStopsOnTheDrawnCell) {
    const struct {
        int cells, sweeps, drawn;
        std::vector<int> route;
    } cases[] = {
        {5, 2, 2, {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2}},
        {5, 3, 2, {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2}},
        {5, 1, 0, {0, 1, 2, 3, 4, 3, 2, 1, 0}},
        {5, 1, 4, {0, 1, 2, 3, 4}},
        {5, 0, 3, {0, 1, 2, 3}},
        {5, 0, 0, {0}},
        {1, 3, 0, {0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.cells << " cells, " << each.sweeps << " sweeps");
        EXPECT_THAT(ThiefSlots::ArrowCells(each.cells, each.sweeps, each.drawn), ElementsAreArray(each.route));
    }
    // Eight crossings of five cells, as the game is tuned: four times out and back, then on to the cell.
    const std::vector<int> tuned = ThiefSlots::ArrowCells(5, 8, 2);
    // One starting cell, eight crossings of four steps, and two steps from cell 0 to cell 2 make
    // 35 entries.
    EXPECT_EQ(tuned.size(), 1 + 4 * 8 + 2);
    EXPECT_EQ(tuned.back(), 2);
}

// Weights 5, 3, 2 have running sums 5, 8, 10. A roll of 4 is below 5 and draws cell 0; a roll of 5
// does not pass 5 but is below 8, so it draws cell 1; 9 draws cell 2. If no sum passes the roll,
// the last index is the answer, which is -1 for an empty list.
TEST(ThiefArrow, DrawsTheFirstCellWhoseRunningWeightPassesTheRoll) {
    const struct {
        std::vector<int> weights;
        int r, drawn;
    } cases[] = {{{5, 3, 2}, 5, 1}, {{5, 3, 2}, 4, 0}, {{5, 3, 2}, 9, 2}, {{0, 0}, 0, 1}, {{}, 0, -1}};
    for (const auto& each : cases) {
        EXPECT_EQ(ThiefSlots::PickIndex(each.weights, each.r), each.drawn) << "r = " << each.r;
    }
}

}  // namespace
}  // namespace kerbside
