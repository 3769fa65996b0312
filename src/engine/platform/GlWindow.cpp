#include "engine/platform/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace kerbside {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// Keeps the graphics driver's libraries loaded to the end. Unloaded, they take along the globals that still refer
/// to what they allocated, and the leak checker at exit blames those blocks on nobody.
void PinGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/dri/") != std::string_view::npos || name.find("mesa") != std::string_view::npos ||
                name.find("gallium") != std::string_view::npos || name.find("LLVM") != std::string_view::npos)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void PinGraphicsDriver() {}
#endif

}  // namespace

GlWindow::GlWindow() {
    // A software renderer allocates much in every frame. Handing that back to the system each time is four times
    // slower.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(fmt::format("no display: {}", SDL_GetError()));
}

GlWindow::~GlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title) {
    constexpr int kTallest = 1280, kShortest = 320;
    // Left to itself, SDL falls back on a driver that shows nothing. Wayland cannot work without that variable.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    std::unique_ptr<GlWindow> opened(new GlWindow);

    SDL_Rect display{0, 0, 0, kTallest};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::clamp(display.h * 9 / 10, kShortest, kTallest) / 16 * 16;
    opened->Create(title, height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(opened->window, kShortest * 9 / 16, kShortest);
    SDL_GL_SetSwapInterval(0);
    return opened;
}

std::unique_ptr<GlWindow> GlWindow::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> opened(new GlWindow);
    opened->Create("", 16, 16, SDL_WINDOW_HIDDEN);
    return opened;
}

void GlWindow::Create(const std::string& title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw StartError(fmt::format("no OpenGL ES 3.0: {}", SDL_GetError()));
    PinGraphicsDriver();
}

}  // namespace kerbside
