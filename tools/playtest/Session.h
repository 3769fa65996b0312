#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/MainScene.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace kerbside {
class GameObject;
class Storage;
struct FrameStats;
}  // namespace kerbside

namespace kerbside::playtest {

/// Why a command, or the start, did not work.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct Options {
    /// The persistent folder. Without one the run's Storage is used: fresh and in memory, unless a test has filled it.
    std::string dataDir;
    uint64_t seed = 1;
    DateTime now{2026, 1, 1, 9};
    int width = 540, height = 960;
    /// Logs each call to an outside service.
    bool events = false;
    /// Plays as someone who has been through the tutorial: its steps are recorded as done as each city begins to load,
    /// so none of them pauses the game. For what is not about the tutorial.
    bool tutorialDone = false;
    std::string scene{kMainScene};
};

/// Where the shots are taken from, in place of the main camera's own pose.
struct Viewpoint {
    Vec3 position{0}, target{0};
    std::optional<float> fieldOfView;
};

/// One run of the real game on a virtual clock, for playtest, tests and benchmarks. There is one at a time.
///
///     playtest::Session game({.seed = 7});
///     game.Run("wait 3\n tap MainWindow/SettingBtn");
///     EXPECT_EQ(game.Run("text SettingWindow/Title"), "Settings\n");
///     game.Restart(3600);
///
/// Whatever fails throws a Failure.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Loads the scene and runs its first frame.
    explicit Session(Options startOptions = {});
    /// Ends the run like Kill.
    ~Session();
    Session(const Session&) = delete;

    /// Runs the commands of docs/playtest.md, one a line, and returns what they print.
    std::string Run(std::string_view script);
    /// For commands: adds a line to what Run returns.
    void Answer(std::string_view line);

    void Step(int frames = 1);
    void Wait(double seconds) { Step(FramesIn(seconds)); }
    /// Steps until `condition()` holds; false if it still does not after `seconds`.
    template <class Condition>
    bool WaitUntil(Condition condition, double seconds) {
        for (int left = FramesIn(seconds); left > 0 && !condition(); --left) Step();
        return condition();
    }
    static int FramesIn(double seconds) { return RoundToInt(seconds * kFramesPerSecond); }

    // Touches. Points are the engine's screen points, y up; each call returns once the game has seen the release.

    void TouchAt(Vec2 point, double seconds = 0) { Drag(point, point, seconds); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Two fingers about the middle of the screen that move `pixels` further apart.
    void Pinch(float pixels, double seconds);

    /// Draws a frame, and writes it as a PNG file if one is named.
    FrameStats Draw(const std::string& pngFile = {});
    std::optional<Viewpoint> viewpoint;

    /// An ordinary quit: the game loses focus, saves and ends.
    void Quit();
    /// Ends the game without letting it save.
    void Kill();
    /// Starts again on the same persistent folder, `secondsAway` later. A game that is still running quits first.
    void Restart(double secondsAway = 0);
    bool IsRunning() const { return running; }

private:
    struct Stroke {
        Vec2 from, to;
    };

    void Start();
    void PlayStrokes(std::span<const Stroke> fingers, double seconds);

    Options options;
    std::unique_ptr<Storage> leftInMemory;  // The persistent folder between two runs, when it is not on disk.
    std::string answers;
    bool running = false;
    Object listener;  // Owns what the session hears of the game.
};

}  // namespace kerbside::playtest
