#pragma once

#include "engine/ui/Button.h"
#include "framework/windows/Window.h"
#include "minigames/slots/KQSlotsControl.h"

namespace kerbside {

class CoinArea;
class DiamondArea;
class Image;
class Layout;
class SlotsEffectsManager;
class SlotsRewardImg;
class Text;
struct Sprite;

/// The slot machine's screen: a spin for diamonds, or a batch of them for an advert.
/// It opens with {Action run on closing, whether to go back to the skins window}; both may be left out.
class SlotsWindow final : public Window, public SlotsScreen {
public:
    SlotsWindow();
    ~SlotsWindow() override;

    /// Results for one advert. The developer window can change it.
    static int& watchAdsGetRollCount() { return KQSlotsControl::watchAdsGetRollCount(); }

    /// The tutorial's spin, which costs nothing and ends the step.
    void OnGuideFreeSlotsTapped();
    /// The reels start: hides the last result's value.
    void BeginSlots() override;
    void ShowEffectWithDataSource(const SlotData& record) override;
    Vec3 RootPositionOf(const GameObject& object) const override;
    Vec3 CoinTarget() const override;
    Vec3 DiamondTarget() const override;

    Ui<Button> ui_UseDiamondBtn{this, "UseDiamondBtn"};
    Ui<SlotsEffectsManager> ui_Effects;
    Ui<GameObject> ui_CoinArea{this, "CoinArea"};
    Ui<GameObject> ui_DiamondArea{this, "DiamondArea"};

private:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Update() override;
    void Destroy() override;
    void DoShowAniamtion() override;

    void RefreshUI();
    void Slide(bool in, Action onArrived);
    void SetButtonInteractable(bool on);
    void ShowSpinAsFree(bool isFree);
    void ShowGuideView(bool on);
    void ChechWatchAdsButtonState();

    void OnUseDiamondButtonEvent();
    void SpinOnce();
    void AddFreeSpinesButtonEvent();
    void OnAdvertClosed(bool watched);
    void SlotsEndCallBack(const Value& slotRow);
    void ShowRewardValue(const Sprite* icon, float amount);
    void OnCloseButtonClick();
    void OnSlidOut();

    Ui<KQSlotsControl> ui_SlotsNew;
    Ui<SlotsRewardImg> ui_RewardImg;
    Ui<Button> ui_WatchAdsButton{this, "WatchAdsButton"};
    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Text> ui_WatchAdsText, ui_FreeSpinsText, ui_BatchText, ui_SpinText, ui_SpinPriceText, ui_RewardValue;
    Ui<Image> ui_RewardTypeImg;
    Ui<Layout> ui_RewardInfo;
    Ui<GameObject> ui_WithOutImg{this, "WithOutImg"};
    Ui<GameObject> ui_BatchOffer{this, "BatchOffer"};
    Ui<GameObject> ui_SpinPrice{this, "SpinPrice"};
    Ui<GameObject> ui_SpinGift{this, "SpinGift"};
    Ui<GameObject> ui_NightLight{this, "NightLight"};

    Owned<CoinArea> coinArea;
    Owned<DiamondArea> diamondArea;
    Action callBack;
    bool isFromSkin = false;
    bool isWatchAds = false;  // The results being shown come from an advert.
    bool isClosing = false;
};

}  // namespace kerbside
