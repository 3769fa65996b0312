/*
 * Parks the double-coin panel beside its place and keeps it there: Show records the resting x and
 * derives the parked one, and Update puts the panel, the count-down and the account's timer back
 * each time. A tap plays an advert, whose close callback counts the tap, grants a table row's
 * seconds and starts a delay that would slide the panel in again. Update zeroes that grant and
 * cancels that delay. Show has to run first, because both x positions are 0 until then.
 */
#include "windows/main/ADBufferDoubleCoinArea.h"

#include "data/BeanManager.h"
#include "engine/ui/UiTweens.h"
#include "framework/text/Language.h"
#include "framework/windows/TipWindow.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kFirstOfCycle = 4, kSecondOfCycle = 5;  // The rows of the boost table.

}  // namespace

void ADBufferDoubleCoinArea::AddUIEventListener() {
    ui_DoubleCoinBtn->onClick.Add(this, &ADBufferDoubleCoinArea::onDoubleCoinBtnClicked);
}

void ADBufferDoubleCoinArea::RemoveUIEventListener() {
    ui_DoubleCoinBtn->onClick.RemoveAll(this);
}

void ADBufferDoubleCoinArea::Show() {
    Area::Show();
    // Read before SetPanelX moves the panel, or the parked x would be taken for the resting one. A
    // resting x of 100 parks it at 450.
    initPosX = ui_ADBuffTopArea->AnchoredPosition().x;
    hidePosX = initPosX + kParkedAside;
    SetPanelX(hidePosX);
    ui_ADBuffCounDownArea->Owner().SetActive(false);
    _countDownSlide = tween::AnchoredPosition(
        *ui_ADBuffCounDownArea,
        {.to = Vec2{hidePosX, ui_ADBuffCounDownArea->AnchoredPosition().y}, .seconds = kSlideSeconds});
}

// Every piece pays double already, so the boost is held off.
void ADBufferDoubleCoinArea::Update() {
    Account().SetADCoinMultyLeftTime(0);
    ui_ADBuffCounDownArea->Owner().SetActive(false);
    SetPanelX(hidePosX);
    // Stops the delay from StartCountDown, which would otherwise slide the panel back to initPosX.
    TimerTween::Cancel(_countDownToShowTop);
}

void ADBufferDoubleCoinArea::SetPanelX(float x) {
    ui_ADBuffTopArea->SetAnchoredPosition({x, ui_ADBuffTopArea->AnchoredPosition().y});
}

/// Until the offer would come back.
void ADBufferDoubleCoinArea::StartCountDown() {
    TimerTween::Cancel(_countDownToShowTop);
    const float seconds = RemoteConfigUtil::GetFloat(RemoteConfig::DoubleCoinShowDuration);
    _countDownToShowTop =
        TimerTween::Delay(
            seconds, {this,
                      [this] {
                          // Two slides must not drive the same position.
                          tween::Kill(_slide);
                          _slide = tween::AnchoredPosition(
                              *ui_ADBuffTopArea,
                              {.to = Vec2{initPosX, ui_ADBuffTopArea->AnchoredPosition().y}, .seconds = kSlideSeconds});
                      }})
            .Start();
}

void ADBufferDoubleCoinArea::onDoubleCoinBtnClicked() {
    const auto onFailed = [this] {
        SetPanelX(hidePosX);
        StartCountDown();
    };
    const auto onClosed = [this](bool success) {
        // An advert closed without success counts nothing and grants nothing.
        if (!success) return;
        CommonData& account = Account();
        account.SetADCoinMultyClickTime(account.ADCoinMultyClickTime() + 1);
        tween::Kill(_slide);
        _slide = tween::AnchoredPosition(
            *ui_ADBuffTopArea,
            {.to = Vec2{hidePosX, ui_ADBuffTopArea->AnchoredPosition().y}, .seconds = kSlideSeconds});
        // Compared after the count has gone up: from 1 to 2 takes row 5 and the 15m event, while a
        // new count of 1 or 3 takes row 4 and the 5m event.
        const bool second = account.ADCoinMultyClickTime() == 2;
        Dispatch(second ? AnalyticsEventID::Main_AD_BtnClick_GoldDouble_15m
                        : AnalyticsEventID::Main_AD_BtnClick_GoldDouble_5m,
                 {account.CurrentLevel() + 1});
        if (const t_adBufferBean* row =
                BeanManager::Instance().GetAdBufferBean(second ? kSecondOfCycle : kFirstOfCycle)) {
            // Added to what is left, not written over it.
            account.SetADCoinMultyLeftTime(account.ADCoinMultyLeftTime() + row->m_time);
        }
        StartCountDown();
    };
    AdSdkManager::Instance().ShowRewardedVideo(
        {this, [] { TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed)); }}, {}, {this, onFailed},
        {this, onClosed});
}

void ADBufferDoubleCoinArea::Destroy() {
    Area::Destroy();
    TimerTween::Cancel(_countDownToShowTop);
}

}  // namespace kerbside
