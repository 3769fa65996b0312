#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The loading screen, before every city: its bar fills in a second, then it runs its action and closes.
class LoginWindow final : public Window {
public:
    static constexpr int kSetFinishAction = 1;  // The Action.

    /// Shows the screen, or starts it over if it is showing, with that action.
    static void ShowThen(Action onFinish);

    void RemoveUIEventListener() override { onLoginFinish = nullptr; }
    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;

private:
    void OnProgress(float value);
    void OnLoaded();

    Ui<Slider> ui_Slider{this, "Slider"};
    Ui<Image> ui_logo{this, "logo"};
    Action onLoginFinish;
    Handle<Timer> bar;
};

}  // namespace kerbside
