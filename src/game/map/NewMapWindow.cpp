/*
 * Runs the world map window: two pages of cities, the currency counters, the page arrows and a
 * notice that a new world can be entered. Init builds the counters once, and Show refreshes the
 * pages and scrolls to the player's world. While they refresh, a city item may post
 * UnlockNewWorld, which comes back here and starts the notice. Worlds are numbered from 1 and
 * pages from 0.
 */
#include "game/map/NewMapWindow.h"

#include "data/GameData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

constexpr float kNoticeRise = 80, kNoticeSeconds = 0.8f;

}  // namespace

void NewMapWindow::Init(std::string_view /*windowName*/) {
    // The cities' countdowns are made once a run; the map may be the first to need them.
    CityBuildRewardManager::Instance().CalculateOffLineDiamondReward();
    coinArea = Area::Create<CoinArea>(*ui_CoinArea, *this);
    diamondArea = Area::Create<DiamondArea>(*ui_DiamondArea, *this);
    coinArea->Show();
    diamondArea->Show();
}

void NewMapWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    InitData();
    coinArea->Show();
    diamondArea->Show();
    AdSdkBase& adverts = AdSdkManager::Instance();
    if (adverts.bannerShowed) adverts.HideBanner();
    // MainMapNoticeControl answers this by hiding its new-world bubble, as the player is now
    // looking at the map.
    EventManager::Instance().PostNotification(NotificationKey::OnCityUnLockHiddenKey);
}

void NewMapWindow::InitData() {
    // Must come before the refreshes: either of them can post UnlockNewWorld, and hiding the
    // notice afterwards would wipe it out again.
    HideNotice();
    ui_FirstCity->RefreshUI();
    ui_SecondCity->RefreshUI();
    const int world = GameData::Instance().commonData.CurBigCityId();
    // World 1 is page 0, where the left arrow is hidden; world 2 is page 1, where the right one
    // is.
    ui_ScrollSnap->SetPage(world - 1);
    ui_Left->Owner().SetActive(world != 1);
    ui_Right->Owner().SetActive(world != MaxThemeCount);
}

void NewMapWindow::AddUIEventListener() {
    ui_CloseBtn->onClick.Add(this, &NewMapWindow::OnClickForClose);
    ui_ScrollSnap->onPageChanged.Add(this, &NewMapWindow::OnPanelSelected);
    EventManager::Instance().AddObserver(NotificationKey::UnlockNewWorld, this,
                                         &NewMapWindow::OnNewUnlockCityNotification);
}

void NewMapWindow::RemoveUIEventListener() {
    ui_CloseBtn->onClick.RemoveAll(this);
    ui_ScrollSnap->onPageChanged.RemoveAll(this);
    EventManager::Instance().RemoveAllObserver(this);
}

void NewMapWindow::Destroy() {
    // The counters exist only once Init has run. They are built on this window's objects, so they
    // go before the window does.
    if (coinArea) coinArea->Destroy();
    if (diamondArea) diamondArea->Destroy();
    Window::Destroy();
}

void NewMapWindow::OnClickForClose() {
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_BtnClick_Close);
    // Asks for the banner that Show has put away.
    AdSdkManager::Instance().ShowBanner();
    Close();
}

void NewMapWindow::OnNewUnlockCityNotification() {
    ui_NoticeView->Owner().SetActive(true);
    // The notification can arrive again while the notice is bouncing, and a second endless tween
    // must not run beside the first.
    tween::Kill(_tweener);
    const float x = ui_NoticeView->AnchoredPosition().x;
    _tweener = tween::AnchoredPosition(*ui_NoticeView, {.from = Vec2{x, _noticeViewNormalY},
                                                        .to = Vec2{x, _noticeViewNormalY + kNoticeRise},
                                                        .seconds = kNoticeSeconds,
                                                        .ease = Ease::InOutSine,
                                                        .clock = Clock::Real,
                                                        .loops = tween::kForever,
                                                        .yoyo = true});
}

void NewMapWindow::HideNotice() {
    ui_NoticeView->Owner().SetActive(false);
    tween::Kill(_tweener);
    // After the kill, since a running tween would move the notice away again.
    ui_NoticeView->SetAnchoredPosition({ui_NoticeView->AnchoredPosition().x, _noticeViewNormalY});
}

void NewMapWindow::OnPanelSelected(int page) {
    const bool isFirst = page == 0, isLast = page == MaxThemeCount - 1;
    if (isFirst) EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_BtnClick_Left);
    if (isLast) {
        // The last page is the world the notice points to, so it has done its work once the player
        // gets there.
        HideNotice();
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_BtnClick_Right);
    }
    ui_Left->Owner().SetActive(!isFirst);
    ui_Right->Owner().SetActive(!isLast);
}

KERBSIDE_WINDOW(NewMapWindow);

}  // namespace kerbside
