/*
 * Brings the game up in a fixed order: application settings, data tables, services, lasting
 * windows, and last the loading screen, whose finish action starts the game. A failure in the
 * tables stops the sequence before any service or window exists.
 */
#include "game/Launcher.h"

#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "framework/windows/WindowManager.h"
#include "game/AppManager.h"
#include "game/GameCenter.h"
#include "game/LoginWindow.h"
#include "services/SDKTools.h"

namespace kerbside {

void Launcher::OnStart() {
    Application::Get().SetTargetFrameRate(60);
    AppManager::Instance().Init();

    GameDataManager& tables = GameDataManager::Instance();
    tables.loadAll(Resources::ReadBytes("Data/data").value_or(""));
    // A file that can't be read is passed on as empty bytes, so this one check also covers a
    // missing file. It ends the run with exit code 1.
    if (!tables.CheckReadyToPlay()) return Application::Get().RequestQuit(1);

    SDKTools::Init();

    WindowManager& windows = WindowManager::Instance();
    windows.ShowWindow(WindowNames::GuideWindow, false, WindowLayer::Guide);
    windows.ShowWindow(WindowNames::TipWindow, false, WindowLayer::Msg);
    windows.ShowWindow(WindowNames::CurrencyFlyWindow, false, WindowLayer::Msg);
    LoginWindow::ShowThen({this, [] { GameCenter::Instance().StartGame(); }});
}

void Launcher::OnFrame() {
    if (Input::KeyPressed(Key{'m'})) log::Error("cur timeScale:{}", Time::Scale());
}

KERBSIDE_COMPONENT(Launcher);

}  // namespace kerbside
