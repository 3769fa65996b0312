#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "windows/main/ADBufferArea.h"
#include "windows/main/ADBufferDoubleCoinArea.h"
#include "windows/main/LeftItemsArea.h"
#include "windows/main/LevelProgressArea.h"
#include "windows/main/QuestArea.h"
#include "windows/main/UpgradeArea.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

class CoinArea;
class DiamondArea;
class DecorationProArea;
class UnlockSliderArea;

/// The heads-up display of a city in play: the counters, the three upgrades, the quest banner, the decoration bar of
/// a repair site, the fold-out left column, the player-level bar, the boost offers, and the buttons to the slot
/// machine, the map and the shop. The city opens it when it is built and destroys it when it is left, so each city
/// gets fresh areas. Other parts change it only through its messages.
class MainWindow final : public Window {
public:
    // Messages. Those without a note carry nothing.
    static constexpr int kSetMapDot = 1;   // Whether it shows.
    static constexpr int kSetNewSkin = 2;  // Whether there is one.
    static constexpr int kFirstSkinPiece = 3;
    static constexpr int kClearSkinDot = 4;
    static constexpr int kCheckFreeDiamondDot = 5;
    static constexpr int kHideForPreview = 100;
    static constexpr int kShowAfterPreview = 101;
    static constexpr int kFreeDiamondsReady = 200;
    static constexpr int kFreeDiamondsTaken = 201;
    static constexpr int kPointGuide = 300;  // The tutorial step.
    static constexpr int kEndUpgradeGuide = 301;
    static constexpr int kSignedIn = 400;
    static constexpr int kShowCameraReset = 500;
    static constexpr int kHideCameraReset = 501;
    static constexpr int kShowDecorationProgress = 600;  // The collected share, Value::Of(DecorationProArea::Markers).
    static constexpr int kHideDecorationProgress = 601;

    /// The open main window; null between cities.
    static MainWindow* Find() { return WindowManager::Instance().GetWindow<MainWindow>(WindowNames::MainWindow); }
    /// Dropped between cities.
    static void Send(int msgId, const Payload& paras = {}) {
        WindowManager::Instance().SendWindowMessage(WindowNames::MainWindow, msgId, paras);
    }

    MainWindow();
    ~MainWindow() override;

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Init(std::string_view windowName) override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Update() override;
    void Destroy() override;

    // Where rewards fly to, in the space of the window's root.
    Vec3 GetCoinIconUIRootPos() const { return rootObj->InverseTransformPoint(ui_CoinImage->Position()); }
    Vec3 GetDiamondIconUIRootPos() const { return rootObj->InverseTransformPoint(ui_DiamondImage->Position()); }

    // The tutorial's taps on highlighted controls.
    void OnSlotsButtonGuideTap();
    void OnMapGuideButtonEvent();

    Ui<GameObject> ui_CoinImage{this, "CoinImage"};
    Ui<GameObject> ui_DiamondImage{this, "DiamondImage"};
    Ui<GameObject> ui_DiamondFlyArea{this, "DiamondFlyArea"};  // Where picked-up diamonds fly.
    Ui<Button> ui_SlotsBtn{this, "SlotsBtn"};
    Ui<Button> ui_MapBtn{this, "MapBtn"};
    Ui<GameObject> ui_LevelProgress{this, "LevelProgress"};

    Owned<EarningArea> earningArea;
    Owned<SpeedArea> speedArea;
    Owned<CleanerArea> cleanerArea;
    Owned<QuestArea> questArea;
    Owned<LeftItemsArea> _leftItemsArea;
    Owned<LevelProgressArea> levelProgressArea;
    Owned<ADBufferArea> adBufferArea;
    Owned<ADBufferDoubleCoinArea> adBufferDoubleCoinArea;
    bool isInPreView = false;  // The controls are hidden while a building is shown.

private:
    void OnSlotsButtonEvent();
    void OnMapButtonTapped();
    void OnLimitedeButtonTapped();
    void OnCameraResetEvent();
    void OnFinishButtonEvent();

    /// In the order in which the tutorial points at them.
    std::array<UpgradeArea*, 3> UpgradeAreas() const;
    void setUIVisible(bool visible);
    void CheckLimitRedDot();
    void PointGuide(GuideStepType step);
    void OnNewSkin(bool isNew);
    void ShowMapGuide(bool isShow);
    void UnlockSlots(bool canSpin);

    Ui<GameObject> ui_EarningArea{this, "EarningArea"};
    Ui<GameObject> ui_SpeedArea{this, "SpeedArea"};
    Ui<GameObject> ui_CleanerArea{this, "CleanerArea"};
    Ui<GameObject> ui_CoinArea{this, "CoinArea"};
    Ui<GameObject> ui_DiamondArea{this, "DiamondArea"};
    Ui<GameObject> ui_DecorationPro{this, "DecorationPro"};
    Ui<GameObject> ui_questArea{this, "questArea"};
    Ui<GameObject> ui_LeftItemsArea{this, "LeftItemsArea"};
    Ui<GameObject> ui_ADBufferArea{this, "ADBufferArea"};
    Ui<GameObject> ui_ADBufferDoubleCoinArea{this, "ADBufferDoubleCoinArea"};
    Ui<Image> ui_SlotsRedDot{this, "SlotsRedDot"};
    Ui<GameObject> ui_SlotsGuidePos{this, "SlotsGuidePos"};
    Ui<Image> ui_RedDot{this, "RedDot"};
    Ui<Button> ui_LimitShopBtn{this, "LimitShopBtn"};
    Ui<Image> ui_LimitShopBtnDot{this, "LimitShopBtnDot"};
    Ui<Button> ui_CameraReset{this, "CameraReset"};
    Ui<Button> ui_ShopButton{this, "ShopButton"};      // Always hidden.
    Ui<Button> ui_FinishButton{this, "FinishButton"};  // Skips the city; hidden below nine tenths collected.
    Ui<RectTransform> ui_TopArea{this, "TopArea"};
    Ui<GameObject> ui_UnlockSliderArea{this, "UnlockSliderArea"};
    Ui<LimitedRewardControl> ui_LimitedRewardArea{this, "LimitedRewardArea"};

    Owned<CoinArea> coinArea;
    Owned<DiamondArea> diamondArea;
    Owned<DecorationProArea> decorationPro;
    Owned<UnlockSliderArea> unlockSliderArea;
    Handle<Timer> freeDiamondDotTimer;
};

}  // namespace kerbside
