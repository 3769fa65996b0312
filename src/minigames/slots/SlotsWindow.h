#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "minigames/slots/KQSlotsControl.h"
#include "minigames/slots/SlotsPanels.h"
#include "windows/counters/Counters.h"

namespace kerbside {

struct Sprite;

/// The slot machine's screen: a spin for diamonds, or a batch of them for an advert, three times in each period of the
/// advert cool-down. It holds the game still while it is open and slides in from the left.
/// It opens with {Action run on closing, whether to go back to the skins window}; both may be left out.
class SlotsWindow final : public Window, public SlotsScreen {
public:
    static SlotsWindow* Find() { return WindowManager::Instance().GetWindow<SlotsWindow>(WindowNames::SlotsWindow); }

    SlotsWindow();
    ~SlotsWindow() override;

    /// Results for one advert. The developer window can change it.
    static int& watchAdsGetRollCount() { return KQSlotsControl::watchAdsGetRollCount(); }
    /// Diamonds that one spin costs.
    static int SpinPrice();

    /// The tutorial's spin, which costs nothing and ends the step.
    void OnGuideFreeSlotsTapped();
    /// The reels start: hides the last result's value.
    void BeginSlots() override;
    void ShowEffectWithDataSource(const SlotData& record) override;
    Vec3 RootPositionOf(const GameObject& object) const override;
    Vec3 CoinTarget() const override;
    Vec3 DiamondTarget() const override;

    const KQSlotsControl& Machine() const { return *ui_SlotsNew; }
    bool IsClosing() const { return isClosing; }

    Ui<Button> ui_UseDiamondBtn{this, "UseDiamondBtn"};
    Ui<Button> ui_WatchAdsButton{this, "WatchAdsButton"};
    Ui<Button> ui_CloseBtn{this, "CloseBtn"};

private:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Update() override;
    void Destroy() override;
    void DoShowAniamtion() override;

    void RefreshUI();
    void SetButtonInteractable(bool on);
    void ShowGuideView(bool on);
    void ChechWatchAdsButtonState();
    void OnSlotsWatchAdsCountDownUpdate(float secondsLeft);
    void OnSlidIn();

    void OnUseDiamondButtonEvent();
    void SpinOnce();
    void GiveBackIfNothingCame();
    void AddFreeSpinesButtonEvent();
    void OnAdvertClosed(bool watched);
    void SlotsEndCallBack(const Value& slotRow);
    void ShowRewardValue(const Sprite* icon, float amount);
    void OnCloseButtonClick();
    void OnSlidOut();

    Ui<KQSlotsControl> ui_SlotsNew{this, "SlotsNew"};
    Ui<SlotsRewardImg> ui_RewardImg{this, "RewardImg"};
    Ui<SlotsEffectsManager> ui_Effects{this, "Effects"};
    Ui<GameObject> ui_CoinArea{this, "CoinArea"};
    Ui<GameObject> ui_DiamondArea{this, "DiamondArea"};
    Ui<Text> ui_WatchAdsText{this, "WatchAdsText"};
    Ui<Text> ui_FreeSpinsText{this, "FreeSpinsText"};
    Ui<Text> ui_BatchText{this, "BatchText"};
    Ui<Text> ui_SpinText{this, "SpinText"};
    Ui<Text> ui_SpinPriceText{this, "SpinPriceText"};
    Ui<Text> ui_RewardValue{this, "RewardValue"};
    Ui<Image> ui_RewardTypeImg{this, "RewardTypeImg"};
    Ui<Layout> ui_RewardInfo{this, "RewardInfo"};
    Ui<GameObject> ui_WithOutImg{this, "WithOutImg"};
    Ui<GameObject> ui_SpinPrice{this, "SpinPrice"};
    Ui<GameObject> ui_SpinGift{this, "SpinGift"};
    Ui<GameObject> ui_NightLight{this, "NightLight"};

    PopUpPurses purses;
    const Sprite* _guideSp = nullptr;
    const Sprite* _normalSp = nullptr;
    Action callBack;
    bool isFromSkin = false;
    bool isWatchAds = false;  // The results being shown come from an advert.
    bool isClosing = false;   // From the close button on: nothing may be spun any more.
};

}  // namespace kerbside
