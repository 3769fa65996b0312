/*
 * Runs the display of the city in play: it builds the areas, updates them each frame, and turns
 * messages and taps into changes on screen or windows to open. Init must create the areas before
 * Show, HandleMessage and Update use them, and Destroy hands the end on to them. isInPreView, set
 * by setUIVisible, ties the preview messages to Update, which leaves the hidden controls alone
 * meanwhile. Tutorial steps arrive as kPointGuide and highlight a control; the slot and map
 * highlights are taken back when their guide taps come in.
 */
#include "windows/main/MainWindow.h"

#include "framework/effects/KQEffictManager.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioSourceType.h"
#include "game/GameCenter.h"
#include "game/currency/CityBuildRewardManager.h"
#include "services/RemoteConfig.h"
#include "sites/decoration/DecorationProArea.h"
#include "windows/Shortcuts.h"
#include "windows/counters/Counters.h"
#include "windows/main/UnlockSliderArea.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr int kGuidePointAt = 1000;         // The tutorial window's message: {text, world position, scale}.
constexpr float kTopAreaDrop = -50;         // On a screen of the design's height; it scales with the height.
constexpr float kFinishButtonShare = 0.9f;  // The collected share below which the skip button stays hidden.

// The text may be empty, which sends only a place to point at. A scale with x = -1, as the slots
// step uses, mirrors left to right.
void PointAt(const std::string& text, const GameObject& control, Vec3 scale = Vec3{1}) {
    WindowManager::Instance().SendWindowMessage(WindowNames::GuideWindow, kGuidePointAt,
                                                {text, control.Position(), scale});
}

// Changes just the Image on the control itself, and does nothing if it has none. An image on
// another object, such as the map's red dot, must be set separately.
void SetImagesMaterial(GameObject& control, UiMaterial material) {
    if (Image* image = control.GetComponent<Image>()) image->SetMaterial(material);
}

}  // namespace

// Both are defined here and not in the header, which only forward-declares four of the owned area
// types; here they are complete, so the Owned members can be destroyed.
MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

void MainWindow::AddUIEventListener() {
    ui_SlotsBtn->onClick.Add(this, &MainWindow::OnSlotsButtonEvent);
    ui_MapBtn->onClick.Add(this, &MainWindow::OnMapButtonTapped);
    ui_LimitShopBtn->onClick.Add(this, &MainWindow::OnLimitedeButtonTapped);
    ui_CameraReset->onClick.Add(this, &MainWindow::OnCameraResetEvent);
    ui_FinishButton->onClick.Add(this, &MainWindow::OnFinishButtonEvent);
}

// Must name the same five buttons as AddUIEventListener. A button added there and left out here
// would keep a listener on this window.
void MainWindow::RemoveUIEventListener() {
    for (Button* button : {&*ui_SlotsBtn, &*ui_MapBtn, &*ui_LimitShopBtn, &*ui_CameraReset, &*ui_FinishButton}) {
        button->onClick.RemoveAll(this);
    }
}

// The base Init comes first, then each area is made from its own object. The order of creation is
// not the order of the fields, and Update relies on the areas it calls being there without a
// check.
void MainWindow::Init(std::string_view windowName) {
    Window::Init(windowName);
    earningArea = Area::Create<EarningArea>(*ui_EarningArea, *this);
    speedArea = Area::Create<SpeedArea>(*ui_SpeedArea, *this);
    cleanerArea = Area::Create<CleanerArea>(*ui_CleanerArea, *this);
    decorationPro = Area::Create<DecorationProArea>(*ui_DecorationPro, *this);
    questArea = Area::Create<QuestArea>(*ui_questArea, *this);
    questArea->Show();
    _leftItemsArea = Area::Create<LeftItemsArea>(*ui_LeftItemsArea, *this);
    _leftItemsArea->Show();
    earningArea->Show();
    speedArea->Show();
    cleanerArea->Show();
    coinArea = Area::Create<CoinArea>(*ui_CoinArea, *this);
    coinArea->Show();
    diamondArea = Area::Create<DiamondArea>(*ui_DiamondArea, *this);
    diamondArea->Show();
    unlockSliderArea = Area::Create<UnlockSliderArea>(*ui_UnlockSliderArea, *this);  // Never shown.
    levelProgressArea = Area::Create<LevelProgressArea>(*ui_LevelProgress, *this);
    levelProgressArea->Show();
    adBufferArea = Area::Create<ADBufferArea>(*ui_ADBufferArea, *this);
    adBufferArea->Show();
    adBufferDoubleCoinArea = Area::Create<ADBufferDoubleCoinArea>(*ui_ADBufferDoubleCoinArea, *this);
    adBufferDoubleCoinArea->Show();
    // The bar belongs to repair sites, so it stays hidden until kShowDecorationProgress brings it
    // in together with its values.
    decorationPro->Hide();
}

void MainWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    CityBuildRewardManager::Instance().CalculateIOSFreeDiamonds();
    ui_FinishButton->Owner().SetActive(false);
    ui_CameraReset->Owner().SetActive(false);
    const Vec2 top = ui_TopArea->AnchoredPosition();
    // Only y changes; x stays as the layout has it. With a ScaleY of 1.2 the strip sits at -60
    // instead of -50.
    ui_TopArea->SetAnchoredPosition({top.x, kTopAreaDrop * KQEffictManager::Instance().ScaleY});
    CheckLimitRedDot();
    // Comes last and also clears isInPreView, so Update begins to manage the slot and skip
    // buttons.
    setUIVisible(true);
}

// The payload is read by position without a check on its length, so a sender must supply the
// values that the message's note in the header lists.
void MainWindow::HandleMessage(int msgId, const Payload& paras) {
    Window::HandleMessage(msgId, paras);
    EventManager& notices = EventManager::Instance();
    switch (msgId) {
    case kSetMapDot: ui_RedDot->Owner().SetActive(paras[0].AsBool()); break;
    case kSetNewSkin: OnNewSkin(paras[0].AsBool()); break;
    // Lights the dot although isGetNewSkin is cleared, and unlike kSetNewSkin it starts no
    // tutorial.
    case kFirstSkinPiece:
        _leftItemsArea->isGetNewSkin = false;
        _leftItemsArea->SetClothDot(true);
        _leftItemsArea->CheckIsShowLeftRedImg();
        break;
    case kClearSkinDot:
        _leftItemsArea->SetClothDot(false);
        _leftItemsArea->CheckIsShowLeftRedImg();
        break;
    case kCheckFreeDiamondDot: CheckLimitRedDot(); break;
    case kHideForPreview: setUIVisible(false); break;
    case kShowAfterPreview: setUIVisible(true); break;
    // These two change nothing in the window; they pass the news on as notifications to whoever
    // listens.
    case kFreeDiamondsReady: notices.PostNotification(NotificationKey::OnShopWindowCanGetFreeDiamond); break;
    case kFreeDiamondsTaken: notices.PostNotification(NotificationKey::OnShopWindowCannotGetFreeDiamond); break;
    case kPointGuide: PointGuide(static_cast<GuideStepType>(paras[0].AsInt())); break;
    // Clears the highlight on all three upgrades, since PointGuide may have pointed at more than
    // one.
    case kEndUpgradeGuide:
        for (UpgradeArea* area : UpgradeAreas()) area->ShowGuideView(false);
        break;
    case kSignedIn: _leftItemsArea->RefreshSignIn(); break;
    case kShowCameraReset: ui_CameraReset->Owner().SetActive(true); break;
    case kHideCameraReset: ui_CameraReset->Owner().SetActive(false); break;
    // Needs both values: the collected share first, then the markers.
    case kShowDecorationProgress:
        decorationPro->Show();
        decorationPro->SetPro(paras[0].AsFloat());
        decorationPro->SetProItems(paras[1].As<DecorationProArea::Markers>());
        break;
    case kHideDecorationProgress: decorationPro->Hide(); break;
    default: break;
    }
}

void MainWindow::OnNewSkin(bool isNew) {
    _leftItemsArea->isGetNewSkin = isNew;
    _leftItemsArea->SetClothDot(isNew);
    _leftItemsArea->CheckIsShowLeftRedImg();
    // The tutorial starts only after the flag and the dot are set, and only for a new skin; a
    // message with false just clears them.
    if (isNew && GuideManager::CanShowGuide(GuideStepType::OpenSkinWindow)) {
        GuideManager::BeginGuide(GuideStepType::OpenSkinWindow);
    }
}

// The areas are updated before the preview check, so their work goes on while their controls are
// hidden.
void MainWindow::Update() {
    Window::Update();
    adBufferArea->Update();
    adBufferDoubleCoinArea->Update();
    levelProgressArea->Update();
    earningArea->Update();
    speedArea->Update();
    cleanerArea->Update();
    questArea->Update();

    // The price is read anew each frame, so a changed setting or diamond count shows at once in
    // the dot and in UnlockSlots.
    const bool canSpin = Account().DiamondCount() >= RemoteConfigUtil::GetInt(RemoteConfig::SlotsUseDiamond);
    ui_SlotsRedDot->Owner().SetActive(canSpin);
    // Without this return, UnlockSlots would find the slot button inactive during a preview and
    // switch it on again.
    if (isInPreView) return;
    const CityData* city = GameData::Instance().curCityData.get();
    // This line only hides. With no city, or at a share of 0.85, the button goes off; at 0.95 it
    // is left as it is.
    if (!city || city->CurrentCityCollectedProgress() < kFinishButtonShare) ui_FinishButton->Owner().SetActive(false);
    UnlockSlots(canSpin);
}

/// The slot machine's button shows from the first time that a spin is affordable on.
void MainWindow::UnlockSlots(bool canSpin) {
    const auto offerTutorial = [] {
        if (GuideManager::CanShowGuide(GuideStepType::Slots)) GuideManager::BeginGuide(GuideStepType::Slots);
    };
    GameObject& slots = ui_SlotsBtn->Owner();
    // While the account's flag is not 1, the button follows the diamonds: the first affordable
    // spin shows it, offers the tutorial and sets the flag.
    if (Account().isUnlockMainWindowSlots() != 1) {
        if (canSpin) {
            offerTutorial();
            slots.SetActive(true);
            Account().SetIsUnlockMainWindowSlots(1);
        } else if (slots.IsActiveSelf()) {
            // setUIVisible(true) switches the button on regardless of the flag, so a locked one
            // has to be put away again here.
            slots.SetActive(false);
        }
    } else if (!slots.IsActiveSelf()) {
        // Once the flag is 1 the diamonds no longer matter: the button stays even when a spin
        // can't be paid for.
        slots.SetActive(true);
        offerTutorial();
    }
}

void MainWindow::Destroy() {
    Window::Destroy();
    // A new area must be added by hand, and the array's size raised with it. Null entries are
    // skipped, so this also works if Init has not made them.
    const std::array<Area*, 12> areas = {earningArea.get(),
                                         speedArea.get(),
                                         cleanerArea.get(),
                                         coinArea.get(),
                                         diamondArea.get(),
                                         adBufferArea.get(),
                                         adBufferDoubleCoinArea.get(),
                                         unlockSliderArea.get(),
                                         decorationPro.get(),
                                         levelProgressArea.get(),
                                         _leftItemsArea.get(),
                                         questArea.get()};
    for (Area* area : areas) {
        if (area) area->Destroy();
    }
    // The timer counts real time until the free diamonds are ready, which may be long after this
    // window is gone.
    TimerTween::Cancel(freeDiamondDotTimer);
}

std::array<UpgradeArea*, 3> MainWindow::UpgradeAreas() const {
    return {speedArea.get(), earningArea.get(), cleanerArea.get()};
}

void MainWindow::OnSlotsButtonEvent() {
    DispatchSound(AudioSourceType::sound_lhj_button);
    Dispatch(AnalyticsEventID::Main_BtnClick_Slots);
    OpenOnHud(WindowNames::SlotsWindow);
}

void MainWindow::OnMapButtonTapped() {
    DispatchSound(AudioSourceType::sound_map);
    OpenOnHud(WindowNames::NewMapWindow);
    Dispatch(AnalyticsEventID::Main_BtnClick_Citys);
}

void MainWindow::OnLimitedeButtonTapped() {
    OpenOnHud(WindowNames::ShopWindow);
}

void MainWindow::OnCameraResetEvent() {
    GameCenter::Instance().SwitchCameraToDIY(0);
    // Goes through the window's own message, so the button is hidden in one place, whoever asks
    // for it.
    Send(kHideCameraReset);
}

void MainWindow::OnFinishButtonEvent() {
    const CityData* city = GameData::Instance().curCityData.get();
    // The report carries the city and the share collected, or a share of 0 when there is no city.
    // The skip itself is not made here; the tap only opens the next window.
    Dispatch(AnalyticsEventID::Skip_BtnClick,
             {Account().CurCityId(), city ? city->CurrentCityCollectedProgress() : 0.0f});
    OpenOnHud(WindowNames::JumpCityWindow);
}

// Does what a normal tap does, then takes off the guide material that PointGuide put on for the
// slots step.
void MainWindow::OnSlotsButtonGuideTap() {
    OnSlotsButtonEvent();
    SetImagesMaterial(ui_SlotsBtn->Owner(), UiMaterial::Default);
}

void MainWindow::OnMapGuideButtonEvent() {
    ShowMapGuide(false);
    OnMapButtonTapped();
}

// The level bar and the coin and diamond counters are not in the list, so they stay on screen
// during a preview.
void MainWindow::setUIVisible(bool visible) {
    isInPreView = !visible;
    for (GameObject* part : {&*ui_EarningArea, &*ui_SpeedArea, &*ui_CleanerArea, &ui_SlotsBtn->Owner(),
                             &*ui_ADBufferArea, &*ui_LeftItemsArea, &*ui_questArea, &*ui_ADBufferDoubleCoinArea,
                             &ui_LimitShopBtn->Owner(), &ui_MapBtn->Owner()}) {
        part->SetActive(visible);
    }
    // These two are switched off in both directions; showing the controls again does not bring
    // them back.
    ui_ShopButton->Owner().SetActive(false);
    ui_FinishButton->Owner().SetActive(false);
    ui_LimitedRewardArea->SetViewActive(false);  // The timed gift stays off, whichever way the controls go.
}

/// The shop's dot shows while the daily free diamonds can be claimed, and comes on by itself when they become so.
void MainWindow::CheckLimitRedDot() {
    const double seconds = CityBuildRewardManager::SecondsUntilFreeDiamonds();
    ui_LimitShopBtnDot->Owner().SetActive(seconds <= 0);
    if (seconds <= 0) return;
    // Several messages can lead here, so the old timer goes first and one countdown remains. With
    // 3600 seconds left the dot goes off now and on again in an hour, by real time, so a paused or
    // slowed game does not delay it.
    TimerTween::Cancel(freeDiamondDotTimer);
    freeDiamondDotTimer =
        TimerTween::Delay(static_cast<float>(seconds), {this, [this] { ui_LimitShopBtnDot->Owner().SetActive(true); }})
            .SetUseRealTime(true)
            .Start();
}

void MainWindow::PointGuide(GuideStepType step) {
    switch (step) {
    case GuideStepType::UpGradeSpeedOrEarningOrCleaner:
        // Sends one message for each upgrade that can be guided, from none to three, in the order
        // speed, earning, cleaner.
        for (UpgradeArea* area : UpgradeAreas()) {
            if (area->isCanGuide())
                PointAt(ToLanguageValue(LanguageType::TAP_TO_LEVELUP), area->ui_UpgradeBtn->Owner());
        }
        break;
    case GuideStepType::LevelUp:
        PointAt(ToLanguageValue(LanguageType::TAP_TO_UPGRADE), *ui_LevelProgress);
        levelProgressArea->ShowGuide(true);
        break;
    case GuideStepType::Slots:
        // The material stays on until OnSlotsButtonGuideTap puts the default back.
        SetImagesMaterial(ui_SlotsBtn->Owner(), GuideManager::mGuideMaterial());
        PointAt("", *ui_SlotsGuidePos, Vec3{-1, 1, 1});
        break;
    case GuideStepType::OpenSkinWindow:
        _leftItemsArea->ShowClothButtonGuide(true);
        PointAt("", _leftItemsArea->ui_ClothBtn->Owner());
        break;
    case GuideStepType::BuildingReward:
        ShowMapGuide(true);
        PointAt("", ui_MapBtn->Owner());
        break;
    default: break;
    }
}

// Button and red dot are separate images, so both change together; otherwise the dot would keep
// its old look on a highlighted button.
void MainWindow::ShowMapGuide(bool isShow) {
    const UiMaterial material = isShow ? GuideManager::mGuideMaterial() : UiMaterial::Default;
    SetImagesMaterial(ui_MapBtn->Owner(), material);
    ui_RedDot->SetMaterial(material);
}

KERBSIDE_WINDOW(MainWindow);

}  // namespace kerbside
