/*
 * Runs the shop window from its opening to its closing. Show fills the lists of free offers and of
 * coins, DoShowAniamtion stops game time and slides the window in, and a tap on the close button
 * slides it out before closing it. Purchases arrive as notifications: a tapped buy button locks
 * the close button, and the end of the purchase unlocks it.
 */
#include "windows/shop/ShopWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResHelper.h"
#include "windows/Shortcuts.h"
#include "windows/counters/Counters.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr Vec2 kShopPageLowerLeft{0, 190};  // Above the bottom strip.

}  // namespace

ShopWindow::ShopWindow() = default;
ShopWindow::~ShopWindow() = default;

void ShopWindow::AddUIEventListener() {
    ui_CloseBtn->onClick.Add(this, &ShopWindow::OnCloseButtonClick);
    ui_ShopBtn->onClick.Add(this, &ShopWindow::OnShopButtonEvent);
    EventManager& notices = EventManager::Instance();
    notices.AddObserver(NotificationKey::OnShopItemBuyButtonTap, this, &ShopWindow::OnBuyButtonTapped);
    notices.AddObserver(NotificationKey::OnShopItemBuyPurchesEnd, this, &ShopWindow::OnPurchesEnd);
}

void ShopWindow::RemoveUIEventListener() {
    Window::RemoveUIEventListener();
    EventManager::Instance().RemoveAllObserver(this);
    if (ui_ShopBtn) ui_ShopBtn->onClick.RemoveAll(this);
}

void ShopWindow::Init(std::string_view windowName) {
    Window::Init(windowName);
    purses.Create(*this, *ui_CoinArea, *ui_DiamondArea, false);
    // When the diamond counter opened the shop, it has sent this already.
    Dispatch(AnalyticsEventID::Main_BtnClick_Shop, {Account().CurCityId()});
}

void ShopWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // Both parents are set before the refills, because a cell is given its window only when it is
    // cloned.
    ui_ShopTopScrollView->SetParent(*this);
    ui_GoldExchangeScrollView->SetParent(*this);
    ui_ShopTopScrollView->RefreshUI();
    ui_GoldExchangeScrollView->RefreshUI();
}

void ShopWindow::Update() {
    Window::Update();
    // Set again on every update, so that a move made elsewhere does not last. Only the page's
    // lower left corner is fixed; the upper right keeps its offsets.
    ui_bottomArea->Transform().SetAnchoredPosition({0, 0});
    ui_ShopBg->SetOffsets(kShopPageLowerLeft, ui_ShopBg->OffsetMax());
}

void ShopWindow::Destroy() {
    Window::Destroy();
    purses.Destroy();
}

Vec3 ShopWindow::DiamondLanding() const {
    return ToRootSpace(*ui_DiamondImage);
}

void ShopWindow::DoShowAniamtion() {
    Time::SetScale(0);
    ui_CloseBtn->SetInteractable(true);
    SlidePopUp(*this, true);
}

void ShopWindow::OnCloseButtonClick() {
    // A second tap during the slide would start another slide and another Close. Nothing in this
    // class sets the flag back.
    if (isClosing) return;
    isClosing = true;
    SlidePopUp(*this, false, {this, [this] { Close(); }});
}

void ShopWindow::OnShopButtonEvent() {
    if (Image* tab = ui_ShopBtn->GetImage())
        tab->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Shop", "btn_tab_01"));
    ui_ShopBg->Owner().SetActive(true);
}

void ShopWindow::OnBuyButtonTapped() {
    if (ui_CloseBtn && ui_CloseBtn->Owner().IsActiveSelf()) ui_CloseBtn->SetInteractable(false);
}

void ShopWindow::OnPurchesEnd() {
    // Only the free offers are shown anew; the coin cells stay as they are.
    ui_ShopTopScrollView->RefreshUI();
    ui_CloseBtn->SetInteractable(true);
}

KERBSIDE_WINDOW(ShopWindow);

}  // namespace kerbside
