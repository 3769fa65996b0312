/*
 * Starts, drives and ends one run of the game inside this process. Start puts storage, clock,
 * random seed and screen size in place before it instantiates the scene, and Step then runs frames
 * of a fixed length. Script lines go from Run to RunCommand, and what commands report through
 * Answer is collected for Run to return. Kill clears the global state but keeps the end time and
 * any in-memory storage, so that a later Start can carry on from them.
 */
#include "playtest/Session.h"

#include <fmt/core.h>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryStorage.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventDispatcher.h"
#include "playtest/Command.h"
#include "playtest/Shots.h"
#include "services/analytics/AnalyticsEventID.h"
#include "services/outside/ServiceSink.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside::playtest {
namespace {

/// As the account saves them, by their numbers.
void RecordTutorialAsDone() {
    using enum GuideManager::GuideStepType;
    std::vector<std::string>& done = GameData::Instance().commonData.DataSource().CurrentGuideStep;
    for (const GuideStepType step :
         {FirstLaunchApp, UpGradeSpeedOrEarningOrCleaner, LevelUp, Slots, WakeUpSleepingCharacter}) {
        // The listener can fire for several city loads, so steps that already count as finished
        // are not pushed again.
        if (!GuideManager::IsFinished(step)) done.push_back(std::to_string(static_cast<int>(step)));
    }
}

}  // namespace

Session::Session(Options startOptions) : options(std::move(startOptions)) {
    Start();
}

Session::~Session() {
    Kill();
}

void Session::Start() {
    if (!options.dataDir.empty()) {
        SetGlobal(Storage::OnDisk(options.dataDir));
    } else if (leftInMemory) {
        // The move empties leftInMemory until the next Kill fills it. With neither a folder nor a
        // leftover, the global Storage is used as it stands.
        SetGlobal(std::move(leftInMemory));
    }
    VirtualClock::Get().Set(options.now);
    Random::Seed(options.seed);
    Screen::SetSize(options.width, options.height);
    if (options.events) ServiceSink::Get().listener = [](const std::string& line) { log::Info("{}", line); };

    if (options.tutorialDone) {  // Each city begins to load once the account has been read.
        EventDispatcher::Instance().AddListener(AnalyticsEventID::Load_Start, &listener,
                                                [] { RecordTutorialAsDone(); });
    }

    GameObject* root = Resources::Instantiate(options.scene);
    if (!root) throw Failure(fmt::format("the content has no model {}", options.scene));
    if (options.scene != kMainScene) StageModel(*root);
    // Must be set before the first Step, which throws while the session is not running.
    running = true;
    Step();
}

void Session::Quit() {
    // Comes before Kill, so that what the game saves on quitting is in Storage when Kill copies
    // it.
    if (running) Application::Get().Quit();
    Kill();
}

void Session::Kill() {
    // Makes a second call do nothing, so the destructor may follow Quit without overwriting the
    // recorded time.
    if (!std::exchange(running, false)) return;
    options.now = DateTime::Now();
    // Null for storage of another kind, such as a folder on disk. The copy is taken before
    // DropGlobal lets go of the original.
    if (const auto* memory = dynamic_cast<MemoryStorage*>(&Storage::Get())) {
        leftInMemory = std::make_unique<MemoryStorage>(*memory);
    }
    DropGlobal<Storage>();  // Whatever the teardown writes goes nowhere.
    ResetGlobals();
}

void Session::Restart(double secondsAway) {
    Quit();
    // Kill left the end of the last run in options.now: a run that ended at 09:05 and 3600 seconds
    // away start the next at 10:05.
    options.now = options.now.AddSeconds(secondsAway);
    Start();
}

std::string Session::Run(std::string_view script) {
    answers.clear();
    while (!script.empty()) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The last line may lack a newline: for "tap X" the line has 5 characters, and min removes
        // 5 instead of 6.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        RunCommand(*this, line);
    }
    return std::exchange(answers, {});
}

void Session::Answer(std::string_view line) {
    answers += fmt::format("{}\n", line);
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!running || Application::Get().IsQuitRequested()) throw Failure("the game has ended");
        Scene::Get().RunFrame(1.0 / kFramesPerSecond);
    }
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    const Stroke finger[] = {{from, to}};
    PlayStrokes(finger, seconds);
}

void Session::Pinch(float pixels, double seconds) {
    constexpr float kNarrowSpan = 60;
    const Vec2 centre = Screen::Size() / 2.0f;
    // The fingers are never less than 60 apart: 100 pixels widens the span from 60 to 160, and
    // -100 narrows it from 160 to 60.
    const Vec2 from{(kNarrowSpan + std::max(-pixels, 0.0f)) / 2, 0};
    const Vec2 to = from + Vec2{pixels / 2, 0};
    const Stroke fingers[] = {{centre - from, centre - to}, {centre + from, centre + to}};
    PlayStrokes(fingers, seconds);
}

void Session::PlayStrokes(std::span<const Stroke> fingers, double seconds) {
    const int count = static_cast<int>(fingers.size());
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 0; i < count; ++i) Input::Press(i, fingers[i].from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Counts from 1, so the last move lands exactly on the end point. Half a second gives 30
        // moves, each a thirtieth of the way.
        const float share = static_cast<float>(frame) / frames;
        for (int i = 0; i < count; ++i) Input::Move(i, Mix(fingers[i].from, fingers[i].to, share));
        Step();
    }
    for (int i = 0; i < count; ++i) Input::Release(i);
    Step();
    // The release may have made the game quit, and Step would then throw.
    if (!Application::Get().IsQuitRequested()) Step();  // Takes the fingers off the list.
}

}  // namespace kerbside::playtest
