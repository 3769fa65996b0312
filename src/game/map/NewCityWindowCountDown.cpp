/*
 * Turns a saved start time and a city's earning period into a count of seconds that listeners
 * follow through two signals. SetData must come first, as CheckCountDown and ReCountDown read the
 * city from dataSource. Tick then lowers LastTime once a second until it reaches 0.
 */
#include "game/map/NewCityWindowCountDown.h"

#include "data/GameData.h"
#include "engine/platform/DateTime.h"

namespace kerbside {

void NewCityWindowCountDown::SetData(const GameCenter::SmallCityInfo& info) {
    dataSource = info;
    LastTime = CountDownTime = info.cityData->m_EarningTime;
}

void NewCityWindowCountDown::CheckCountDown() {
    if (isOnCountDown) return;
    CommonData& account = GameData::Instance().commonData;
    double elapsed = 0;
    if (const auto started = DateTime::Parse(account.GetUnlockSmallCityTime(dataSource.cityId))) {
        elapsed = std::max(DateTime::Now().SecondsSince(*started), 0.0);  // The clock may have been set back.
    } else {
        account.SetUnlockSmallCityTime(dataSource.cityId);
    }
    // Rounds up: a period of 600 with 125.4 seconds gone leaves 475. At 0 nothing starts and
    // OnCountDownEnd is not raised.
    CountDownTime = std::max(ToInt(std::ceil(dataSource.cityData->m_EarningTime - elapsed)), 0);
    if (CountDownTime > 0) BeginCountDown();
}

void NewCityWindowCountDown::BeginCountDown() {
    isOnCountDown = true;
    LastTime = CountDownTime;
    TimerTween::Cancel(timer);
    OnCountDownUpdate(LastTime);
    timer = TimerTween::Repeat(1, {this, &NewCityWindowCountDown::Tick}).SetUseRealTime(true).Start();
}

void NewCityWindowCountDown::ReCountDown() {
    CountDownTime = dataSource.cityData->m_EarningTime;
    BeginCountDown();
}

bool NewCityWindowCountDown::Tick() {
    LastTime = std::max(LastTime - 1, 0);
    OnCountDownUpdate(LastTime);
    if (LastTime > 0) return true;
    // Cleared before the signal, so a listener that asks sees a finished countdown.
    isOnCountDown = false;
    OnCountDownEnd();
    return false;
}

}  // namespace kerbside
