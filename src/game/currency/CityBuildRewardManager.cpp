/*
 * Pays out currency and keeps the clocks behind timed rewards: a countdown for each city, income
 * for time away, daily free diamonds, advertisement slots and daily sign-in. Notifications drive
 * part of it, so Start must run before rewards in flight can be credited. Times away and claims
 * are stored as text in the account and compared with the present, which lets them span runs,
 * while the timers live only as long as the game runs. The results go out as window messages,
 * notifications or callbacks.
 */
#include "game/currency/CityBuildRewardManager.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/platform/DateTime.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventManager.h"
#include "framework/events/NotificationKey.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "services/RemoteConfig.h"
#include "windows/main/MainWindow.h"
#include "windows/rewards/OffLineRewardType.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

namespace {

constexpr double kSecondsInDay = 24 * 60 * 60;
constexpr int kLeastMinutesAway = 2, kMostMinutesPaid = 60;
constexpr int kCitiesToUnlockWorld = 3;
constexpr size_t kSignInDays = 7;

// While one of these is open, the offer for time away is skipped.
constexpr std::string_view kWindowsThatPutOffOffers[] = {
    WindowNames::GameFinishWindow,  WindowNames::SlotsWindow,          WindowNames::SettingWindow,
    WindowNames::BuildWindow,       WindowNames::OfflineRewardsWindow, WindowNames::SkinWindow,
    WindowNames::SkinCollectWindow,
};

CommonData& Account() {
    return GameData::Instance().commonData;
}

/// Whole minutes since the game last lost focus; 0 if that is not known.
int MinutesAway(DateTime now) {
    const std::string& stored = Account().LastGamesOnDisFocusTime();
    if (stored.empty()) return 0;
    const std::optional<DateTime> left = DateTime::Parse(stored);
    // Text that can't be parsed is logged and counts as no time away, so it pays nothing.
    if (!left) UtilsLog::LogError("Time Error");
    return left ? ToInt(now.SecondsSince(*left) / 60) : 0;
}

}  // namespace

void CityBuildRewardManager::Start() {
    using Hub = CityBuildRewardManager;
    EventManager& notices = EventManager::Instance();
    notices.AddObserver(NotificationKey::OnGetCoinAnimationEnd, this, &Hub::OnRewardFlyAnimationEnded);
    notices.AddObserver(NotificationKey::OnGetDiamondAnimationEnd, this, &Hub::OnRewardFlyAnimationEnded);
    notices.AddObserver(NotificationKey::OnShopItemBuyPurchesEnd, this, &Hub::OnFreeButtonGetEvent);
    notices.AddObserver(NotificationKey::OnGameFinishNotification, this, &Hub::OnCityFinishCallBack);
}

// Currency is credited when its flying animation arrives, not when it is won. Diamonds go to the
// account, coins to the current world.
void CityBuildRewardManager::OnRewardFlyAnimationEnded(const Value& obj) {
    if (obj.IsNone()) return;
    const auto reward = obj.As<CurrencyArrived>();
    if (reward.type == CurrencyFlyWindow::kDiamonds) Account().AddDiamonds(reward.amount);
    if (reward.type == CurrencyFlyWindow::kCoins) GameData::Instance().CurrentWorld().AddCoins(reward.amount);
}

void CityBuildRewardManager::OnCityFinishCallBack(const Value& cityId) {
    const int world = Account().CurBigCityId();
    // A city's countdown starts on finishing it only in the world's first round; in later loops it
    // is left alone.
    if (Account().GetBigCityData(world).loopNumber() == 0) SetNewCityCountDownDataSource(cityId.AsInt());

    const auto finished =
        std::ranges::count_if(GameCenter::Instance().GetCityInfoForBig(world), &GameCenter::SmallCityInfo::isUnLock);
    // A new world can be offered once three cities here are unlocked, this isn't the last world,
    // and the next one has no city in progress yet. The test for the last world comes first, so
    // that no data is asked for beyond it.
    isCanShowNew = finished >= kCitiesToUnlockWorld && world != MaxThemeCount &&
                   Account().GetBigCityData(world + 1).proCityId() == 0;
}

void CityBuildRewardManager::CalculateOffLineDiamondReward() {
    // The list is built once. Building it again would add each city twice and lose the listeners;
    // later unlocks change the existing entries instead.
    if (!cityCountDown.empty()) return;
    for (int world = 1; world <= MaxThemeCount; ++world) {
        for (const GameCenter::SmallCityInfo& city : GameCenter::Instance().GetCityInfoForBig(world)) {
            NewCityWindowCountDown& countDown = cityCountDown.emplace_back();
            countDown.dataSource = city;
            if (city.isUnLock) countDown.CheckCountDown();
        }
    }
}

// Points at the entry in the list itself, so changes made through it last. Null for an unknown
// city, or before the list is built, and the callers then do nothing.
NewCityWindowCountDown* CityBuildRewardManager::GetLastNewCityWindowCountDown(int CityId) {
    for (NewCityWindowCountDown& countDown : cityCountDown) {
        if (countDown.dataSource.cityId == CityId) return &countDown;
    }
    return nullptr;
}

void CityBuildRewardManager::SetNewCityCountDownDataSource(int cityId) {
    if (NewCityWindowCountDown* countDown = GetLastNewCityWindowCountDown(cityId)) {
        countDown->dataSource.isUnLock = true;
        countDown->ReCountDown();
    }
}

void CityBuildRewardManager::AddCityCountDownLister(int CityId, Callback<int> updateCallBack, Action Complete) {
    if (NewCityWindowCountDown* countDown = GetLastNewCityWindowCountDown(CityId)) {
        countDown->OnCountDownUpdate.Add(std::move(updateCallBack));
        countDown->OnCountDownEnd.Add(std::move(Complete));
    }
}

// The callbacks must match those that were added, as they are what the removal goes by.
void CityBuildRewardManager::RemoveCityCountDownLister(int CityId, const Callback<int>& updateCallBack,
                                                       const Action& Complete) {
    if (NewCityWindowCountDown* countDown = GetLastNewCityWindowCountDown(CityId)) {
        countDown->OnCountDownUpdate.Remove(updateCallBack);
        countDown->OnCountDownEnd.Remove(Complete);
    }
}

void CityBuildRewardManager::ChekcIsCanHiddenMapNotice() {
    // A reward is ready if its city is unlocked and its countdown isn't running. One such city
    // keeps the notice up; with none, or an empty list, the hiding notification goes out.
    const bool isAnyReady = std::ranges::any_of(cityCountDown, [](const NewCityWindowCountDown& countDown) {
        return countDown.dataSource.isUnLock && !countDown.isOnCountDown;
    });
    EventManager::Instance().PostNotification(isAnyReady ? NotificationKey::OnCityWindowCanGetReward
                                                         : NotificationKey::OnCityCanGetRewardHiddenKey);
}

void CityBuildRewardManager::CalculateOffLineGoldReward() {
    const DateTime now = DateTime::Now();
    WindowManager& windows = WindowManager::Instance();
    const bool isBusy = std::ranges::any_of(kWindowsThatPutOffOffers,
                                            [&](std::string_view name) { return windows.ISWindowActive(name); });
    // Ninety minutes away pay for 60, while a single minute is below the least of 2 and brings no
    // offer.
    const int minutes = isBusy ? 0 : std::min(MinutesAway(now), kMostMinutesPaid);
    if (minutes >= kLeastMinutesAway) {
        // Leaves before the stored time is cleared, so that a call after the tutorial can still
        // pay for the absence.
        if (GuideManager::isOnGuide()) return;
        if (const t_idleBean* income = BeanManager::Instance().GetOffLineCoinReward()) {
            // At a reward of 5 a minute, 60 minutes give 300 coins. The product is formed as a
            // double and converted only at the end.
            const int coins = ToInt(static_cast<double>(income->m_reward) * minutes);
            windows.ShowWindow(WindowNames::OfflineRewardsWindow, false, WindowLayer::Hud, {},
                               {OffLineRewardType::Offline, coins, Callback<bool>{}});
        }
    }
    // The time away is accounted for. The next loss of focus, which every way out of the game goes through, sets it
    // again; until then the game is in the foreground, and a crash there pays nothing.
    Account().SetLastGamesOnDisFocusTime({});
}

double CityBuildRewardManager::SecondsUntilFreeDiamonds() {
    const std::string stored = Account().LastGetFreeDiamondTime();
    if (stored.empty()) return 0;
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> claimed = DateTime::Parse(stored);
    // An unreadable claim is replaced by the present time, so the player waits one full day from
    // now instead of meeting the same bad text at each call.
    if (!claimed) {
        log::Warning("The free diamonds' claim time, \"{}\", cannot be read", stored);
        Account().SetLastGetFreeDiamondTime(now.ToText());
    }
    // Claimed 20 hours ago, 86400 - 72000 leaves 14400 seconds. After more than a day the
    // difference is negative and becomes 0, which means ready.
    return std::max(kSecondsInDay - now.SecondsSince(claimed.value_or(now)), 0.0);
}

void CityBuildRewardManager::CalculateIOSFreeDiamonds() {
    if (const double seconds = SecondsUntilFreeDiamonds(); seconds > 0) {
        AnnounceFreeDiamondsIn(seconds);
    } else {
        MainWindow::Send(MainWindow::kFreeDiamondsReady);
    }
}

void CityBuildRewardManager::OnFreeButtonGetEvent() {
    MainWindow::Send(MainWindow::kFreeDiamondsTaken);
    AnnounceFreeDiamondsIn(kSecondsInDay);
}

void CityBuildRewardManager::AnnounceFreeDiamondsIn(double seconds) {
    // At most one announcement is pending: a new claim replaces the timer of the earlier one.
    TimerTween::Cancel(freeButtonTimer);
    const Action announce{this, [] { MainWindow::Send(MainWindow::kFreeDiamondsReady); }};
    // Rounded up, so that the message doesn't come before the wait is over: 0.2 seconds become 1.
    freeButtonTimer = TimerTween::Delay(static_cast<float>(std::ceil(seconds)), announce).Start();
}

void CityBuildRewardManager::BeginSlotsWatchAdsCountDown() {
    // The length is read again at each call, but the ticking is started only by the first; later
    // calls adjust the running countdown without restarting it.
    totalTime = RemoteConfigUtil::GetInt(RemoteConfig::SlotsWatchAdCD);
    if (std::exchange(hasBegunWatchCountDown, true)) return;
    SlotsWithin5MinsWatchCount = 0;
    TimerTween::Repeat(1, {this, &CityBuildRewardManager::TickSlotsCountDown}).SetUseRealTime(true).Start();
}

bool CityBuildRewardManager::TickSlotsCountDown() {
    // With a length of 300, the 300th tick leaves 0, reports completion and begins the next round.
    // The lower bound covers a length that was shortened below the seconds already passed.
    const int secondsLeft = std::max(totalTime - ++slotsSecondsPassed, 0);
    SlotsWatchAdCountDownUpdate(static_cast<float>(secondsLeft));
    if (secondsLeft == 0) {
        slotsSecondsPassed = 0;
        SlotsWithin5MinsWatchCount = 0;
        SlotsWatchAdCountDownCompleted();
    }
    // Keeps the timer repeating, so rounds follow one another without a new start.
    return true;
}

// Drops only the window's callbacks. The countdown itself goes on, and a window opened later joins
// it where it stands.
void CityBuildRewardManager::OnSlotsWindowClose() {
    SlotsWatchAdCountDownUpdate = nullptr;
    SlotsWatchAdCountDownCompleted = nullptr;
}

// Sign-ins are stored as date texts, so today's date in the list means the day is used up,
// whatever the hour.
bool CityBuildRewardManager::CheckCanSign() const {
    return std::ranges::count(Account().DataSource().SignInInfo, DateTime::Now().ToDateText()) == 0;
}

bool CityBuildRewardManager::CheckIsHiddenSignBtn() const {
    return Account().DataSource().SignInInfo.size() < kSignInDays;
}

}  // namespace kerbside
