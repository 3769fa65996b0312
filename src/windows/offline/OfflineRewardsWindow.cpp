/*
 * Lays out one pop-up for four kinds of reward and pays it by one of two ways out. Show unpacks
 * the kind, amount and callback, and RefreshUI sets the pictures and texts for the kind and starts
 * the wait for the close button. The advert path ends in OnWatchAdEnd, which settles the final
 * amount; the close path pays what is in _amount, or nothing for a gift. Both send the money
 * through Fly. The kind and _amount are shared by all these steps, and RefreshUI changes _amount
 * for offline income, so it must run once for each Show.
 */
#include "windows/offline/OfflineRewardsWindow.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/base/UtilsLog.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"
#include "windows/Shortcuts.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr std::string_view kRewardAtlas = "SpriteAtlas/OfflineReward";
constexpr int kGuidePointAt = 1000;  // The tutorial window's message: {text, world position}.
constexpr float kCloseButtonFromScale = 0.9f, kCloseButtonGrowSeconds = 1;

void SetSprite(Image& image, std::string_view atlas, std::string_view sprite) {
    image.SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(atlas, sprite));
}

/// "1,500": the whole number with a comma between each three digits, as a diamond gift shows.
std::string WithGroupSeparators(int value) {
    // A minus sign is copied first and left out of the grouping, so that "-150" doesn't become
    // "-,150".
    const std::string digits = std::to_string(value);
    const size_t sign = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come make whole groups of three. For 1500 that
        // is at i = 1, with 3 digits left; the test against sign keeps one from leading.
        if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The product is formed in double, so it can't overflow an int before ToInt converts it.
int Times(int amount, int factor) {
    return ToInt(static_cast<double>(amount) * factor);
}

void ReportWithCity(std::string_view event) {
    Dispatch(event, {Account().CurCityId()});
}

}  // namespace

void OfflineRewardsWindow::AddUIEventListener() {
    ui_CloseBtn->onClick.Add(this, &OfflineRewardsWindow::OnCloseButtonClick);
    // The free button shares the advert's handler, which itself decides whether an advert is
    // needed.
    for (Button* button : {&*ui_WatchAdBtn, &*ui_WatchAdBtnDiamond, &*ui_GuideBtn}) {
        button->onClick.Add(this, &OfflineRewardsWindow::OnWatchAdButtonClick);
    }
}

void OfflineRewardsWindow::RemoveUIEventListener() {
    for (Button* button : {&*ui_CloseBtn, &*ui_WatchAdBtn, &*ui_WatchAdBtnDiamond, &*ui_GuideBtn}) {
        button->onClick.RemoveAll(this);
    }
}

void OfflineRewardsWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    if (datas.Size() == 3) {
        _type = static_cast<OffLineRewardType>(datas[0].AsInt());
        _amount = datas[1].AsInt();
        _callBack = datas[2].AsBoolCallback();
    } else {
        // A payload of another size leaves the kind and amount as they were, at first an offline
        // reward of 0.
        UtilsLog::LogError("OffLineWindow DataSource Error");
    }
    RefreshUI();
}

void OfflineRewardsWindow::Destroy() {
    Window::Destroy();
    // The timer's callback is bound to this window, so it must not outlive it.
    TimerTween::Cancel(_timer);
}

bool OfflineRewardsWindow::IsOnLevelUpGuide() {
    return GuideManager::isOnGuide() && GuideManager::currentType() == GuideStepType::LevelUp;
}

// Everything that depends only on offline or gift is switched first, then the switch on the kind
// fills in the rest and may swap buttons again for the tutorial.
void OfflineRewardsWindow::RefreshUI() {
    const bool isOffline = _type == OffLineRewardType::Offline;
    const bool isGift = _type == OffLineRewardType::GiftDiamond || _type == OffLineRewardType::GigtCoin;
    ui_AdNotice->Owner().SetActive(isGift);
    ui_WatchAdBtn->Owner().SetActive(!isGift);
    ui_WithOutImg->Owner().SetActive(!isGift);
    ui_WatchAdBtnDiamond->Owner().SetActive(isGift);
    ui_WithOutImgOfDiamond->Owner().SetActive(isGift);
    ui_GuideBtn->Owner().SetActive(false);
    // The scenery is optional in the model, so each piece is tested before use.
    for (GameObject* scenery : {ui_NightSky.Get(), ui_TruckAsleep.Get()}) {
        if (scenery) scenery->SetActive(isOffline);
    }
    if (ui_Rays) ui_Rays->SetActive(!isOffline);

    const std::string getWithVideo = ToLanguageValue(LanguageType::GET_x3_WITH_Video);
    ui_Get3Text->SetText(getWithVideo);
    switch (_type) {
    case OffLineRewardType::Offline: {
        // If 500 is passed, _amount becomes 1000: the reward text and the close button go by 1000,
        // and the advert button offers 3000.
        _amount = SaturatingAdd(_amount, _amount);  // Offline income is always paid twice over.
        ui_TitleText->SetText(ToLanguageValue(LanguageType::OFFLINE_BONUS));
        ui_BtnAmount->SetText(NumberExt::FormatKM(Times(_amount, kOfflineAdvertTimes), 1));
        ui_RewardText->SetText(NumberExt::FormatKM(_amount, 1));
        std::string getThree = getWithVideo;
        // The general text is copied and each '5' in it made a '3', to agree with
        // kOfflineAdvertTimes. That constant doesn't feed this line, so both must change together.
        // A text without a '5' stays as it is.
        std::ranges::replace(getThree, '5', '3');
        ui_Get3Text->SetText(getThree);
        SetSprite(*ui_RewardImg, kRewardAtlas, "Img-qian");
        SetSprite(*ui_RewardTypeImg, kRewardAtlas, "Img-jinbi");
        break;
    }
    case OffLineRewardType::GiftDiamond:
        ui_TitleText->SetText(ToLanguageValue(LanguageType::GIFT));
        // Diamonds are written out in full, while coin amounts are shortened by FormatKM.
        ui_RewardText->SetText(WithGroupSeparators(_amount));
        SetSprite(*ui_RewardImg, kRewardAtlas, "Img-zuanshi");
        SetSprite(*ui_RewardTypeImg, "SpriteAtlas/Build", "Img-xiaozuanshi");
        break;
    case OffLineRewardType::GigtCoin:
        ui_TitleText->SetText(ToLanguageValue(LanguageType::GIFT));
        ui_RewardText->SetText(NumberExt::FormatKM(_amount, 1));
        SetSprite(*ui_RewardImg, kRewardAtlas, "Img-qian");
        SetSprite(*ui_RewardTypeImg, kRewardAtlas, "Img-jinbi");
        break;
    case OffLineRewardType::LevelUp:
        if (IsOnLevelUpGuide()) {
            // This undoes the general rule above, which had shown the advert button for all kinds
            // but gifts.
            ui_WatchAdBtn->Owner().SetActive(false);
            ui_GuideBtn->Owner().SetActive(true);
        }
        ui_TitleText->SetText(ToLanguageValue(LanguageType::LEVEL_UP));
        ui_BtnAmount->SetText(NumberExt::FormatKM(Times(_amount, kLevelUpAdvertTimes), 1));
        ui_RewardText->SetText(NumberExt::FormatKM(_amount, 1));
        SetSprite(*ui_RewardImg, kRewardAtlas, "Img-qian");
        SetSprite(*ui_RewardTypeImg, "SpriteAtlas/Main", "Img-xiaojinbi");
        if (IsOnLevelUpGuide()) {
            ShowLevelUpGuide(true);
            // The tutorial's pointer gets the place of the advert button, which is hidden by now
            // but still has a position.
            WindowManager::Instance().SendWindowMessage(
                WindowNames::GuideWindow, kGuidePointAt,
                {ToLanguageValue(LanguageType::TAP_FOR_FREE), ui_WatchAdBtn->Owner().Position()});
        }
        break;
    }

    // The sizes are taken after the switch, because each kind has just put in its own pictures.
    ui_RewardImg->SetNativeSize();
    ui_RewardTypeImg->SetNativeSize();
    // The close button waits hidden, disabled and slightly shrunk; ShowCloseButton undoes all
    // three.
    ui_CloseBtn->SetEnabled(false);
    ui_CloseBtn->Owner().SetLocalScale(Vec3{kCloseButtonFromScale});
    ui_CloseBtn->Owner().SetActive(false);
    ui_AdNotice->SetText(ToLanguageValue(LanguageType::WATCH_AD_TO_GET));
    ui_GetGiftText->SetText(ToLanguageValue(LanguageType::GET_GIFT));
    // An earlier wait is dropped first, so that two timers never run for one button.
    TimerTween::Cancel(_timer);
    _timer = TimerTween::Delay(RemoteConfigUtil::GetFloat(RemoteConfig::CloseButtonShowTime),
                               {this, &OfflineRewardsWindow::ShowCloseButton})
                 .SetUseRealTime(true)
                 .Start();
}

// The button takes clicks as soon as it appears, while it still grows from 0.9 to full size over a
// second.
void OfflineRewardsWindow::ShowCloseButton() {
    ui_CloseBtn->Owner().SetActive(true);
    ui_CloseBtn->SetEnabled(true);
    tween::Scale(ui_CloseBtn->Owner(),
                 {.to = Vec3{1}, .seconds = kCloseButtonGrowSeconds, .ease = Ease::OutElastic, .clock = Clock::Real});
}

// The picture is the same either way; isShow only chooses between the highlight and the default
// material.
void OfflineRewardsWindow::ShowLevelUpGuide(bool isShow) {
    Image* face = ui_GuideBtn->GetImage();
    if (!face) return;
    SetSprite(*face, kRewardAtlas, LanguageExtension::GetLanguageImageName("bth-free"));
    face->SetMaterial(isShow ? GuideManager::mGuideMaterial() : UiMaterial::Default);
}

// The step must end last. OnWatchAdButtonClick asks whether it is still running, and if it had
// ended, the free bonus would ask for an advert.
void OfflineRewardsWindow::OnWatchAdButtonEvent() {
    ShowLevelUpGuide(false);
    OnWatchAdButtonClick();
    GuideManager::EndGuide(GuideStepType::LevelUp);
}

void OfflineRewardsWindow::SetAdButtonsInteractable(bool on) {
    ui_WatchAdBtn->SetInteractable(on);
    ui_WatchAdBtnDiamond->SetInteractable(on);
}

void OfflineRewardsWindow::OnWatchAdButtonClick() {
    // The advert buttons are locked before the request, so a second tap can't ask for another
    // advert while one is pending.
    SetAdButtonsInteractable(false);
    if (IsOnLevelUpGuide()) return OnWatchAdEnd();  // The tutorial's bonus is free.
    const Action notAvailable{this, [this] {
                                  TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed));
                                  SetAdButtonsInteractable(true);
                              }};
    const Action failed{this, [this] {
                            SetAdButtonsInteractable(true);
                            Close();
                        }};
    // An advert closed without success pays nothing and leaves the window open for another try.
    const Callback<bool> closed{this, [this](bool success) {
                                    if (success) return OnWatchAdEnd();
                                    SetAdButtonsInteractable(true);
                                }};
    AdSdkManager::Instance().ShowRewardedVideo(notAvailable, {}, failed, closed);
}

// The amount is multiplied here for offline income and the level-up bonus, so a bonus of 200 pays
// 1000. Offline income was doubled before, so 500 passed in pays 3000. Gifts pay _amount
// unchanged.
void OfflineRewardsWindow::OnWatchAdEnd() {
    isWatchAd = true;
    switch (_type) {
    case OffLineRewardType::Offline:
        _amount = Times(_amount, kOfflineAdvertTimes);
        ReportWithCity(AnalyticsEventID::Offline_AD_BtnClick_Double);
        Fly(CurrencyFlyWindow::kCoins, _amount);
        break;
    case OffLineRewardType::GiftDiamond:
        ReportWithCity(AnalyticsEventID::Gift_BtnClick_GetGem);
        Fly(CurrencyFlyWindow::kDiamonds, _amount);
        break;
    case OffLineRewardType::GigtCoin:
        ReportWithCity(AnalyticsEventID::Gift_BtnClick_GetGold);
        Fly(CurrencyFlyWindow::kCoins, _amount);
        break;
    case OffLineRewardType::LevelUp:
        _amount = Times(_amount, kLevelUpAdvertTimes);
        DispatchSound(AudioSourceType::sound_gold);
        Dispatch(AnalyticsEventID::Levelup_AD_BtnClick_Double, {_amount});
        Fly(CurrencyFlyWindow::kCoins, _amount);
        break;
    }
    SetAdButtonsInteractable(true);
    _callBack(true);
    Close();
}

void OfflineRewardsWindow::OnCloseButtonClick() {
    _callBack(false);
    // After a watched advert the reward has already been sent, so closing must not pay it again.
    if (isWatchAd) return Close();
    switch (_type) {
    case OffLineRewardType::Offline:
        ReportWithCity(AnalyticsEventID::Offline_BtnClick_Close);
        Fly(CurrencyFlyWindow::kCoins, _amount);
        Close();
        break;
    case OffLineRewardType::LevelUp:
        DispatchSound(AudioSourceType::sound_gold);
        Fly(CurrencyFlyWindow::kCoins, _amount);
        Close();
        Dispatch(AnalyticsEventID::Levelup_BtnClick_Close, {_amount});
        break;
    // A gift is paid only by the advert path, so no Fly here.
    case OffLineRewardType::GiftDiamond:
    case OffLineRewardType::GigtCoin:
        ReportWithCity(AnalyticsEventID::Gift_BtnClick_Close);
        Close();
        break;
    }
}

void OfflineRewardsWindow::Fly(int currency, int amount) const {
    // The flight starts at the reward picture, whose world position is turned into the root
    // object's own space.
    const Vec3 start = rootObj->InverseTransformPoint(ui_RewardImg->Owner().Position());
    WindowManager::Instance().SendWindowMessage(WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
                                                {currency, start, nullptr, amount});
}

KERBSIDE_WINDOW(OfflineRewardsWindow);

}  // namespace kerbside
