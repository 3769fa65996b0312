#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// Knows whether this is the first run, fixes the language, and passes the application's focus, pause and quit on to
/// whoever registered for them. Game time stands still while the application has no focus.
class AppManager final : public SingletonComponent<AppManager> {
public:
    void Init();

    void RegisterAppFocusAct(Callback<bool> handler) { appFocus.Add(std::move(handler)); }
    void UnRegisterAppFocusAct(const Callback<bool>& handler) { appFocus.Remove(handler); }
    void RegisterAppPauseAct(Callback<bool> handler) { appPause.Add(std::move(handler)); }
    void UnRegisterAppPauseAct(const Callback<bool>& handler) { appPause.Remove(handler); }
    void RegisterAppExitAct(Action handler) { appExit.Add(std::move(handler)); }
    void UnRegisterAppExitAct(const Action& handler) { appExit.Remove(handler); }

    bool IsFirstGame = false;
    std::string LanguageType = "EN";

private:
    void OnCreated() override;
    void OnApplicationFocus(bool hasFocus);

    Signal<bool> appFocus, appPause;
    Signal<> appExit;
};

}  // namespace kerbside
