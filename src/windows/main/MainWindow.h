#pragma once

#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "windows/main/QuestArea.h"

namespace kerbside {

/// The heads-up display of a city in play.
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

    // Where rewards fly to, in the space of the window's root.
    Vec3 GetCoinIconUIRootPos() const { return rootObj->InverseTransformPoint(ui_CoinImage->Position()); }
    Vec3 GetDiamondIconUIRootPos() const { return rootObj->InverseTransformPoint(ui_DiamondImage->Position()); }

    Ui<GameObject> ui_CoinImage{this, "CoinImage"};
    Ui<GameObject> ui_DiamondImage{this, "DiamondImage"};
    Owned<QuestArea> questArea;
    bool isInPreView = false;  // The controls are hidden while a building is shown.
};

}  // namespace kerbside
