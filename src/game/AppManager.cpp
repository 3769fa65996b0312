/*
 * Relays the application's focus, pause and quit signals to its own from creation on; Init reads
 * and updates the stored first-run marker.
 */
#include "game/AppManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace kerbside {

void AppManager::OnCreated() {
    Application& application = Application::Get();
    application.focusChanged.Add(this, &AppManager::OnApplicationFocus);
    application.pauseChanged.Add(this, [this](bool isPaused) { appPause(isPaused); });
    application.quitting.Add(this, [this] { appExit(); });
}

void AppManager::Init() {
    constexpr std::string_view kFirstGameKey = "FirstGame";
    Settings& settings = Settings::Get();
    // A missing key reads as "0". A second Init in the same run would find "1" and clear
    // IsFirstGame.
    IsFirstGame = settings.GetText(kFirstGameKey, "0") == "0";
    if (IsFirstGame) {
        settings.SetText(kFirstGameKey, "1");
        settings.Save();
    }
    LanguageType = "EN";
}

void AppManager::OnApplicationFocus(bool hasFocus) {
    Time::SetScale(hasFocus ? 1 : 0);
    appFocus(hasFocus);
}

}  // namespace kerbside
