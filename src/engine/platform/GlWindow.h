#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace kerbside {

/// Why the program cannot run, in one line for the player.
class StartError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A window whose OpenGL ES 3.0 context is current for as long as it lives. Making one can throw a StartError.
class GlWindow {
public:
    /// A resizable portrait window that fits the display.
    static std::unique_ptr<GlWindow> Open(const std::string& title);
    /// A context that needs no display, for tools.
    static std::unique_ptr<GlWindow> Offscreen();
    /// Global<GlWindow>() is an offscreen one.
    static std::unique_ptr<GlWindow> MakeDefault() { return Offscreen(); }

    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Native() const { return window; }

private:
    GlWindow();
    void Create(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace kerbside
