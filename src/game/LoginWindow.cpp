/*
 * Fills a bar over a fixed time and then runs the action it was given. The action arrives as a
 * window message after the screen is shown, and is kept until the bar is full. It may show the
 * screen again, so the timer handle tells afterwards whether to close.
 */
#include "game/LoginWindow.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/windows/WindowManager.h"
#include "game/AppManager.h"

namespace kerbside {

namespace {

constexpr float kLoadingSeconds = 1;

}  // namespace

void LoginWindow::ShowThen(Action onFinish) {
    WindowManager& windows = WindowManager::Instance();
    if (windows.ShowWindow(WindowNames::LoginWindow, false, WindowLayer::SceneChange)) {
        windows.SendWindowMessage(WindowNames::LoginWindow, kSetFinishAction, {std::move(onFinish)});
    }
}

void LoginWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    Resources::UnloadUnused();
    DispatchSound(AudioSourceType::sound_logo_out);

    const bool isChinese = AppManager::Instance().LanguageType == "CN";
    ui_logo->SetSprite(
        ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Loading", isChinese ? "logo" : "Img-logo"));
    ui_logo->SetNativeSize();

    ui_Slider->SetValue(0);
    // When the screen is started over while showing, the earlier bar would otherwise also reach
    // its end and run the action a second time.
    TimerTween::Cancel(bar);
    // Real time lets the bar fill even if the game was paused, while OnProgress sets the time
    // scale back to 1.
    bar = TimerTween::Value(0, 1, kLoadingSeconds, {this, &LoginWindow::OnProgress}, {this, &LoginWindow::OnLoaded})
              .SetUseRealTime(true)
              .Start();
}

void LoginWindow::HandleMessage(int msgId, const Payload& paras) {
    if (msgId == kSetFinishAction) onLoginFinish = paras[0].AsAction();
}

void LoginWindow::OnProgress(float value) {
    Time::SetScale(1);
    ui_Slider->SetValue(value);
}

void LoginWindow::OnLoaded() {
    // Must be cleared before the action runs: a handle found set afterwards can then only belong
    // to a new bar.
    bar = nullptr;
    if (onLoginFinish) {
        onLoginFinish();
    } else {
        log::Error("error!");
    }
    if (!bar) Close();  // Unless the action has started the screen over, for another city.
}

KERBSIDE_WINDOW(LoginWindow);

}  // namespace kerbside
