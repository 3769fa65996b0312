#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Globals.h"

namespace kerbside {

/// The life of the running program, as the game sees it. Whoever runs the frames (Desktop, playtest, a test) reports
/// the changes, always between two frames. Frames go on without focus, and never wait for the display's refresh.
class Application {
public:
    static Application& Get() { return Global<Application>(); }

    /// Raised with the new state, only when it changes. The program starts focused and not paused.
    Signal<bool> focusChanged, pauseChanged;
    /// Raised once, after the loss of focus that every quit begins with. The scene is still whole.
    Signal<> quitting;

    bool HasFocus() const { return focused; }
    /// Out of sight: minimised.
    bool IsPaused() const { return paused; }

    /// Ends the program after this frame.
    void RequestQuit(int withExitCode = 0) {
        quitRequested = true;
        exitCode = withExitCode;
    }
    int ExitCode() const { return exitCode; }
    bool IsQuitRequested() const { return quitRequested; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60; }

    // For whoever runs the frames.

    /// Losing it cancels the touches.
    void SetFocus(bool value);
    void SetPaused(bool value);
    /// Loses focus, raises `quitting` and saves the settings. A second call does nothing.
    void Quit();

private:
    bool focused = true, paused = false, quitRequested = false, hasQuit = false;
    int targetFrameRate = 60, exitCode = 0;
};

}  // namespace kerbside
