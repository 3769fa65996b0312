#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Globals.h"
#include "engine/render/Roster.h"

namespace kerbside {

/// What one frame cost, the shadow pass and the interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Rows of RGBA bytes, the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Something that draws itself over the whole screen between the cameras, as the interface does.
class ScreenPass : public Listed<ScreenPass> {
public:
    /// Its place among the cameras' depths; after a camera of the same depth.
    virtual float Depth() const = 0;
    /// The viewport is the screen, `width` by `height` pixels; depth testing, culling and scissoring are off, and
    /// blending is on for premultiplied alpha. It may leave any state behind but the bound framebuffer.
    virtual void Draw(int width, int height) = 0;
};

/// Draws the scene. It alone needs an OpenGL ES 3.0 context, and only inside the calls below: the same one must be
/// current for them all. What it made goes with that context, so it can be dropped at any time.
class Renderer {
public:
    static Renderer& Get() { return Global<Renderer>(); }
    Renderer();
    ~Renderer();

    /// Draws every camera and screen pass, antialiased, into a picture of its own of the screen's size.
    FrameStats DrawFrame();
    /// Copies the last frame to the middle of the window's framebuffer, with bars where that is larger. The window
    /// needs no depth buffer and must not be multisampled.
    void Present(int windowWidth, int windowHeight);
    /// The last frame.
    Picture ReadPixels();

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace kerbside
