#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"

namespace kerbside {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kPinchPixelsPerNotch = 80;
constexpr int kFramesPerPictureOutOfFocus = 12;

class DesktopDevice final : public Device {
public:
    DesktopDevice() {
        utsname system{};
        uname(&system);
        name = system.nodename;
        model = fmt::format("PC {}", system.machine);
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }

private:
    bool Launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

/// Without a sound card, the ALSA library writes eight lines of its own to standard error before SDL gives up on it.
/// SDL's reason is logged instead. The library stays loaded for SDL, which opens the same one.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaError);
}

void UsePersistentFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", AppInfo::Get().ProductName().c_str()),
                                                      SDL_free);
    if (!path) return log::Error("There is no folder to save in, so progress will be lost: {}", SDL_GetError());
    SetGlobal(Storage::OnDisk(path.get()));
}

}  // namespace

Desktop::Desktop() {
    if (!PackagedFiles::Get().Exists(AppInfo::kFileName)) {
        throw StartError(fmt::format("no content in {}", PackagedFiles::Get().Folder()));
    }
    // A closed log pipe or a file size limit is a failed write, not the end of the game.
    for (int ignored : {SIGPIPE, SIGXFSZ}) std::signal(ignored, SIG_IGN);
    window = GlWindow::Open(AppInfo::Get().ProductName());
    FitScreen();

    UsePersistentFolder();
    SetGlobal(WallClock::OfDevice());
    SetGlobal<Device>(std::make_unique<DesktopDevice>());
    QuietenAlsa();
    if (auto output = AudioOutput::OpenDevice()) {
        SetGlobal(std::move(output));
    } else {
        log::Info("There is no sound device, so the game plays silently: {}", SDL_GetError());
    }
    Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
}

Desktop::~Desktop() {
    ResetGlobals();
    window.reset();
    SDL_Quit();
}

void Desktop::Run(const Painter& paint) {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Application& application = Application::Get();
    Steady::time_point lastFrame = Steady::now(), due = lastFrame;
    bool shown = false;
    for (int64_t frame = 0; !application.IsQuitRequested(); ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
        FitScreen();

        const Steady::time_point now = Steady::now();
        Scene::Get().RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());
        // Out of focus the game plays on at its own rate, but a few pictures a second do for a window in the
        // background: without a graphics card, drawing is nearly all that the game costs.
        const bool drawn = application.HasFocus() || frame % kFramesPerPictureOutOfFocus == 0;
        if (!application.IsPaused() && drawn) {
            paint(pixelSize.x, pixelSize.y);
            SDL_GL_SwapWindow(window->Native());
            if (!std::exchange(shown, true)) log::Info("The first frame is on the screen");
        }

        // A late frame is not made up for.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / application.TargetFrameRate()), Steady::now());
        std::this_thread::sleep_until(due);
    }
    application.Quit();
}

/// The screen is the middle of the window, between 9:16 and 9:21.
void Desktop::FitScreen() {
    SDL_GetWindowSize(window->Native(), &windowSize.x, &windowSize.y);
    SDL_GL_GetDrawableSize(window->Native(), &pixelSize.x, &pixelSize.y);
    Screen::SetSize(std::min(pixelSize.x, pixelSize.y * 9 / 16), std::min(pixelSize.y, pixelSize.x * 21 / 9));
}

Vec2 Desktop::ToScreen(Vec2 point) const {
    const Vec2 fromCentre = (point / Vec2(glm::max(windowSize, 1)) - 0.5f) * Vec2(pixelSize);
    return Screen::Size() / 2.0f + Vec2{fromCentre.x, -fromCentre.y};
}

void Desktop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:  // Also SIGTERM and SIGINT.
        return Application::Get().RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Input::Press(kMouseFinger, ToScreen({event.button.x, event.button.y}));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Input::Release(kMouseFinger);
    case SDL_MOUSEMOTION: return Input::Move(kMouseFinger, ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL: return Input::Pinch(Screen::Size() / 2.0f, event.wheel.preciseY * kPinchPixelsPerNotch);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_KEYDOWN:  // SDL numbers its keys by their characters too.
        if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
        return Input::PressKey(event.key.keysym.sym == SDLK_KP_ENTER ? Key::Enter : Key{event.key.keysym.sym});
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    }
}

void Desktop::HandleWindowEvent(const SDL_WindowEvent& event) {
    Application& application = Application::Get();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: application.SetFocus(false); return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return application.SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
    }
}

void Desktop::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    const Vec2 position = ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2(windowSize));
    if (event.type == SDL_FINGERDOWN) Input::Press(finger, position);
    if (event.type == SDL_FINGERMOTION) Input::Move(finger, position);
    if (event.type == SDL_FINGERUP) Input::Release(finger);
}

}  // namespace kerbside
