#include "windows/tutorial/GuideWindow.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/text/Language.h"
#include "framework/util/PhysicsExt.h"
#include "game/GameCenter.h"
#include "minigames/slots/SlotsWindow.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "windows/Shortcuts.h"
#include "windows/main/MainWindow.h"
#include "windows/rewards/OfflineRewardsWindow.h"

namespace kerbside {

using namespace shortcuts;
using enum GuideManager::GuideStepType;

namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Guide";
constexpr std::string_view kHandClip = "animation";
constexpr int kTutorialCityId = 1;
constexpr Color kDimmed{0.08f, 0.11f, 0.22f, 0.6f};  // Deep ink, so that the street still shows through.
constexpr Color kClear{0, 0, 0, 0};                  // The tour catches taps without dimming.
constexpr float kFullViewSeconds = 0.1f, kLookCarSeconds = 2, kNormalViewSeconds = 1.5f;
constexpr Vec3 kSleeperBody{0, 0.6f, 0};  // From a cleaner's feet to where a finger finds it.
constexpr float kPictureMargin = 24;      // Canvas units that a picture keeps from the screen's sides.
constexpr Vec3 kFromBelow{1, -1, 1};      // The hand reaches in from above unless turned so.

MainWindow* Main() {
    return MainWindow::Find();
}

/// The control named so under the main window, if it is there and shown.
GameObject* MainControl(std::string_view name) {
    MainWindow* main = Main();
    if (!main) return nullptr;
    GameObject* control = main->rootObj->FindDescendant(name);
    return control && control->IsActiveInHierarchy() ? control : nullptr;
}

/// The open reward pop-up, if any.
OfflineRewardsWindow* RewardPopUp() {
    const WindowManager& windows = WindowManager::Instance();
    if (!windows.IsWindowOpen(WindowNames::OfflineRewardsWindow)) return nullptr;
    return windows.GetWindow<OfflineRewardsWindow>(WindowNames::OfflineRewardsWindow);
}

/// The level bar while it offers its level-up: full, and not yet tapped.
LevelProgressArea* LevelUpOnOffer() {
    MainWindow* main = Main();
    LevelProgressArea* bar = main ? main->levelProgressArea.get() : nullptr;
    if (!bar || !bar->rootObj->IsActiveInHierarchy() || !bar->ui_Btn->IsEnabled() || RewardPopUp()) return nullptr;
    return bar;
}

std::array<UpgradeArea*, 3> UpgradeAreas(MainWindow& main) {
    return {main.speedArea.get(), main.earningArea.get(), main.cleanerArea.get()};
}

bool AnyUpgradeCanBeGuided() {
    MainWindow* main = Main();
    return main && std::ranges::any_of(UpgradeAreas(*main), [](const UpgradeArea* area) {
               return area && area->isCanGuide() && area->rootObj->IsActiveInHierarchy();
           });
}

bool IsOnScreen(const Cleaner& cleaner) {
    const Camera* camera = GameCenter::Instance().mainCamera.Get();
    if (!camera || !cleaner.obj) return false;
    const Vec3 viewport = camera->WorldToViewportPoint(cleaner.obj->Position());
    return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

/// A full-screen window, or any pop-up over the main screen: the step waits for it to close.
bool ScreenIsCovered() {
    const WindowManager& windows = WindowManager::Instance();
    if (windows.CheckSubpageWindowIsOpen()) return true;
    return std::ranges::any_of(windows.OpenedWindowNames(), [&](const std::string& name) {
        const Window* window = windows.GetWindow(name);
        return window && window->windowLayer == WindowLayer::Hud && window->rootObj->IsActiveInHierarchy();
    });
}

/// Keeps a picture of that width whole on the screen.
float KeepOnScreen(float x, float width) {
    const float room = std::max(Canvas::Size().x * 0.5f - width * 0.5f - kPictureMargin, 0.0f);
    return std::clamp(x, -room, room);
}

}  // namespace

// --- The tap area ---

void GuidePointClikView::OnPpintClickEvent(const PointerEvent& eventData) {
    DispatchSound(AudioSourceType::sound_btnclick2);
    OnPoinClickCallBack(eventData);
}

KERBSIDE_COMPONENT(GuidePointClikView);

// --- The window ---

void GuideWindow::AddUIEventListener() {
    Window::AddUIEventListener();
    ui_TapArea->OnPoinClickCallBack.Add(this, &GuideWindow::OnTapToSpeedUpButton);
    GuideManager::OnGuideBegin().Add(this, &GuideWindow::BeginGuide);
    GuideManager::OnGuideEnd().Add(this, &GuideWindow::EndGuide);
    GuideManager::OnHiddenGuideViewButNotEnd().Add(this, &GuideWindow::HiddenGuideView);
}

void GuideWindow::RemoveUIEventListener() {
    Window::RemoveUIEventListener();
    ui_TapArea->OnPoinClickCallBack.RemoveAll(this);
    GuideManager::OnGuideBegin().RemoveAll(this);
    GuideManager::OnGuideEnd().RemoveAll(this);
    GuideManager::OnHiddenGuideViewButNotEnd().RemoveAll(this);
}

void GuideWindow::Init(std::string_view windowName) {
    Window::Init(windowName);
    GuideManager::mGuideMaterial() = LoadUiMaterial("Materials/GuideMask1");
}

void GuideWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    RefreshUI();
}

void GuideWindow::RefreshUI() {
    ui_UIMask->Owner().SetActive(false);
    const std::pair<Image*, std::string_view> pictures[] = {{&*ui_GuideSlotsText, "img_tapslots"},
                                                            {&*ui_GuideUpgradeText, "img_moreworkers"},
                                                            {&*ui_GuideLevelUpText, "img_getbonus"},
                                                            {&*ui_GuideWakeUpText, "img_wakeup"}};
    for (const auto& [picture, sprite] : pictures) {
        picture->SetSprite(
            ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, LanguageExtension::GetLanguageImageName(sprite)));
    }
}

void GuideWindow::HandleMessage(int msgId, const Payload& paras) {
    Window::HandleMessage(msgId, paras);
    if (msgId == kShowHand) ShowHand(paras);
}

void GuideWindow::HiddenGuideView() {
    ui_UIMask->Owner().SetActive(false);
}

void GuideWindow::Update() {
    Window::Update();
    if (GuideManager::currentType() != None) GuideManager::HoldPause();
    WakeUpTest();
}

void GuideWindow::Destroy() {
    TimerTween::Cancel(showTimer);
    Window::Destroy();
}

// The step is shown once nothing covers the main screen. A building preview needs game time to end, so meanwhile the
// game runs (the tutorial's pause waits for it too).
void GuideWindow::BeginGuide(GuideStepType /*type*/) {
    isShown = false;
    TimerTween::Cancel(showTimer);
    showTimer = TimerTween::Repeat(kShowTick, {this, [this] { return !TryShowStep(); }}).SetUseRealTime(true).Start();
}

bool GuideWindow::TryShowStep() {
    const GuideStepType type = GuideManager::currentType();
    if (type == None) return true;
    const MainWindow* main = Main();
    if (ScreenIsCovered() || (main && main->isInPreView)) return false;
    if (CanStillBeDone(type)) {
        ShowStep(type);
    } else {
        DropStep();
    }
    return true;
}

// Between the step's start and its showing the player may have done it already, or left the city; and some steps
// point at controls that this screen does not have.
bool GuideWindow::CanStillBeDone(GuideStepType type) const {
    if (Account().CurCityId() != kTutorialCityId) return false;
    switch (type) {
    case UpGradeSpeedOrEarningOrCleaner: return AnyUpgradeCanBeGuided();
    case LevelUp: return LevelUpOnOffer() != nullptr;  // Once tapped, the bar has paid or is paying.
    case Slots: return MainControl("SlotsBtn") != nullptr;
    case FirstLaunchApp: return Main() != nullptr;
    case WakeUpSleepingCharacter: {
        const Cleaner* sleeper = CleanerManager::Instance().GetSleepingCharacter();
        return sleeper && IsOnScreen(*sleeper);
    }
    // The skins step and the others are never offered; begun all the same, they are dropped.
    default: return false;
    }
}

void GuideWindow::ShowStep(GuideStepType type) {
    isShown = true;
    ui_AnimationBg->SetActive(true);
    ui_FirstGuide->SetActive(false);
    ui_SleepingGuideImg->SetActive(false);
    ui_UIMask->SetColor(kDimmed);
    MainWindow* main = Main();
    switch (type) {
    case UpGradeSpeedOrEarningOrCleaner: {
        MainWindow::Send(MainWindow::kPointGuide, {static_cast<int>(type)});
        Dispatch(AnalyticsEventID::Guide_Earning_Show);
        GameObject& picture = ui_GuideUpgradeText->Owner();
        for (UpgradeArea* area : UpgradeAreas(*main)) {
            if (!area->isCanGuide()) continue;
            const float width = picture.GetComponent<RectTransform>()->Width();
            const float x = KeepOnScreen(area->ui_UpgradeBtn->Owner().Position().x, width);
            picture.SetPosition({x, ui_UpgradeGuidePos->Position().y, ui_UpgradeGuidePos->Position().z});
        }
        ShowOnlyPicture(&*ui_GuideUpgradeText);
        break;
    }
    case LevelUp:
        MainWindow::Send(MainWindow::kPointGuide, {static_cast<int>(type)});
        // The bar is at the top edge, so the hand reaches up to it from below, where it is seen whole.
        if (GameObject* bar = MainControl("LevelProgress")) ShowHand({"", bar->Position(), kFromBelow});
        Dispatch(AnalyticsEventID::Guide_LevelUp_Show);
        ShowOnlyPicture(&*ui_GuideLevelUpText);
        ui_GuideLevelUpText->Owner().SetPosition(ui_LevelUpGuidePos->Position());
        break;
    case Slots:
        MainWindow::Send(MainWindow::kPointGuide, {static_cast<int>(type)});
        Dispatch(AnalyticsEventID::Guide_Slots_Show);
        ShowOnlyPicture(&*ui_GuideSlotsText);
        ui_GuideSlotsText->Owner().SetPosition(ui_SlotsGuideTextPos->Position());
        ui_GuideSlotsText->Owner().SetLocalScale({-1, 1, 1});
        break;
    case FirstLaunchApp:
        main->rootObj->SetActive(false);
        GameCenter::Instance().SwitchCameraToStart(true, 0);
        ui_UIMask->SetColor(kClear);
        ui_AnimationBg->SetActive(false);
        ShowOnlyPicture(nullptr);
        ui_FirstGuide->SetActive(true);
        ui_FirstText->SetText(ToLanguageValue(LanguageType::FirstGuideStep1));
        GameCenter::Instance().SetCarState(true);
        break;
    case WakeUpSleepingCharacter: {
        ShowOnlyPicture(&*ui_GuideWakeUpText);
        _sleepingItem = CleanerManager::Instance().GetSleepingCharacter();
        const Camera* camera = GameCenter::Instance().mainCamera.Get();
        if (_sleepingItem && camera) {
            ui_SleepingGuideImg->SetActive(true);
            const Vec2 place = Canvas::WorldToCanvas(_sleepingItem->obj->Position() + kSleeperBody, *camera);
            ui_SleepingGuideImg->SetPosition({place.x, place.y, 0});
            ShowHand({"", ui_SleepingGuideImg->Position(), Vec3{1}});
        }
        break;
    }
    default: break;
    }
    ui_UIMask->Owner().SetActive(true);
    Time::SetScale(0);
}

void GuideWindow::ShowOnlyPicture(const Image* picture) {
    for (Image* each : {&*ui_GuideUpgradeText, &*ui_GuideLevelUpText, &*ui_GuideSlotsText, &*ui_GuideWakeUpText}) {
        each->Owner().SetActive(each == picture);
    }
}

void GuideWindow::DropStep() {
    isShown = false;
    TimerTween::Cancel(showTimer);
    ui_UIMask->Owner().SetActive(false);
    if (GuideManager::currentType() == UpGradeSpeedOrEarningOrCleaner) MainWindow::Send(MainWindow::kEndUpgradeGuide);
    GuideManager::DropGuide();
}

void GuideWindow::ShowHand(const Payload& paras) {
    ui_Animation->Play(kHandClip);
    ui_AnimationBg->SetLocalScale(paras.Size() < 3 ? Vec3{1} : paras[2].AsVec3());
    ui_AnimationBg->SetPosition(paras[1].AsVec3());
}

// --- Taps ---

void GuideWindow::OnTapToSpeedUpButton(const PointerEvent& eventData) {
    if (!isShown) return;
    const Vec2 point = eventData.position;
    switch (GuideManager::currentType()) {
    case UpGradeSpeedOrEarningOrCleaner: OnUpgradeTap(point); break;
    case LevelUp: OnLevelUpTap(point); break;
    case Slots: OnSlotsTap(point); break;
    case FirstLaunchApp: OnTourTap(); break;
    default: break;
    }
}

void GuideWindow::OnUpgradeTap(Vec2 point) {
    MainWindow* main = Main();
    if (!main) return;
    const std::array<UpgradeArea*, 3> areas = UpgradeAreas(*main);
    std::array<bool, 3> hit{};
    for (size_t i = 0; i < areas.size(); ++i) hit[i] = GuideManager::OverLap(areas[i]->ui_UpgradeBtn->Owner(), point);
    for (size_t i = 0; i < areas.size(); ++i) {
        // The first guided tap ends the step, and the window with it may go.
        if (hit[i] && areas[i]->isCanGuide() && GuideManager::currentType() == UpGradeSpeedOrEarningOrCleaner) {
            areas[i]->OnLevelUpClick();
        }
    }
    MainWindow::Send(MainWindow::kEndUpgradeGuide);
}

// The free button stands where the advert button would, and pays the bonus five times over; the pop-up ends the step.
void GuideWindow::OnLevelUpTap(Vec2 point) {
    if (OfflineRewardsWindow* popUp = RewardPopUp()) {
        if (GuideManager::OverLap(popUp->ui_WatchAdBtn->Owner(), point)) popUp->OnWatchAdButtonEvent();
        return;
    }
    MainWindow* main = Main();
    if (!main || !GuideManager::OverLap(*main->ui_LevelProgress, point)) return;
    main->levelProgressArea->OnLevelUpTapped();
    Dispatch(AnalyticsEventID::Guide_LevelUp_Click);
    ui_GuideLevelUpText->Owner().SetActive(false);
}

// The step goes on in the slot machine, where the hand points at its spin button once the window has slid in.
void GuideWindow::OnSlotsTap(Vec2 point) {
    if (WindowManager::Instance().IsWindowOpen(WindowNames::SlotsWindow)) {
        SlotsWindow* slots = SlotsWindow::Find();
        if (!slots || slots->IsClosing() || !slots->Machine().isAvalable()) return;
        if (GuideManager::OverLap(slots->ui_UseDiamondBtn->Owner(), point)) slots->OnGuideFreeSlotsTapped();
        return;
    }
    MainWindow* main = Main();
    if (!main || !GuideManager::OverLap(main->ui_SlotsBtn->Owner(), point)) return;
    main->OnSlotsButtonGuideTap();
    ui_GuideSlotsText->Owner().SetActive(false);
    Dispatch(AnalyticsEventID::Guide_Slots_Click);
}

void GuideWindow::OnTourTap() {
    if (isTraval) return;
    GameCenter& game = GameCenter::Instance();
    const auto glideThen = [this](LanguageType text) {
        return Action{this, [this, text] {
                          isTraval = false;
                          ui_FirstText->SetText(ToLanguageValue(text));
                          ui_FirstGuide->SetActive(true);
                      }};
    };
    switch (firstTapCount++) {
    case 0:
        isTraval = true;
        ui_FirstGuide->SetActive(false);
        game.SwitchCameraToFullView(true, kFullViewSeconds, glideThen(LanguageType::FirstGuideStep2));
        break;
    case 1:
        isTraval = true;
        ui_FirstGuide->SetActive(false);
        game.SwitchCameraToLookCar(true, kLookCarSeconds, glideThen(LanguageType::FirstGuideStep3));
        break;
    default:
        game.SetCarState(true);
        if (MainWindow* main = Main()) main->rootObj->SetActive(true);
        game.SwitchCameraToNormal(true, kNormalViewSeconds, {this, [] { GameCenter::Instance().SetCarState(false); }});
        GuideManager::EndGuide(FirstLaunchApp);
        break;
    }
}

// The first frame of a single touch on a resting cleaner, or on the one pointed at, wakes it and ends the step.
void GuideWindow::WakeUpTest() {
    if (!isShown || GuideManager::currentType() != WakeUpSleepingCharacter || Input::TouchCount() != 1) return;
    const Camera* camera = GameCenter::Instance().mainCamera.Get();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::Touches()[0].position);
    CleanerManager& cleaners = CleanerManager::Instance();
    for (const physics::RayHit& hit :
         physics::RaycastAll(ray, physics::kUnlimited, MaskOf(LayerConfig::cleanerRayLayer()))) {
        const GameObject* model = hit.collider->Owner().Parent();
        for (const Owned<Cleaner>& cleaner : cleaners.allCleaner) {
            // The camera wakes a touched sleeper too, and may have done so first in this frame.
            const bool resting = cleaner->IsIn(StateType::CleanerRestLine) || cleaner->IsIn(StateType::CleanerRest);
            if (cleaner->obj != model || !(resting || cleaner.get() == _sleepingItem.Get())) continue;
            ui_GuideWakeUpText->Owner().SetActive(false);
            ui_SleepingGuideImg->SetActive(false);
            const Handle<Cleaner> sleeper = _sleepingItem;
            GuideManager::EndGuide(WakeUpSleepingCharacter);
            cleaners.WakeUpCleaner(sleeper.Get());
            return;
        }
    }
}

// Ending a step also stops its showing, in case it ends before it was ever shown.
void GuideWindow::EndGuide(GuideStepType type) {
    isShown = false;
    TimerTween::Cancel(showTimer);
    ui_UIMask->Owner().SetActive(false);
    switch (type) {
    case UpGradeSpeedOrEarningOrCleaner: Dispatch(AnalyticsEventID::Guide_Earning_End); break;
    case LevelUp: Dispatch(AnalyticsEventID::Guide_LevelUp_GetBonus); break;
    case Slots: Dispatch(AnalyticsEventID::Guide_Slots_Spin); break;
    case FirstLaunchApp: ui_UIMask->SetColor(kDimmed); break;
    default: break;
    }
}

KERBSIDE_WINDOW(GuideWindow);

}  // namespace kerbside
