/*
 * Runs the slot machine's pop-up: its buttons, the price and advert countdown, the value of a
 * result and the slide in and out. A spin starts from the tutorial, from paid diamonds or from a
 * watched advert; each path locks the buttons, then triggers the machine. The ended notice brings
 * the result back to SlotsEndCallBack, which unlocks them once no spin is waiting. The machine in
 * turn calls this window as its screen, for effects and flight positions. isWatchAds remembers
 * which path the running spins came from, and isClosing keeps late callbacks from reviving the
 * buttons.
 */
#include "minigames/slots/SlotsWindow.h"

#include <string>

#include "data/BeanManager.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/DiamondPickedManager.h"
#include "minigames/slots/SlotsPanels.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"
#include "windows/Shortcuts.h"
#include "windows/counters/Counters.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Slots";
constexpr int kGuidePointAt = 1000;  // The tutorial window's message: {text, world position}.

const Sprite* SlotsSprite(std::string_view name) {
    return ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, name);
}

bool IsOnSlotsGuide() {
    return GuideManager::isOnGuide() && GuideManager::currentType() == GuideStepType::Slots;
}

}  // namespace

SlotsWindow::SlotsWindow() = default;
SlotsWindow::~SlotsWindow() = default;

int SlotsWindow::SpinPrice() {
    return RemoteConfigUtil::GetInt(RemoteConfig::SlotsUseDiamond);
}

void SlotsWindow::AddUIEventListener() {
    ui_CloseBtn->onClick.Add(this, &SlotsWindow::OnCloseButtonClick);
    ui_WatchAdsButton->onClick.Add(this, &SlotsWindow::AddFreeSpinesButtonEvent);
    ui_UseDiamondBtn->onClick.Add(this, &SlotsWindow::OnUseDiamondButtonEvent);
    EventManager::Instance().AddObserver(NotificationKey::OnSlotsEndedKey, this, &SlotsWindow::SlotsEndCallBack);
    CityBuildRewardManager& coolDown = CityBuildRewardManager::Instance();
    coolDown.SlotsWatchAdCountDownUpdate = {this, &SlotsWindow::OnSlotsWatchAdsCountDownUpdate};
    coolDown.SlotsWatchAdCountDownCompleted = {this, &SlotsWindow::ChechWatchAdsButtonState};
}

void SlotsWindow::RemoveUIEventListener() {
    CityBuildRewardManager::Instance().OnSlotsWindowClose();
    EventManager::Instance().RemoveAllObserver(this);
    for (Button* button : {ui_CloseBtn.Get(), ui_WatchAdsButton.Get(), ui_UseDiamondBtn.Get()}) {
        if (button) button->onClick.RemoveAll(this);
    }
}

void SlotsWindow::Init(std::string_view windowName) {
    Window::Init(windowName);
    purses.Create(*this, *ui_CoinArea, *ui_DiamondArea, true);  // Its plus opens the shop.
    _guideSp = SlotsSprite("bth_guide");
    _normalSp = SlotsSprite("spin");
}

void SlotsWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // Cleared first, since an opening with fewer than two values would otherwise keep the flag of
    // an earlier one.
    isFromSkin = false;
    if (datas.Size() >= 1) callBack = datas[0].AsAction();
    if (datas.Size() >= 2) isFromSkin = datas[1].AsBool();
    purses.Show();
    DispatchSound(AudioSourceType::sound_lhj_in);
    RefreshUI();
}

void SlotsWindow::Destroy() {
    // Told here as well as in OnCloseButtonClick, for a window that goes without its close button
    // being tapped.
    if (ui_RewardImg) ui_RewardImg->OnSlotsClose();
    Window::Destroy();
    purses.Destroy();
    EventManager::Instance().RemoveAllObserver(this);
}

void SlotsWindow::RefreshUI() {
    ui_NightLight->SetActive(false);
    isWatchAds = false;
    // Hands the machine this window as its screen, through which it later calls BeginSlots, the
    // win effect and the flight targets.
    ui_SlotsNew->OnOpen(*this);
    ui_RewardImg->OnSlotsOpen();
    ui_RewardTypeImg->Owner().SetActive(false);
    ui_RewardValue->Owner().SetActive(false);

    const bool onGuide = IsOnSlotsGuide();
    if (Image* face = ui_UseDiamondBtn->GetImage()) face->SetSprite(onGuide ? _guideSp : _normalSp);
    ui_SpinText->SetText(ToLanguageValue(LanguageType::SPIN));
    ui_SpinPriceText->SetText(std::to_string(SpinPrice()));
    // The tutorial's spin is free, so the gift takes the place of the price.
    ui_SpinPrice->SetActive(!onGuide);
    ui_SpinGift->SetActive(onGuide);
    ui_FreeSpinsText->SetText(ToLanguageValue(LanguageType::FREESPINS));
    ui_BatchText->SetText("x" + std::to_string(watchAdsGetRollCount()));
    ChechWatchAdsButtonState();
}

void SlotsWindow::Update() {
    Window::Update();
    if (isClosing) return;  // The buttons stay off through the closing slide.
    if (ui_SlotsNew->isAvalable()) {
        // Checked every frame, because the balance can change while the window is up. With a price
        // of 20, 19 diamonds leave the button off and 20 switch it on. While the machine is busy,
        // the button is left as SetButtonInteractable set it.
        ui_UseDiamondBtn->SetInteractable(Account().DiamondCount() >= SpinPrice());
        ui_WithOutImg->SetActive(!ui_WatchAdsText->Owner().IsActiveSelf());
    } else {
        ui_WithOutImg->SetActive(false);
    }
}

void SlotsWindow::DoShowAniamtion() {
    // Stops scaled game time; the reels and lamps still move, as their timers use real time.
    Time::SetScale(0);
    SetButtonInteractable(true);
    SlidePopUp(*this, true, {this, &SlotsWindow::OnSlidIn});
}

void SlotsWindow::OnSlidIn() {
    // Waits for the end of the slide because the message carries the button's world position,
    // which would be wrong while the window still moves. The player may also have begun to close
    // it by then.
    if (isClosing || !IsOnSlotsGuide()) return;
    ShowGuideView(true);
    WindowManager::Instance().SendWindowMessage(
        WindowNames::GuideWindow, kGuidePointAt,
        {ToLanguageValue(LanguageType::TAP_FOR_FREE), ui_UseDiamondBtn->Owner().Position()});
}

void SlotsWindow::SetButtonInteractable(bool on) {
    // A result or an advert can end during the closing slide; its call to switch the buttons on
    // then leaves them off.
    on = on && !isClosing;
    ui_WatchAdsButton->SetInteractable(on);
    ui_CloseBtn->SetInteractable(on);
    ui_UseDiamondBtn->SetInteractable(on);
    if (Image* face = ui_UseDiamondBtn->GetImage(); face && face->GetSprite() != _normalSp) face->SetSprite(_normalSp);
}

void SlotsWindow::ShowGuideView(bool on) {
    if (Image* face = ui_UseDiamondBtn->GetImage())
        face->SetMaterial(on ? GuideManager::mGuideMaterial() : UiMaterial::Default);
}

void SlotsWindow::ChechWatchAdsButtonState() {
    const int count = CityBuildRewardManager::Instance().SlotsWithin5MinsWatchCount;
    const bool canWatch = count < KQSlotsControl::kAdvertBatchesPerPeriod;
    if (Image* face = ui_WatchAdsButton->GetImage()) face->SetSprite(SlotsSprite(canWatch ? "freespin" : "huispins"));
    ui_WatchAdsText->Owner().SetActive(!canWatch);
    ui_FreeSpinsText->Owner().SetActive(canWatch);
    // Uses the enabled switch, while spins use SetInteractable. The two stay independent, so the
    // end of a spin does not lift the advert limit. When count reaches the limit, the countdown
    // text replaces the free-spins text.
    ui_WatchAdsButton->SetEnabled(canWatch);
}

void SlotsWindow::OnSlotsWatchAdsCountDownUpdate(float secondsLeft) {
    // Comes first because it decides whether the countdown text is active. The seconds are then
    // cut, not rounded: 61.9 is formatted as 61.
    ChechWatchAdsButtonState();
    if (ui_WatchAdsText->Owner().IsActiveSelf()) {
        ui_WatchAdsText->SetText(NumberExt::FormatMMSS(static_cast<int>(secondsLeft)));
    }
}

void SlotsWindow::OnGuideFreeSlotsTapped() {
    // The lock must come before the trigger and GiveBackIfNothingCame; the other way round it
    // would undo the unlocking and leave the buttons off.
    SetButtonInteractable(false);
    isWatchAds = false;
    ui_SlotsNew->TriggerSlots();
    GiveBackIfNothingCame();
    ShowGuideView(false);
    GuideManager::EndGuide(GuideStepType::Slots);
}

void SlotsWindow::GiveBackIfNothingCame() {
    // No result will end and switch the buttons on again, so the window could not even be closed.
    if (ui_SlotsNew->isAvalable()) SetButtonInteractable(true);
}

void SlotsWindow::OnUseDiamondButtonEvent() {
    // Checked before any diamonds are asked for, so that a busy machine costs nothing. The spin
    // itself starts in SpinOnce, which UseDiamond gets as its callback.
    if (isClosing || !ui_SlotsNew->isAvalable()) return;
    DiamondPickedManager::Instance().UseDiamond(SpinPrice(), {this, &SlotsWindow::SpinOnce});
}

void SlotsWindow::SpinOnce() {
    SetButtonInteractable(false);
    isWatchAds = false;
    ui_SlotsNew->TriggerSlots();
    GiveBackIfNothingCame();
}

void SlotsWindow::AddFreeSpinesButtonEvent() {
    if (isClosing || !ui_SlotsNew->isAvalable()) return;
    SetButtonInteractable(false);
    const auto failed = [this] {
        SetButtonInteractable(true);
        TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed));
    };
    // Both failure callbacks unlock the buttons and show the toast; an advert that did open
    // reports through OnAdvertClosed whether it was watched.
    AdSdkManager::Instance().ShowRewardedVideo({this, failed}, {}, {this, failed},
                                               {this, &SlotsWindow::OnAdvertClosed});
}

void SlotsWindow::OnAdvertClosed(bool watched) {
    if (!watched) return SetButtonInteractable(true);
    // Set before the spins are queued, since SlotsEndCallBack reads it to report each result as a
    // free or a paid spin. It holds for the whole batch, until another path clears it.
    isWatchAds = true;
    ui_SlotsNew->OnAdsWatched();  // Nothing, once the period's batches are taken.
    GiveBackIfNothingCame();
    ChechWatchAdsButtonState();
}

void SlotsWindow::SlotsEndCallBack(const Value& slotRow) {
    const t_slotsBean* row = slotRow.As<const t_slotsBean*>();
    if (!row) return;
    Dispatch(isWatchAds ? AnalyticsEventID::Slots_AD_BtnClick_FreeSpin : AnalyticsEventID::Slots_BtnClick_Spin,
             {std::to_string(row->m_type)});
    switch (RewardOf(*row)) {
    case RewardItemType::Gold:
        ShowRewardValue(ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Main", "Img-xiaojinbi"),
                        row->m_value * static_cast<float>(BeanManager::Instance().CurrentCoinUnit()));
        break;
    case RewardItemType::Diamond:
        ShowRewardValue(ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Build", "Img-xiaozuanshi"),
                        row->m_value);
        break;
    default: break;
    }
    // A batch ends once for each result. With two spins still waiting the buttons stay locked, and
    // the end that finds none waiting frees them.
    if (ui_SlotsNew->LastSlotsCount() == 0) SetButtonInteractable(true);
}

void SlotsWindow::ShowRewardValue(const Sprite* icon, float amount) {
    ui_RewardTypeImg->Owner().SetActive(true);
    ui_RewardValue->Owner().SetActive(true);
    ui_RewardTypeImg->SetSprite(icon);
    ui_RewardTypeImg->SetNativeSize();
    ui_RewardValue->SetText(NumberExt::FormatKM(amount, 1));
    // Comes last, so that the layout is rebuilt around the new icon and the width of the new text.
    ui_RewardInfo->Rebuild();
}

void SlotsWindow::OnCloseButtonClick() {
    if (isClosing) return;
    Dispatch(AnalyticsEventID::Slots_BtnClick_Close);
    SetButtonInteractable(false);
    // From here Update leaves the buttons alone, SetButtonInteractable cannot switch them on, and
    // the close, diamond and advert handlers return at once.
    isClosing = true;
    SlidePopUp(*this, false, {this, &SlotsWindow::OnSlidOut});
    ui_RewardImg->OnSlotsClose();
}

void SlotsWindow::OnSlidOut() {
    // Both members are copied before the callback and Close run, so that the steps after them do
    // not depend on what those calls do to the window. The skin window opens last, once this one
    // has been closed.
    const Action onClosed = callBack;
    const bool backToSkins = isFromSkin;
    if (onClosed) onClosed();
    CityBuildRewardManager::Instance().OnSlotsWindowClose();
    Close();
    if (backToSkins) OpenOnHud(WindowNames::SkinWindow, {false});
}

void SlotsWindow::BeginSlots() {
    ui_RewardTypeImg->Owner().SetActive(false);
    ui_RewardValue->Owner().SetActive(false);
}

void SlotsWindow::ShowEffectWithDataSource(const SlotData& record) {
    ui_Effects->ShowEffectWithDataSource(record, {});
}

Vec3 SlotsWindow::RootPositionOf(const GameObject& object) const {
    // Turns a world position into the root's own space. The targets below are measured afresh at
    // each call, so they follow the counters if the layout moves.
    return rootObj->InverseTransformPoint(object.Position());
}

Vec3 SlotsWindow::CoinTarget() const {
    return RootPositionOf(*ui_CoinArea);
}

Vec3 SlotsWindow::DiamondTarget() const {
    return RootPositionOf(*ui_DiamondArea);
}

KERBSIDE_WINDOW(SlotsWindow);

}  // namespace kerbside
