// The `open` command, and the sample data with which it opens each window.

#include <fmt/core.h>

#include <algorithm>

#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"
#include "playtest/Command.h"

namespace kerbside::playtest {
namespace {

/// Shows the window, unless it is open already.
void Show(std::string_view window, const Payload& data = {}, std::string_view layer = WindowLayer::Hud) {
    WindowManager& windows = WindowManager::Instance();
    if (!windows.IsWindowOpen(window)) windows.ShowWindow(window, false, layer, {}, data);
}

struct Opener {
    std::string_view window;
    void (*open)(Session&, std::string_view window);
};

/// The windows that need more than to be shown on "hud" with no data, in alphabetical order.
constexpr Opener kOpeners[] = {
    {"LoginWindow", [](Session&, std::string_view window) { Show(window, {}, WindowLayer::SceneChange); }},
    {"TipWindow",
     [](Session&, std::string_view window) {
         Show(window, {}, WindowLayer::Msg);
         TipWindow::Toast("Not enough coins");
     }},
    {"UpdateWindow", [](Session&, std::string_view window) { Show(window, {"2.0.0"}); }},
};

void Open(Session& session, const Arguments& arguments) {
    constexpr double kLongestLoading = 10;
    const std::string_view window = arguments.Word(0);
    WindowManager& windows = WindowManager::Instance();
    if (!windows.GetWindowInfo(window)) throw Failure(fmt::format("there is no window {}", window));
    if (window != "LoginWindow")
        session.WaitUntil([&] { return !windows.IsWindowOpen("LoginWindow"); }, kLongestLoading);

    if (const auto* opener = std::ranges::find(kOpeners, window, &Opener::window); opener != std::end(kOpeners)) {
        opener->open(session, window);
    } else {
        Show(window);
    }
    if (!windows.IsWindowOpen(window)) throw Failure(fmt::format("{} did not open", window));
    session.Step();
}

[[maybe_unused]] const bool kRegistered = RegisterCommands({{"open WINDOW", Open}});

}  // namespace
}  // namespace kerbside::playtest
