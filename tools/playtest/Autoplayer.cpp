/*
 * Plays the game through touches and measures how each city goes. A turn first updates the
 * measurements in Watch, then tries the possible actions in a fixed order until one reports that
 * it did something, and then waits as long as a person would take to react. The figures for the
 * current city gather in `pace`, which is filled by Watch, by the actions and by the game's own
 * events; OnCityFinished moves it to `finished` and restarts the clocks. Longer jobs, such as the
 * map or the slot machine, are spread over several turns, each of which looks at the screen
 * afresh.
 */
#include "playtest/Autoplayer.h"

#include <fmt/core.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Globals.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventDispatcher.h"
#include "framework/windows/WindowManager.h"
#include "minigames/slots/SlotsWindow.h"
#include "minigames/thief/SceneThiefManager.h"
#include "playtest/Controls.h"
#include "playtest/State.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "sites/build/BuildDemolitionWindow.h"
#include "sites/decoration/UIChooseDiyBuildingWindow.h"
#include "windows/tutorial/GuideManager.h"
#include "windows/tutorial/GuideWindow.h"

namespace kerbside::playtest {
namespace {

constexpr double kReactionSeconds = 0.3;
// How long the count of collected pieces may stand still before Watch gives the run up as stuck.
constexpr double kPatienceSeconds = 180;
constexpr double kSecondsBetweenWakeUps = 5;
constexpr double kDailyBonusSeconds = 1.5;
constexpr double kSecondsBetweenSlotsVisits = 120;
constexpr int kDiamondsKeptBack = 60;  // For buildings and decorations.

/// When the player means to go back to the slot machine. Kept for the run, since every `play` seats a new player.
struct SlotsVisit {
    double next = 0;  // Real time.
    // Each allows one spin of its kind per visit; VisitSlots clears both when it opens the machine
    // again.
    bool spunForDiamonds = false, spunForAdvert = false;
};

/// The buttons that answer a window, best first. Any window's "CloseBtn" comes last.
struct Answer {
    std::string_view window;
    // `keen` is used by the keen manner alone and is tried before `always`, which serves every
    // manner.
    std::vector<std::string_view> keen, always;
};

// A window that is not listed is simply closed. A keen player who meets "ThiefWindow" tries
// "CatchButton", "LetItGoButton" and "CloseBtn" in that order; any other player starts at
// "LetItGoButton".
const Answer kAnswers[] = {
    {"BuildWindow", {"DiamondBtn", "WatchAdBtn"}, {}},
    {"BuildingSuccessWindow", {}, {"NextBtn"}},
    {"OfflineRewardsWindow", {"WatchAdBtn", "WatchAdBtnDiamond"}, {}},
    {"RateWindow", {}, {"Close"}},
    {"SettingWindow", {}, {"Close"}},
    {"ShopWindow", {"ShopTopScrollView/BuyBtn"}, {}},  // The free diamonds, while they can be claimed.
    {"SkinCollectWindow", {}, {"CollectBtn"}},
    {"ThiefWindow", {"CatchButton"}, {"LetItGoButton"}},
};

// One row per upgrade button. The pointers to members let CheapestUpgrade treat the three alike,
// so another upgrade needs only another row in kUpgrades.
struct Upgrade {
    std::string_view button;
    int (BigCityData::*level)() const;
    int t_cityLevelBean::*price;
    int t_cityBean::*cap;
};

constexpr Upgrade kUpgrades[] = {
    {"MainWindow/CleanerArea/UpgradeBtn", &BigCityData::CleanerLv, &t_cityLevelBean::m_cleaner,
     &t_cityBean::m_CleanerMaxLv},
    {"MainWindow/EarningArea/UpgradeBtn", &BigCityData::EarningLv, &t_cityLevelBean::m_earn, &t_cityBean::m_EarnMaxLv},
    {"MainWindow/SpeedArea/UpgradeBtn", &BigCityData::SpeedLv, &t_cityLevelBean::m_speed, &t_cityBean::m_SpeedMaxLv},
};

double Now() {
    return Time::Now(Clock::Real);
}

CommonData& Account() {
    return GameData::Instance().commonData;
}

/// Null when all three are at their caps.
const Upgrade* CheapestUpgrade() {
    GameData& data = GameData::Instance();
    // Without a current city the answer is null too, and Watch then takes it that there is nothing
    // to choose.
    if (!data.curCityData) return nullptr;
    const Upgrade* cheapest = nullptr;
    int lowest = 0;
    for (const Upgrade& upgrade : kUpgrades) {
        const int level = (data.CurrentWorld().*upgrade.level)();
        if (level >= data.curCityData->cityBean()->*upgrade.cap) continue;
        const t_cityLevelBean* prices = BeanManager::Instance().GetCityLevelBean(Account().CurBigCityId(), level);
        // On equal prices the earlier row wins: with 30 for the cleaner and 20 for both earning
        // and speed, earning is returned. Whether the player can pay is not asked here; BuyUpgrade
        // finds out by trying the button.
        if (!prices || (cheapest && prices->*upgrade.price >= lowest)) continue;
        cheapest = &upgrade;
        lowest = prices->*upgrade.price;
    }
    return cheapest;
}

/// Where a finger would touch the first sleeping cleaner, while he is on the picture.
std::optional<Vec2> SleeperOnScreen() {
    const Cleaner* sleeper = CleanerManager::Instance().GetSleepingCharacter();
    if (!sleeper || !Camera::Main()) return std::nullopt;
    // Aims 0.6 above the cleaner's own position. A point whose depth is not positive is not in
    // front of the camera and is dropped, whatever its x and y.
    const Vec3 point = Camera::Main()->WorldToScreenPoint(sleeper->obj->Position() + kUp * 0.6f);
    if (point.z <= 0 || !Canvas::IsOnPicture(Vec2(point))) return std::nullopt;
    return Vec2(point);
}

// A world that is not in the account's list counts as 0.
int TimesFinished(int worldId) {
    for (const BigCityData& world : Account().DataSource().listBigCity) {
        if (world.bigCityId() == worldId) return world.loopNumber();
    }
    return 0;
}

bool WantsSecondWorld() {
    // The second world is due while the first is ahead: 1 against 0 sends the player there, 1
    // against 1 keeps him where he is.
    return Account().CurBigCityId() == 1 && TimesFinished(1) > TimesFinished(2);
}

}  // namespace

Autoplayer::Autoplayer(Session& game, Manner howToPlay)
    : session(game), manner(howToPlay), taste(Global<RandomStream>().Next()) {
    cityStart = lastChoice = lastProgress = Now();
    // Both start from the account's present total, so pieces collected before this player sat down
    // are not credited to his first city.
    collected = collectedAtStart = Account().DataSource().TotalCollectedCount;
    EventDispatcher::Instance().AddListener(EventID::OnCurCityCollectGarbageFinished, this,
                                            &Autoplayer::OnCityFinished);
    GameData& data = GameData::Instance();
    // value_or keeps a time that is already set, so only the first change of the coin count in a
    // city is recorded.
    data.onCoinCountChanged.Add(this, [this] { pace.firstCoins = pace.firstCoins.value_or(SecondsInCity()); });
    // Adds up gains and ignores spending: with 50 in the account, an announced 58 adds 8 and an
    // announced 30 adds 0. This needs the callback to run before the account takes the new count,
    // or the difference would be 0.
    data.onDiamondCountChanged.Add(
        this, [this](int count) { pace.diamondsEarned += std::max(count - Account().DiamondCount(), 0); });
}

void Autoplayer::PlaySeconds(double seconds) {
    PlayUntil([end = Now() + seconds] { return Now() >= end; });
}

// The goal counts from the cities already finished, so calls can follow one another. Play also
// goes on while "LoginWindow" is open, so that it does not stop underneath it.
void Autoplayer::PlayCities(int count) {
    PlayUntil([this, goal = finished.size() + count] {
        return finished.size() >= goal && !WindowManager::Instance().IsWindowOpen("LoginWindow");
    });
}

void Autoplayer::TakeTurn() {
    Watch();
    // While the demolition bar is being played, the turn ends after a single step. The usual 0.3 s
    // wait could carry the bar past the moment for a strong hit.
    if (Demolish()) return session.Step();
    // The value is not needed; the chain is there because || stops at the first action that
    // returns true. The order is the priority: the tutorial covers the other controls, and pop-ups
    // have to be answered before the main window is used.
    [[maybe_unused]] const bool busy = FollowTutorial() || UseMap() || AnswerPopUp() || TapThief() ||
                                       ChooseDecoration() || BuyUpgrade() || TakeReward() || WakeSleeper();
    session.Wait(kReactionSeconds);
}

void Autoplayer::Watch() {
    // The city is noted only while the main window is open.
    if (WindowManager::Instance().IsWindowOpen("MainWindow")) pace.city = Account().CurCityId();
    // Overwritten on each turn of the camera tour, so the last value left standing is the tour's
    // end.
    if (GuideManager::currentType() == GuideStepType::FirstLaunchApp) pace.tourEnd = SecondsInCity();
    // `capped` keeps the moment from which no upgrade has been left to buy, and is cleared if one
    // turns up again. Meanwhile lastChoice moves along with the clock, so time with nothing to buy
    // does not count as a lull.
    if (CheapestUpgrade()) {
        pace.capped.reset();
    } else {
        lastChoice = Now();
        pace.capped = pace.capped.value_or(SecondsInCity());
    }
    pace.longestLull = std::max(pace.longestLull, Now() - lastChoice);

    const int total = Account().DataSource().TotalCollectedCount;
    // exchange stores the new total and hands back the old one, so any difference restarts the
    // patience. If the last change came at 50 s, the first turn after 230 s throws.
    if (std::exchange(collected, total) != total) lastProgress = Now();
    if (Now() - lastProgress > kPatienceSeconds) {
        throw Failure(fmt::format("no progress for {} s: {}", kPatienceSeconds, DescribeState()));
    }
}

void Autoplayer::OnCityFinished() {
    // Read before cityStart is reset below, since SecondsInCity counts from it.
    pace.seconds = SecondsInCity();
    pace.coins = GameData::Instance().CurrentWorld().CoinCount();
    // Pieces are the growth of a running total: from 400 at the start to 1000 now makes 600, and
    // the next city then counts from 1000.
    pace.pieces = Account().DataSource().TotalCollectedCount - collectedAtStart;
    collectedAtStart = Account().DataSource().TotalCollectedCount;
    // Stores the finished city and leaves an empty `pace` behind, so the optional times can be set
    // afresh in the next one.
    finished.push_back(std::exchange(pace, {}));
    cityStart = lastChoice = lastProgress = Now();
}

// Ends the current lull. Called for actions that count as a decision by the player, not for
// collecting rewards or waking a cleaner.
void Autoplayer::NoteChoice() {
    lastChoice = Now();
}

double Autoplayer::SecondsInCity() const {
    return Now() - cityStart;
}

// The tutorial's tap area lies over everything, so every step is done by a touch where its hand points, through the
// lit control; the camera tour has no hand and takes a touch anywhere once its text has been read. A step that waits
// for a pop-up to close is left until it shows.
bool Autoplayer::FollowTutorial() {
    std::optional<Vec2> point = WhereTheTutorialPoints();
    if (!point && GuideManager::isOnGuide()) {  // The game has paused for a step, which shows in a moment.
        session.Wait(GuideWindow::kShowTick);
        point = WhereTheTutorialPoints();
    }
    // Returning false lets the rest of the turn go on, so that AnswerPopUp can close the window a
    // step may be waiting for.
    if (!point) return false;
    switch (GuideManager::currentType()) {
    case GuideStepType::FirstLaunchApp: session.Wait(1); break;
    // The purchase in this step is made by the tutorial's touch and never passes through
    // BuyUpgrade, so its time is taken here.
    case GuideStepType::UpGradeSpeedOrEarningOrCleaner:
        pace.firstUpgrade = pace.firstUpgrade.value_or(SecondsInCity());
        break;
    default: break;
    }
    session.TouchAt(*point);
    NoteChoice();
    return true;
}

bool Autoplayer::AnswerPopUp() {
    const std::vector<std::string> open = WindowManager::Instance().OpenedWindowNames();
    // Goes through the list from its end and stops at the first window where a button could be
    // tapped.
    for (auto window = open.rbegin(); window != open.rend(); ++window) {
        // The main window is not a pop-up; other methods use its buttons.
        if (*window == "MainWindow") continue;
        // When PlaySlots has nothing more to do it returns false, and the window falls through to
        // its "CloseBtn" below.
        if (*window == "SlotsWindow" && manner == Manner::Keen && PlaySlots()) return true;
        std::vector<std::string_view> buttons;
        if (const auto* answer = std::ranges::find(kAnswers, *window, &Answer::window); answer != std::end(kAnswers)) {
            if (manner == Manner::Keen) buttons = answer->keen;
            buttons.insert(buttons.end(), answer->always.begin(), answer->always.end());
        }
        buttons.emplace_back("CloseBtn");
        if (*window == "DailyBounsWindow") session.Wait(kDailyBonusSeconds);  // Today's stamp lands and pays.
        for (std::string_view button : buttons) {
            if (!Tap(fmt::format("{}/{}", *window, button))) continue;
            // Matches "BuildWindow" and "BuildingSuccessWindow" alike, so answering either ends
            // the lull.
            if (window->starts_with("Build")) NoteChoice();
            return true;
        }
    }
    return false;
}

// Works over several turns: one opens the map, later ones page to the right until a button on the
// second city's page can be tapped. It keeps its place by looking at what is on screen, so an
// interrupted trip simply resumes.
bool Autoplayer::UseMap() {
    if (!WantsSecondWorld()) return false;
    const GameObject* page = FindControl("NewMapWindow/SecondCity");
    if (!page) return Tap("MainWindow/MapBtn");
    for (const Button* button : page->GetComponentsInChildren<Button>()) {
        if (Tap(&button->Owner())) return true;
    }
    if (!Tap("NewMapWindow/Right")) return false;
    session.Wait(1);
    return true;
}

bool Autoplayer::Demolish() {
    constexpr float kStrongHit = 0.8f;
    auto* window = WindowManager::Instance().GetWindow<BuildDemolitionWindow>("BuildDemolitionWindow");
    // With time stopped the bar is left alone, and the turn goes on to actions such as the
    // tutorial that can get time moving again.
    if (!window || Time::Scale() == 0) return false;
    // True means "keep watching": at 0.5 the turn ends with one step and the bar is looked at
    // again, at 0.85 the button is tapped.
    if (window->ui_DemolitionPro->GetPro() < kStrongHit) return true;
    NoteChoice();
    return Tap(&window->ui_BtDemolition->Owner());
}

bool Autoplayer::ChooseDecoration() {
    // Held by a handle because the window may go away during the wait below, after which it is
    // checked again.
    const Handle chooser = WindowManager::Instance().GetWindow<UIChooseDiyBuildingWindow>("UIChooseDiyBuildingWindow");
    if (!chooser) return false;
    if (!chooser->viewIsShow) {
        // The variants are still folded away, so this turn only taps the first button that will
        // show them; choosing comes on a later turn.
        return std::ranges::any_of(chooser->rootObj->GetComponentsInChildren<UIChooseDiyBuildingShowBtn>(),
                                   [this](const Component* button) { return Tap(&button->Owner()); });
    }

    session.Wait(1);  // The fan spreads.
    if (!chooser) return true;
    auto variants = chooser->rootObj->GetComponentsInChildren<UIChooseDiyBuildingItem>();
    // A frugal player considers the normal variants alone. Others drop what they cannot pay for:
    // with 25 diamonds a price of 25 stays and 30 goes. The reserve kept from the slot machine may
    // be spent here.
    std::erase_if(variants, [this](const UIChooseDiyBuildingItem* item) {
        if (manner == Manner::Frugal) return item->mCurrentType != UIChooseDiyBuildingItemType::Normal;
        return item->dataSource->m_price > Account().DiamondCount();
    });
    if (variants.empty()) return false;
    const Button* variant =
        variants[taste.Range(0, static_cast<int>(variants.size()))]->Owner().GetComponentInChildren<Button>();
    if (!variant || !Tap(&variant->Owner())) return false;
    // Picking a variant and confirming it are two touches, with a reaction time between them.
    session.Wait(kReactionSeconds);
    NoteChoice();
    return Tap("UIChooseDiyBuildingWindow/UseButton");
}

bool Autoplayer::BuyUpgrade() {
    const Upgrade* upgrade = CheapestUpgrade();
    // If the cheapest upgrade cannot be tapped, no dearer one is tried; the turn moves on and the
    // player tries again later.
    if (!upgrade || !Tap(upgrade->button)) return false;
    pace.firstUpgrade = pace.firstUpgrade.value_or(SecondsInCity());
    ++pace.upgrades;
    NoteChoice();
    return true;
}

bool Autoplayer::TakeReward() {
    // The shop is worth opening only while its dot shows. Once it is open, AnswerPopUp taps the
    // claim button listed for "ShopWindow".
    const GameObject* freeDiamonds = FindControl("MainWindow/LimitShopBtnDot");
    return Tap("MainWindow/LevelProgress/Btn") ||
           (manner == Manner::Keen &&
            (SignIn() || Tap("MainWindow/ADBufferArea/ADBufferBtn") || VisitSlots() ||
             (freeDiamonds && freeDiamonds->IsActiveInHierarchy() && Tap("MainWindow/LimitShopBtn"))));
}

bool Autoplayer::VisitSlots() {
    SlotsVisit& visit = Global<SlotsVisit>();
    // The price must be covered on top of the reserve: if a spin cost 40, the visit would need 100
    // diamonds.
    if (Now() < visit.next || Account().DiamondCount() < SlotsWindow::SpinPrice() + kDiamondsKeptBack) return false;
    if (!Tap("MainWindow/SlotsBtn")) return false;
    // Set only after the button was really tapped. The fields not named here return to false,
    // which allows both spins again.
    visit = {.next = Now() + kSecondsBetweenSlotsVisits};
    return true;
}

/// False once it has had its spins, so that the window is closed.
bool Autoplayer::PlaySlots() {
    const SlotsWindow* slots = SlotsWindow::Find();
    if (!slots || slots->IsClosing()) return false;
    // Returning true while the reels turn keeps AnswerPopUp from closing the window in the middle
    // of a spin.
    if (!slots->Machine().isAvalable()) return true;  // Watches the reels.
    SlotsVisit& visit = Global<SlotsVisit>();
    // The balance is checked again, as it may have changed since the window was opened. The flag
    // is set only if the tap went through, so a button that is not ready can be tried next turn.
    if (!visit.spunForDiamonds && Account().DiamondCount() >= SlotsWindow::SpinPrice() + kDiamondsKeptBack &&
        Tap("SlotsWindow/UseDiamondBtn")) {
        visit.spunForDiamonds = true;
        return true;
    }
    if (!visit.spunForAdvert && Tap("SlotsWindow/WatchAdsButton")) {
        visit.spunForAdvert = true;
        return true;
    }
    return false;
}

/// Takes today's daily bonus from the left column, one tap a turn, and folds the column again afterwards.
bool Autoplayer::SignIn() {
    const GameObject* dot = FindControl("MainWindow/LeftItemsArea/SignRedDot");
    if (dot && dot->IsActiveSelf()) {
        // The first tap unfolds the column; once its show button can no longer be tapped, the next
        // turn reaches the sign-in button.
        return Tap("MainWindow/LeftItemsArea/ShowButton") || Tap("MainWindow/LeftItemsArea/SignBtn");
    }
    // False when there is nothing to fold, which lets TakeReward try its next offer.
    return Tap("MainWindow/LeftItemsArea/CloseLeftAreaBtn");
}

/// A thief who is out where a finger can reach him gets tapped; the pop-up that follows is answered like any other.
bool Autoplayer::TapThief() {
    for (const SceneThiefManager* thief : Scene::Get().FindComponents<SceneThiefManager>()) {
        // A caught thief needs no further tap, and one without a point to touch is passed over for
        // the next.
        if (thief->isCatch) continue;
        if (const auto point = thief->WhereToTap()) {
            session.TouchAt(*point);
            return true;
        }
    }
    return false;
}

bool Autoplayer::WakeSleeper() {
    const auto sleeper = SleeperOnScreen();
    // A touch where some part of the interface lies over the cleaner would land on that instead.
    // The pause between attempts gives the last touch time to work.
    if (Now() < nextWakeUp || !sleeper || Canvas::GraphicAt(*sleeper)) return false;
    nextWakeUp = Now() + kSecondsBetweenWakeUps;
    session.TouchAt(*sleeper);
    return true;
}

// Accepts null, so the result of a search can be passed straight in. False means that no touch was
// made, which is what lets callers try one button after another with ||.
bool Autoplayer::Tap(const GameObject* button) {
    if (!button || !CanBeTapped(*button)) return false;
    session.TouchAt(CentreOf(*button));
    return true;
}

bool Autoplayer::Tap(std::string_view path) {
    return Tap(FindControl(path));
}

}  // namespace kerbside::playtest
