#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "windows/rewards/OffLineRewardType.h"

namespace kerbside {

/// The pop-up through which the offline income, the two kinds of timed gift and the level-up bonus are paid. It is
/// shown with {OffLineRewardType, int amount, Callback<bool>}.
///
/// An advert multiplies the amount (offline income by 3, the level-up bonus by 5) or, for a gift, pays it at all. The
/// close button comes after CloseButtonShowTime seconds of real time and pays the plain amount, which for offline
/// income is twice what was passed, and nothing for a gift. The callback runs once before the window closes: with
/// true after the advert, with false from the close button. Whatever is paid flies to the counters and is credited
/// when it lands. During the tutorial's level-up step a free button stands over the advert.
///
/// The model may hold a night scene that only offline income shows ("NightSky", "TruckAsleep") and the rays that the
/// other kinds show behind their picture ("Rays").
class OfflineRewardsWindow final : public Window {
public:
    static constexpr int kOfflineAdvertTimes = 3, kLevelUpAdvertTimes = 5;

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Destroy() override;

    /// The tutorial's tap on the free button: pays and ends the level-up step.
    void OnWatchAdButtonEvent();
    void ShowLevelUpGuide(bool isShow);

    Ui<Button> ui_WatchAdBtn{this, "WatchAdBtn"};
    Ui<Button> ui_GuideBtn{this, "GuideBtn"};

private:
    void RefreshUI();
    void ShowCloseButton();
    void SetAdButtonsInteractable(bool on);
    void OnWatchAdButtonClick();
    void OnWatchAdEnd();
    void OnCloseButtonClick();
    void Fly(int currency, int amount) const;
    static bool IsOnLevelUpGuide();

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_WatchAdBtnDiamond{this, "WatchAdBtnDiamond"};
    Ui<Image> ui_RewardImg{this, "RewardImg"};
    Ui<Image> ui_RewardTypeImg{this, "RewardTypeImg"};
    Ui<Image> ui_WatchAdImage{this, "WatchAdImage"};  // Bound, not used.
    Ui<Text> ui_AdNotice{this, "AdNotice"};
    Ui<Text> ui_RewardText{this, "RewardText"};
    Ui<Text> ui_BtnAmount{this, "BtnAmount"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Text> ui_GetGiftText{this, "GetGiftText"};
    Ui<Text> ui_Get3Text{this, "Get3Text"};
    Ui<Image> ui_WithOutImg{this, "WithOutImg"};
    Ui<Image> ui_WithOutImgOfDiamond{this, "WithOutImgOfDiamond"};
    OptionalUi<GameObject> ui_NightSky{this, "NightSky"};
    OptionalUi<GameObject> ui_TruckAsleep{this, "TruckAsleep"};
    OptionalUi<GameObject> ui_Rays{this, "Rays"};

    OffLineRewardType _type = OffLineRewardType::Offline;
    int _amount = 0;  // What the close button pays; the advert multiplies it.
    Callback<bool> _callBack;
    Handle<Timer> _timer;  // Until the close button shows.
    bool isWatchAd = false;
};

}  // namespace kerbside
