#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/GlWindow.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace kerbside {

/// Runs the game on a desktop: its window, its events, its loop, and the real services in place of the stand-ins.
/// A port to another system replaces this class.
class Desktop {
public:
    /// Draws a frame into a window of that many pixels.
    using Painter = std::function<void(int width, int height)>;

    /// Throws a StartError if there is no content, no display or no OpenGL ES 3.0.
    Desktop();
    /// Ends the run (see ResetGlobals) and closes the window.
    ~Desktop();

    /// Runs frames at the target rate, sleeping between them, until the application quits.
    void Run(const Painter& paint);

private:
    void FitScreen();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_Event& event);
    /// From window coordinates, which on a dense display are not pixels.
    Vec2 ToScreen(Vec2 point) const;

    std::unique_ptr<GlWindow> window;
    glm::ivec2 windowSize{1}, pixelSize{1};
};

}  // namespace kerbside
