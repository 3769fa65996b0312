#pragma once

#include <deque>

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"
#include "framework/timers/TimerTween.h"
#include "game/map/NewCityWindowCountDown.h"

namespace kerbside {

/// The hub of rewards and long timers: credits landed reward flights, offers the offline income, and keeps the
/// countdowns of the cities' rewards, the shop's free diamonds and the slot machine's adverts.
class CityBuildRewardManager final : public KQBaseCore::Singleton<CityBuildRewardManager> {
public:
    static constexpr int MaxThemeCount = 2;  // Worlds.

    void Start();

    // The cities' diamond rewards

    /// Makes the countdowns of all cities. Only the first call acts.
    void CalculateOffLineDiamondReward();
    /// Null for a city without one.
    NewCityWindowCountDown* GetLastNewCityWindowCountDown(int CityId);
    /// Marks the city as finished and starts a full period.
    void SetNewCityCountDownDataSource(int cityId);
    void AddCityCountDownLister(int CityId, Callback<int> updateCallBack, Action Complete);
    void RemoveCityCountDownLister(int CityId, const Callback<int>& updateCallBack, const Action& Complete);
    /// Posts whether some city's reward can be taken.
    void ChekcIsCanHiddenMapNotice();

    /// The next world may be announced.
    bool isCanShowNew = false;

    /// Offers coins for the time since the game last lost focus.
    void CalculateOffLineGoldReward();

    // The shop's free diamonds

    /// Seconds until they can be claimed; 0 when they can. A claim time that cannot be read is
    /// replaced by now.
    static double SecondsUntilFreeDiamonds();
    /// Tells the main window when they can be claimed: now, or once the day is over.
    void CalculateIOSFreeDiamonds();

    // The slot machine's adverts

    /// From the first call on, the cool-down cycles for the rest of the run.
    void BeginSlotsWatchAdsCountDown();
    void OnSlotsWindowClose();
    bool isBeginWatchCountDown() const { return hasBegunWatchCountDown; }

    int SlotsWithin5MinsWatchCount = 0;           // Adverts watched in this cycle.
    Callback<float> SlotsWatchAdCountDownUpdate;  // Every second, with the seconds left.
    Action SlotsWatchAdCountDownCompleted;

    // The daily bonus

    /// Today's bonus has not been taken.
    bool CheckCanSign() const;
    /// Days remain to be taken, so the button is shown.
    bool CheckIsHiddenSignBtn() const;

private:
    void OnRewardFlyAnimationEnded(const Value& obj);
    void OnCityFinishCallBack(const Value& cityId);
    void OnFreeButtonGetEvent();
    void AnnounceFreeDiamondsIn(double seconds);
    bool TickSlotsCountDown();

    std::deque<NewCityWindowCountDown> cityCountDown;
    Handle<Timer> freeButtonTimer;
    bool hasBegunWatchCountDown = false;
    int totalTime = 0;  // Seconds of one cool-down cycle.
    int slotsSecondsPassed = 0;
};

}  // namespace kerbside
