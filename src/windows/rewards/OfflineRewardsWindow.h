#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "windows/rewards/OffLineRewardType.h"

namespace kerbside {

/// The pop-up that pays the offline income, the two timed gifts and the level-up bonus. It is shown with {kind, int
/// amount, Callback<bool>}. An advert multiplies the amount (offline income by 3, the level-up by 5) or, for a gift,
/// pays it at all; the close button, which comes after a short wait, pays the plain amount for the first two and
/// nothing for a gift. The callback runs once, before the window closes: with true after the advert, else with false.
/// During the tutorial's level-up step a free button stands in for the advert.
class OfflineRewardsWindow final : public Window {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Destroy() override;

    /// The tutorial's tap on the free button.
    void OnWatchAdButtonEvent();
    void ShowLevelUpGuide(bool isShow);

    Ui<Button> ui_WatchAdBtn{this, "WatchAdBtn"};
    Ui<Button> ui_GuideBtn{this, "GuideBtn"};

private:
    void RefreshUI();
    void OnWatchAdButtonClick();
    void OnWatchAdEnd();
    void OnCloseButtonClick();
    void ShowCloseButton();
    void SetAdButtonsInteractable(bool on);
    void Fly(int currency, int amount);
    static bool IsOnLevelUpGuide();

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_WatchAdBtnDiamond{this, "WatchAdBtnDiamond"};
    Ui<Image> ui_RewardImg{this, "RewardImg"};
    Ui<Image> ui_RewardTypeImg{this, "RewardTypeImg"};
    Ui<Image> ui_WatchAdImage{this, "WatchAdImage"};
    Ui<Text> ui_AdNotice{this, "AdNotice"};
    Ui<Text> ui_RewardText{this, "RewardText"};
    Ui<Text> ui_BtnAmount{this, "BtnAmount"};
    Ui<Text> ui_TitleText{this, "TitleText"};
    Ui<Text> ui_GetGiftText{this, "GetGiftText"};
    Ui<Text> ui_Get3Text{this, "Get3Text"};
    Ui<Image> ui_WithOutImg{this, "WithOutImg"};
    Ui<Image> ui_WithOutImgOfDiamond{this, "WithOutImgOfDiamond"};

    OffLineRewardType _type = OffLineRewardType::Offline;
    int _amount = 0;
    Callback<bool> _callBack;
    Handle<Timer> _timer;
    bool isWatchAd = false;
};

}  // namespace kerbside
