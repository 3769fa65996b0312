/*
 * Lets the player open a decoration's variants, preview them and pay for one. Messages bring
 * progress, which places and fills one round button per decoration; a full button opens its fan,
 * by itself the first time. Selecting a variant previews it in the game, and the use button
 * settles its price before the decoration is set and its round button retired. Only one fan is
 * open at a time, as viewIsShow records. Buttons in use are in addItems under their decoration's
 * name, and retired ones wait in cacheItems.
 */
#include "sites/decoration/UIChooseDiyBuildingWindow.h"

#include "data/GameData.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventDispatcher.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/text/Language.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "game/currency/DiamondPickedManager.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

using ItemType = UIChooseDiyBuildingItemType;

// Empty while there is no truck.
std::string SiteName() {
    const Player* truck = GameCenter::Instance().player.Get();
    return truck ? truck->targetBuidingName : std::string();
}

std::string_view PreviewEvent(ItemType type) {
    switch (type) {
    case ItemType::UseDiamond: return AnalyticsEventID::Decorate_Preview_Gem;
    case ItemType::WatchAds: return AnalyticsEventID::Decorate_AD_Preview;
    default: return AnalyticsEventID::Decorate_Preview_Free;
    }
}

}  // namespace

void UIChooseDiyBuildingWindow::AddUIEventListener() {
    ui_UIMask->onClick.Add(this, &UIChooseDiyBuildingWindow::OnMaskButtonEvent);
    ui_UseButton->onClick.Add(this, &UIChooseDiyBuildingWindow::OnButtonTapped);
    ui_ItemsBg->onSelected = {this, &UIChooseDiyBuildingWindow::OnVariantSelected};
}

void UIChooseDiyBuildingWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    ShowFan(false);
}

void UIChooseDiyBuildingWindow::HandleMessage(int msgId, const Payload& paras) {
    switch (msgId) {
    case kSetProgress:
    case kOpenFan:
        // Runs before the fan opens, because the fan is placed by this button. If it already opens
        // the fan by itself, the ShowAnimation below does nothing.
        UpdateButton(paras[0].AsText(), paras[1].AsFloat(), paras[2].AsVec3());
        if (msgId == kOpenFan) ShowAnimation(paras[0].AsText());
        break;
    case kCloseFan: DismissAniamtion(); break;
    case kDecorationDone: OnItemSeleceted(paras[0].AsText()); break;
    default: break;
    }
}

void UIChooseDiyBuildingWindow::Update() {
    Window::Update();
    if (!viewIsShow) return;
    // Repeated on each update, as progress messages can move the button that the fan follows.
    PlaceFan();
    // Whether an advert is available can change while the fan is open.
    if (Selection()) RefreshUseButton();
}

void UIChooseDiyBuildingWindow::UpdateButton(const std::string& decorationName, float progress, Vec3 worldPosition) {
    UIChooseDiyBuildingShowBtn& button = ButtonFor(decorationName);
    button.UpdateProgress(progress, worldPosition);
    // While another fan is open the flag stays unset, so this one still opens by itself at a later
    // progress message.
    if (progress >= 1 && !button.isFirstShow && !viewIsShow) {
        button.isFirstShow = true;
        ShowAnimation(decorationName);
    }
}

UIChooseDiyBuildingShowBtn* UIChooseDiyBuildingWindow::FindButton(std::string_view decorationName) {
    const auto* found = addItems.Find(decorationName);
    return found ? found->Get() : nullptr;
}

UIChooseDiyBuildingShowBtn& UIChooseDiyBuildingWindow::ButtonFor(const std::string& decorationName) {
    if (UIChooseDiyBuildingShowBtn* existing = FindButton(decorationName)) return *existing;

    Handle<UIChooseDiyBuildingShowBtn>& button = addItems[decorationName];
    if (cacheItems.empty()) {
        const GameObject& model = ui_DefaultAddButton->Owner();
        button = model.Clone(model.Parent()).GetComponent<UIChooseDiyBuildingShowBtn>();
    } else {
        button = cacheItems.front();
        cacheItems.erase(cacheItems.begin());
    }
    // A cached button still carries the action of its last decoration, so it is replaced. The name
    // is captured by value because the callback outlives this call.
    button->onTapped = {this, [this, decorationName] { ShowAnimation(decorationName); }};
    button->Owner().SetName(decorationName);
    button->Owner().SetActive(true);
    return *button;
}

void UIChooseDiyBuildingWindow::ShowAnimation(const std::string& decorationName) {
    if (viewIsShow) return;
    const std::string site = SiteName();
    const FixDecoration* holder = GameCenter::Instance().GetBuildForDecoration(site);
    const FixDecoration::DecorationData* decoration = holder ? holder->FindDecoration(decorationName) : nullptr;
    if (!decoration) return;

    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Decorate_Enter, {site});
    // Must come before ShowWithTag. That may select a free variant at once, and OnVariantSelected
    // relies on Selection, which is null until viewIsShow is set.
    ShowFan(true);
    if (UIChooseDiyBuildingShowBtn* button = FindButton(decorationName)) button->Owner().SetActive(false);
    // Until a variant is selected.
    ShowUseButtonFace(ToLanguageValue(LanguageType::USE), nullptr);
    // Also before ShowWithTag, or this would overwrite the face and the state that a first
    // selection gives the button.
    ButtonExtension::GrayButtonAndSubImages(*ui_UseButton);
    ui_ItemsBg->ShowWithTag(*decoration);
    // Needs the CurrentTag that ShowWithTag has just set.
    PlaceFan();
}

void UIChooseDiyBuildingWindow::ShowFan(bool isShown) {
    viewIsShow = isShown;
    ui_ItemsBg->Owner().SetActive(isShown);
    ui_UseButton->Owner().SetActive(isShown);
    ui_UIMask->Owner().SetActive(isShown);
}

void UIChooseDiyBuildingWindow::PlaceFan() {
    const UIChooseDiyBuildingShowBtn* button = FindButton(ui_ItemsBg->CurrentTag);
    // The round button is hidden while its fan is open but keeps its position. Without a button
    // the fan goes to the middle.
    const Vec2 wanted = button ? Vec2(button->Owner().Position()) : Vec2{0};

    // The mask keeps the player from turning the camera, so a fan off the screen could never be answered.
    const Vec2 half = Canvas::Size() / 2.0f;
    const Rect room = ui_CenterPos->LocalRect();
    const float side = wanted.x <= 0 ? 1 : -1;  // It opens towards the middle.
    // With a half width of 540 and room.min.x at -100, a button at -500 puts the fan at -440, so
    // that its outer edge just touches the screen's. A button at 500 gives 440, as the mirrored
    // fan has that edge on the right.
    const float x = side * std::max(side * wanted.x, -half.x - room.min.x);
    // The upper limit is applied last, so a fan taller than the screen keeps its top in view.
    const float y = std::min(std::max(wanted.y, -half.y - room.min.y), half.y - room.max.y);
    ui_CenterPos->Owner().SetPosition({x, y, 0});

    // The use button and the icons are mirrored a second time, which turns them the right way
    // round again.
    const Vec3 mirror{side, 1, 1};
    ui_CenterPos->Owner().SetLocalScale(mirror);
    ui_UseButton->Owner().SetLocalScale(mirror);
    ui_ItemsBg->SetIconScale(mirror);
}

// Gives the choice up: the round button comes back and the preview goes. The list keeps its
// CurrentTag when it is hidden, so the decoration can still be named here.
void UIChooseDiyBuildingWindow::OnMaskButtonEvent() {
    DismissAniamtion();
    if (UIChooseDiyBuildingShowBtn* button = FindButton(ui_ItemsBg->CurrentTag)) button->Owner().SetActive(true);
    GameCenter::Instance().HideDecoration(ui_ItemsBg->CurrentTag);
}

// Null while the fan is closed, even if the list still remembers its last item.
const UIChooseDiyBuildingItem* UIChooseDiyBuildingWindow::Selection() const {
    return viewIsShow ? ui_ItemsBg->currentTap.Get() : nullptr;
}

// Needs a selection. Both the decoration and the part must match, so owning one variant does not
// make the others free.
bool UIChooseDiyBuildingWindow::CheckIsBuy() const {
    GameData& data = GameData::Instance();
    const FixDecorationBean* bought = data.CurrentWorld().GetDecoration(data.commonData.CurCityId(), SiteName());
    const FixDecorationPartBean part{ui_ItemsBg->CurrentTag, Selection()->dataSource->m_partName};
    return bought && std::ranges::find(bought->listDecoration, part) != bought->listDecoration.end();
}

void UIChooseDiyBuildingWindow::OnVariantSelected() {
    const UIChooseDiyBuildingItem& item = *Selection();
    // Ownership is checked first, so a variant already bought shows no price or advert again.
    if (CheckIsBuy()) {
        ShowUseButtonFace(ToLanguageValue(LanguageType::USE), nullptr);
    } else if (item.mCurrentType == ItemType::WatchAds) {
        ShowUseButtonFace({}, ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/OfflineReward", "Img-shipin"));
    } else if (item.mCurrentType == ItemType::UseDiamond) {
        ShowUseButtonFace(std::to_string(item.dataSource->m_price),
                          ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Shop", "img_zuan1"));
    } else {
        ShowUseButtonFace(ToLanguageValue(LanguageType::FREE), nullptr);
    }
    RefreshUseButton();

    const std::string& decorationName = ui_ItemsBg->CurrentTag;
    // The variant is shown before it is paid for; OnMaskButtonEvent takes it away again.
    GameCenter::Instance().ShowDecoration(decorationName, item.dataSource->m_partName);
    EventDispatcher::Instance().DispatchEvent(PreviewEvent(item.mCurrentType), {SiteName(), decorationName});
}

void UIChooseDiyBuildingWindow::ShowUseButtonFace(const std::string& text, const Sprite* icon) {
    ui_UseText->SetText(text);
    ui_UseText->Owner().SetActive(!text.empty());
    ui_UseIcon->SetSprite(icon);
    ui_UseIcon->Owner().SetActive(icon != nullptr);
}

// Needs a selection. Only a missing advert grays the button. Too few diamonds do not, because the
// tap then leads to the shop.
void UIChooseDiyBuildingWindow::RefreshUseButton() {
    const bool needsAdvert = Selection()->mCurrentType == ItemType::WatchAds && !CheckIsBuy();
    if (needsAdvert && !AdSdkManager::Instance().IsRewardedVideoAvailable()) {
        ButtonExtension::GrayButtonAndSubImages(*ui_UseButton);
    } else {
        ButtonExtension::ClearButtonGary(*ui_UseButton);
    }
}

void UIChooseDiyBuildingWindow::OnButtonTapped() {
    const UIChooseDiyBuildingItem* item = Selection();
    if (!item) return;
    SetUseButtonEnable(false);  // Until the next update, so that one frame buys once.

    // What is paid for is what is selected now, whenever the payment comes.
    const Action choose = Chooser();
    // Copied before anything is chosen, since choosing closes the fan, and by the time a payment
    // comes the list may show another decoration.
    const std::string site = SiteName(), decorationName = ui_ItemsBg->CurrentTag;
    const bool isForSale = item->mCurrentType == ItemType::WatchAds || item->mCurrentType == ItemType::UseDiamond;
    // Free variants and those already bought are set at once, without a payment.
    if (!isForSale || CheckIsBuy()) {
        choose();
        EventDispatcher::Instance().DispatchEvent(
            isForSale ? AnalyticsEventID::Decorate_Build_Use : AnalyticsEventID::Decorate_Build_Free,
            {site, decorationName});
    } else if (item->mCurrentType == ItemType::WatchAds) {
        const Action onFailed{this, [] { TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed)); }};
        const auto onClosed = [choose, eventData = Payload{site, decorationName}](bool watched) {
            // An advert that was not watched to its reward sets nothing.
            if (!watched) return;
            EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Decorate_AD_Build, eventData);
            choose();
        };
        // Exactly enough diamonds will do: with a price of 100, a count of 100 pays and 99 opens
        // the shop.
        AdSdkManager::Instance().ShowRewardedVideo(onFailed, {}, onFailed, {this, onClosed});
    } else if (const int price = item->dataSource->m_price; GameData::Instance().commonData.DiamondCount() < price) {
        WindowManager::Instance().ShowWindow(WindowNames::ShopWindow, false, WindowLayer::Hud);
    } else {
        // The decoration is set from this callback alone, so nothing is given before the diamonds
        // are spent.
        const auto onPaid = [choose, eventData = Payload{site, std::to_string(price), decorationName}] {
            EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Decorate_Build_Gem, eventData);
            choose();
        };
        DiamondPickedManager::Instance().UseDiamond(price, {this, onPaid});
    }
}

// Call it only while a variant is selected. The names are captured by value, so a later change of
// selection does not alter what is set.
Action UIChooseDiyBuildingWindow::Chooser() {
    return {this, [this, decorationName = ui_ItemsBg->CurrentTag, partName = Selection()->dataSource->m_partName] {
                GameCenter::Instance().SetDecoration(decorationName, partName);
                OnItemSeleceted(decorationName);
            }};
}

// An unknown decoration has no button to retire, but the fan still closes.
void UIChooseDiyBuildingWindow::OnItemSeleceted(const std::string& decorationName) {
    if (UIChooseDiyBuildingShowBtn* button = FindButton(decorationName)) {
        button->Owner().SetActive(false);
        // The button may next serve another decoration, whose fan must again open by itself.
        button->isFirstShow = false;
        cacheItems.emplace_back(button);
        addItems.Remove(decorationName);
    }
    DismissAniamtion();
}

// Retires the buttons one at a time through OnItemSeleceted. The name is copied because its map
// entry is removed during that call.
void UIChooseDiyBuildingWindow::HiddenAll() {
    while (!addItems.IsEmpty()) OnItemSeleceted(std::string(addItems.begin()->first));
    ui_ItemsBg->currentTap = nullptr;
    DismissAniamtion();
}

KERBSIDE_WINDOW(UIChooseDiyBuildingWindow);

}  // namespace kerbside
