/*
 * Shows short texts as toasts. Toast sends a message to the window, HandleMessage queues the text,
 * and Update starts a clone of the hidden template at intervals. Movement, fade and waiting all
 * run on real time, so toasts go on while a modal window holds the time scale at 0.
 */
#include "framework/windows/TipWindow.h"

#include "engine/ui/Text.h"
#include "framework/actions/Actions.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"

namespace kerbside {
namespace {

constexpr float kSecondsBetweenTips = 0.5f;
// The fade ends at 0.5 + 0.7 = 1.2 seconds, together with the rise, whose end destroys the clone.
constexpr float kRiseSeconds = 1.2f, kFadeDelay = 0.5f, kFadeSeconds = 0.7f;
const Vec3 kStart{0, -100, 0}, kEnd{0, 100, 0};

}  // namespace

KERBSIDE_WINDOW(TipWindow);

void TipWindow::Toast(std::string_view text) {
    WindowManager::Instance().SendWindowMessage(WindowNames::TipWindow, kShowTip, {text});
}

void TipWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    ui_TipPrefab->SetActive(false);
}

void TipWindow::HandleMessage(int msgId, const Payload& paras) {
    if (msgId != kShowTip) return;
    std::string text = paras[0].Is<std::string>() ? paras[0].AsText() : "";
    // Only the last waiting text is compared: A, A queues one toast, but A, B, A queues three.
    if (tips.empty() || tips.back() != text) tips.push_back(std::move(text));
}

void TipWindow::Update() {
    Window::Update();
    // The wait restarts even when the queue is empty, so a new text may wait about half a second.
    if (duration < 0) {
        duration = kSecondsBetweenTips;
        StartNextTip();
    }
    duration -= Time::Delta(Clock::Real);
}

void TipWindow::StartNextTip() {
    if (tips.empty()) return;
    GameObject& tip = ui_TipPrefab->Clone(ui_TipPrefab->Parent());
    tip.SetLocalPosition(kStart);
    tip.SetLocalScale(Vec3{1});
    if (Text* label = tip.Find<Text>("Image/Text")) label->SetText(std::move(tips.front()));
    tips.pop_front();
    tip.SetActive(true);

    TweenExt::RunTween(
        tip,
        cc::MoveTo(kRiseSeconds, kEnd, cc::Space::Self).IgnoreTimeScale().OnComplete({&tip, &GameObject::Destroy}));
    const auto fade = [&tip] { TweenExt::RunTween(tip, cc::AlphaTo(kFadeSeconds, 0, true, false).IgnoreTimeScale()); };
    TimerTween::Delay(kFadeDelay, {&tip, fade}).SetUseRealTime(true).Start();
}

}  // namespace kerbside
