// The commands that change city and open windows over and over, and count what is left alive, to find leaks.

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/actions/TweenManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"
#include "minigames/deal/GarbageDeal.h"
#include "playtest/Command.h"
#include "playtest/Controls.h"
#include "windows/main/MainWindow.h"

namespace kerbside::playtest {
namespace {

constexpr double kLongestWait = 20;

/// The resident memory, in kB.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The heap's bytes in use, in kB.
long HeapKilobytes() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

void Counts(Session& session, const Arguments&) {
    const GameData& data = GameData::Instance();
    session.Answer(fmt::format(
        R"({{"city":{},"world":{},"sceneObjects":{},"liveObjects":{},"timers":{},"actions":{},"tweens":{},)"
        R"("listeners":{},"observers":{},"windows":{},"heapKB":{},"residentKB":{}}})",
        data.commonData.CurCityId(), data.commonData.CurBigCityId(), Scene::Get().ObjectCount(), Object::LiveCount(),
        TimerManager::Instance().TimerCount(), Quarn::cc::TweenManager::Instance().GetTweenCount(),
        tween::RunningCount(), EventDispatcher::Instance().ListenerCount(), EventManager::Instance().ObserverCount(),
        WindowManager::Instance().OpenedWindowNames().size(), HeapKilobytes(), ResidentKilobytes()));
}

/// A real tap on the control, once the tutorial's steps that lie over it have been done where they point.
void TapThrough(Session& session, std::string_view path) {
    for (const double end = Time::Now(Clock::Real) + kLongestWait; !CanBeTapped(ActiveControl(path));) {
        if (Time::Now(Clock::Real) > end) throw Failure(fmt::format("{} could not be tapped", path));
        if (const auto point = WhereTheTutorialPoints()) session.TouchAt(*point);
        session.Wait(0.2);
    }
    session.TouchAt(CentreOf(ActiveControl(path)));
}

/// Until the city is up, and a second longer if it was loading.
void AwaitCity(Session& session) {
    WindowManager& windows = WindowManager::Instance();
    if (!windows.IsWindowOpen(WindowNames::LoginWindow) && MainWindow::Find()) return;
    const bool loaded = session.WaitUntil(
        [&] { return !windows.IsWindowOpen(WindowNames::LoginWindow) && MainWindow::Find(); }, kLongestWait);
    if (!loaded) throw Failure("the next city did not open");
    session.Wait(1);  // The cleaners come out one by one.
}

/// Into the other world through the map, when the map lets the player go there.
bool ChangeWorld(Session& session) {
    const bool inCounty = GameData::Instance().commonData.CurBigCityId() == 1;
    RunCommand(session, "open NewMapWindow");
    session.Wait(1);
    TapThrough(session, inCounty ? "NewMapWindow/Controls/Right" : "NewMapWindow/Controls/Left");
    session.Wait(1);
    const std::string city =
        inCounty ? "NewMapWindow/SecondCity/Item(Clone)/Icon" : "NewMapWindow/FirstCity/Item(Clone)/Icon";
    if (!IsShown(city) || !CanBeTapped(ActiveControl(city))) {
        WindowManager::Instance().CloseWindow(WindowNames::NewMapWindow, true);
        return false;
    }
    session.TouchAt(CentreOf(ActiveControl(city)));
    return true;
}

/// N changes of city: the city is skipped by the city jump window's advert, and every third change goes to the other
/// world through the map when it is open.
void CycleCities(Session& session, int count) {
    AwaitCity(session);
    for (int change = 1; change <= count; ++change) {
        session.Wait(1);
        if (change % 3 != 0 || !ChangeWorld(session)) {
            RunCommand(session, "open JumpCityWindow");
            session.Wait(1);
            TapThrough(session, "JumpCityWindow/JumpWithWatchAd");
        }
        AwaitCity(session);
    }
}

/// N openings, round robin over every registered window with a model that is not open when the command begins; each
/// is shown with its sample data, given a second, and closed with whatever it opened.
void CycleWindows(Session& session, int count) {
    AwaitCity(session);
    WindowManager& windows = WindowManager::Instance();
    const std::vector<std::string> openAtFirst = windows.OpenedWindowNames();
    std::vector<std::string> names;
    for (const auto& [name, info] : windows.WindowInfos()) {
        if (std::ranges::count(openAtFirst, name) == 0 && Resources::HasModel("Window/" + info.resName)) {
            names.push_back(name);
        }
    }
    if (names.empty()) throw Failure("there is no window to open");
    // The city is held still meanwhile, so that its own work does not hide what the windows leave behind.
    const auto holdStill = [&](double seconds) {
        for (int frame = Session::FramesIn(seconds); frame > 0; --frame) {
            Time::SetScale(0);
            session.Step();
        }
    };
    for (int opening = 0; opening < count; ++opening) {
        Time::SetScale(0);
        RunCommand(session, "open " + names[opening % names.size()]);
        holdStill(1);
        // A visit to the processing scene ends with the scene.
        if (windows.IsWindowOpen(WindowNames::GarbageDealWindow)) GarbageDeal::Unload();
        for (const std::string& name : windows.OpenedWindowNames()) {
            if (std::ranges::count(openAtFirst, name) == 0) windows.CloseWindow(name, true);
        }
        holdStill(0.5);
        for (const std::string& name : openAtFirst) {
            if (!windows.IsWindowOpen(name)) throw Failure(fmt::format("{} closed with the others", name));
        }
    }
    Time::SetScale(1);
}

void Cycle(Session& session, const Arguments& arguments) {
    const int count = static_cast<int>(arguments.Number(1));
    if (arguments.Word(0) == "cities") return CycleCities(session, count);
    if (arguments.Word(0) == "windows") return CycleWindows(session, count);
    throw Failure("cycle cities N, or cycle windows N");
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"counts", Counts},
    {"cycle cities|windows N", Cycle},
});

}  // namespace
}  // namespace kerbside::playtest
