/*
 * Turns presses on the window's buttons into calls on the processing scene, and step events from
 * the event bus into what the window shows. Show prepares the station through InitUI and then
 * makes the first click itself. From there OnStepEnded picks the button and hint for the step that
 * begins, until OnStepFinialEnd plays the tip and brings up Next. _currentStep counts the steps
 * begun, and running tells Destroy whether a station still has to be put back.
 */
#include "minigames/deal/GarbageDealWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioSourceType.h"
#include "minigames/deal/GarbageDeal.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

// Looked up afresh at each use, since the scene can be taken down while the window is open;
// callers check for null.
KQGarbageDealControl* DealScene() {
    return KQGarbageDealControl::Instance();
}

}  // namespace

void GarbageDealWindow::AddUIEventListener() {
    // Both buttons get the same three handlers, so whichever one a step shows can drive the
    // station by tap, hold or release.
    for (ButtonExtension* button : {ui_FireBtnl.Get(), ui_NoramlTapBtn.Get()}) {
        if (!button) continue;
        button->onClick.Add(this, &GarbageDealWindow::OnFireBtnClick);
        button->onPress.Add(this, &GarbageDealWindow::OnFireBtnLongPress);
        button->OnPressEnd.Add(this, &GarbageDealWindow::OnFireBtnPressEnd);
    }
    if (ui_Next) ui_Next->onClick.Add(this, &GarbageDealWindow::OnNextButtonEvent);
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnGarbageDealStepEndKey, this, &GarbageDealWindow::OnStepEnded);
    bus.AddObserver(NotificationKey::OnGarbageDealAllStepEndedKey, this, &GarbageDealWindow::OnStepFinialEnd);
}

void GarbageDealWindow::RemoveUIEventListener() {
    for (ButtonExtension* button : {ui_FireBtnl.Get(), ui_NoramlTapBtn.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAll(this);
        button->onPress.RemoveAll(this);
        button->OnPressEnd.RemoveAll(this);
    }
    if (ui_Next) ui_Next->onClick.RemoveAll(this);
    EventManager::Instance().RemoveAllObserver(this);
}

void GarbageDealWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    // On failure no first click is sent. The close goes through a zero-delay timer, kept in
    // tipDelay so that StopTip can cancel it, rather than running inside Show.
    if (!InitUI(datas)) {
        // Nothing to run: the window goes again at once, leaving the scene as it was.
        tipDelay = TimerTween::Delay(0, {this, [this] { Close(); }}).SetUseRealTime(true).Start();
        return;
    }
    OnFireBtnClick();
    DispatchSound(AudioSourceType::bgm_gg_part1);
}

// Checks the type and the scene before touching either, so a failed call leaves running false and
// Destroy resets nothing. An empty payload means type 0.
bool GarbageDealWindow::InitUI(const Payload& datas) {
    Buttons(false, false);
    HideHint();
    if (ui_Hand) ui_Hand->SetViewActive(false);
    const int type = datas.Size() > 0 ? datas[0].AsInt() : 0;
    KQGarbageDealControl* scene = DealScene();
    if (type < 0 || type > 2 || !scene) {
        if (scene) {
            log::Error("there is no processing station {}", type);
        } else {
            log::Error("the processing scene is not built for station {}", type);
        }
        return false;
    }
    if (datas.Size() > 1 && datas[1].Is<Action>()) _OnNextButtonCallBack = datas[1].AsAction();
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::GC_Start, {type});

    _currentType = static_cast<KQGarbageDealType>(type);
    // The scene holds its own copy of the type, set here before its InitUI and ResetStation are
    // called.
    scene->mtype = _currentType;
    if (GarbageDealCameraControl* camera = scene->MCameraControl.Get()) {
        camera->SetCameraActive(true);
        if (_currentType == KQGarbageDealType::buried) {
            camera->MoveToBuriedDefaultPos();
        } else if (_currentType == KQGarbageDealType::compress) {
            camera->MoveToCompressDefaultPos();
        } else {
            camera->MoveCamerToBurningRoomDefaultPos();
        }
    }
    if (ui_Progress) ui_Progress->ResetUI();
    _currentStep = 0;
    scene->InitUI();
    if (ui_FireBtnl) ui_FireBtnl->pressDurationTime = 0.2f;
    // Called by hand to lay out the first step: the counter goes from 0 to 1, which shows the tap
    // button without a hint.
    OnStepEnded();
    scene->ResetStation();
    if (ui_NextText) ui_NextText->SetText(ToLanguageValue(LanguageType::NEXT));
    running = true;
    return true;
}

// Also hides Next and the tip panel, so each step starts without leftovers from an earlier ending.
void GarbageDealWindow::Buttons(bool fire, bool tap) {
    if (ui_FireBtnl) ui_FireBtnl->Owner().SetActive(fire);
    if (ui_NoramlTapBtn) ui_NoramlTapBtn->Owner().SetActive(tap);
    if (ui_Next) ui_Next->Owner().SetActive(false);
    if (ui_Tips) ui_Tips->Owner().SetActive(false);
}

void GarbageDealWindow::ShowHint(LanguageType text) {
    if (ui_Hand) ui_Hand->SetViewActive(true);
    if (ui_HandNotice) ui_HandNotice->Owner().SetActive(true);
    DispatchSound(AudioSourceType::sound_gg_finger);
    if (ui_HandNoticeText) ui_HandNoticeText->SetText(ToLanguageValue(text));
}

void GarbageDealWindow::HideHint() {
    if (ui_Hand) ui_Hand->SetViewActive(false);
    if (ui_HandNotice) ui_HandNotice->Owner().SetActive(false);
}

void GarbageDealWindow::OnStepEnded() {
    // p is the index of the step now beginning, and _currentStep is one more. On the second call p
    // is 1 and _currentStep is 2: the press asks for a hold on the tap button, the furnace for a
    // hold on the fire button, and the landfill falls through to the tap hint in the last branch.
    const int p = _currentStep++;
    const auto part3 = [this](bool hidden) {
        if (ui_Progress) ui_Progress->isHiddenProgress3(hidden);
    };
    if (_currentType == KQGarbageDealType::compress && p == 1) {
        part3(true);
        Buttons(false, true);
        ShowHint(LanguageType::GarbageDealHoldNotice);
    } else if (_currentType == KQGarbageDealType::Burn && p == 1) {
        Buttons(true, false);
        ShowHint(LanguageType::GarbageDealHoldNotice);
        // The furnace's second step is the one case that shows the third progress part; the other
        // branches hide it.
        part3(false);
    } else if (_currentStep == 1) {
        part3(true);
        Buttons(false, true);
    } else if (_currentStep == 3) {
        // The third step needs no hint, so one still showing from the second is taken away.
        part3(true);
        HideHint();
        Buttons(false, true);
    } else {
        part3(true);
        ShowHint(LanguageType::GarbageDealTapNotice);
        Buttons(false, true);
    }
}

// Next appears about 4.1 s after this call: 0.1 s before the panel opens, 1 s of typewriter delay
// and 3 s of typing.
void GarbageDealWindow::OnStepFinialEnd() {
    if (ui_FireBtnl) ui_FireBtnl->Owner().SetActive(false);
    if (ui_Tips) ui_Tips->Owner().SetActive(true);
    const std::string tip = ToLanguageValue(Tips[static_cast<int>(_currentType)]);
    // ui_SizeText gets the whole text at once, so that its preferred height can size the panel
    // while ui_TipsText is still being typed.
    if (ui_SizeText) ui_SizeText->SetText(tip);
    // A repeated final event replaces the waiting timer instead of adding a second one.
    TimerTween::Cancel(tipDelay);
    tipDelay = TimerTween::Delay(
                   0.1f, {this,
                          [this, tip] {
                              if (ui_Tips && ui_SizeText) {
                                  auto& panel = ui_Tips->Owner().GetOrAddComponent<RectTransform>();
                                  // Only the height changes. A preferred height of 240 makes the
                                  // panel 340 high.
                                  tween::SizeDelta(
                                      panel, {.to = Vec2{panel.SizeDelta().x, ui_SizeText->PreferredHeight() + 100},
                                              .seconds = 1,
                                              .ease = Ease::OutElastic});
                              }
                              DispatchSound(AudioSourceType::sound_gg_text);
                              if (ui_TipsText) {
                                  tween::Typewriter(*ui_TipsText, tip,
                                                    {.seconds = 3,
                                                     .delay = 1,
                                                     .ease = Ease::Linear,
                                                     .onComplete = {this, [this] {
                                                                        DispatchSound(AudioSourceType::sound_gg_next);
                                                                        if (ui_Next) ui_Next->Owner().SetActive(true);
                                                                    }}});
                              }
                              if (ui_NoramlTapBtn) ui_NoramlTapBtn->Owner().SetActive(false);
                          }})
                   .Start();
}

// Show calls this as well, so the first step starts without a tap from the player.
void GarbageDealWindow::OnFireBtnClick() {
    if (ui_Hand) ui_Hand->SetViewActive(false);
    if (ui_HandNotice) ui_HandNotice->Owner().SetActive(false);
    if (KQGarbageDealControl* scene = DealScene()) scene->OnUIClick();
}

void GarbageDealWindow::OnFireBtnLongPress() {
    if (ui_Hand) ui_Hand->SetViewActive(false);
    if (ui_HandNotice) ui_HandNotice->Owner().SetActive(false);
    if (KQGarbageDealControl* scene = DealScene()) scene->OnUILongPress();
}

void GarbageDealWindow::OnFireBtnPressEnd() {
    if (KQGarbageDealControl* scene = DealScene()) scene->OnPressEnd();
}

void GarbageDealWindow::OnNextButtonEvent() {
    // The callback runs first, while the station is still as the visit left it. It is called
    // through a local copy, which doesn't depend on the member during the call.
    if (Action done = _OnNextButtonCallBack) done();
    if (KQGarbageDealControl* scene = DealScene()) scene->ResetStation();
    // Cleared before Close so that Destroy doesn't reset the station a second time.
    running = false;
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::GC_Finsish, {static_cast<int>(_currentType)});
    Close();
}

// Stops the timer and both tweens, whose callbacks would otherwise go on to play sounds and show
// Next after the window is hidden.
void GarbageDealWindow::StopTip() {
    TimerTween::Cancel(tipDelay);
    if (ui_TipsText) tween::KillAll(*ui_TipsText);
    if (ui_Tips) {
        if (auto* panel = ui_Tips->Owner().GetComponent<RectTransform>()) tween::KillAll(*panel);
    }
}

// Hiding ends the tip but leaves the station as it is; the reset belongs to Next and Destroy.
void GarbageDealWindow::Hide() {
    Window::Hide();
    StopTip();
}

void GarbageDealWindow::Destroy() {
    // A visit cut short leaves nothing of its station running.
    if (running) {
        if (KQGarbageDealControl* scene = DealScene()) scene->ResetStation();
        running = false;
    }
    if (ui_Hand) ui_Hand->KillAnimations();
    StopTip();
    Window::Destroy();
}

KERBSIDE_WINDOW(GarbageDealWindow);

}  // namespace kerbside
