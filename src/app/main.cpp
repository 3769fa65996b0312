#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/MainScene.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"

namespace kerbside {
namespace {

constexpr std::string_view kUsage = "usage: kerbside [--open WINDOW]";

/// `--open WINDOW` shows a window as soon as the loading screen has gone, on the layer of the game's own pop-ups: for
/// looking at one in the real window, and for the test that clicks it there. Its one datum is the game's version,
/// which is what the update notice reads; others need none.
class WindowOpener final : public Object {
public:
    explicit WindowOpener(std::string windowName) : window(std::move(windowName)) {
        Scene::Get().On(Phase::EndOfFrame).Add(this, &WindowOpener::OnFrameEnd);
    }

private:
    void OnFrameEnd() {
        WindowManager& windows = WindowManager::Instance();
        loadingSeen = loadingSeen || windows.IsWindowOpen(WindowNames::LoginWindow);
        if (!loadingSeen || windows.IsWindowOpen(WindowNames::LoginWindow)) return;
        Scene::Get().On(Phase::EndOfFrame).RemoveAll(this);
        if (!windows.GetWindowInfo(window)) return log::Error("There is no window {} to open", window);
        if (!windows.ShowWindow(window, false, WindowLayer::Hud, {}, {AppInfo::Get().Version()})) return;
        log::Info("Opened {}", window);
    }

    std::string window;
    bool loadingSeen = false;
};

}  // namespace
}  // namespace kerbside

int main(int argc, char** argv) {
    using namespace kerbside;
    std::string windowToOpen;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--open" && i + 1 < argc) {
            windowToOpen = argv[++i];
        } else {
            fmt::print(stderr, "{}\n", kUsage);
            return 2;
        }
    }
    try {
        // The loading screen's pictures are read while the window opens.
        StartDecodingPages({"SpriteAtlas/Loading", "SpriteAtlas/Common"});
        Desktop desktop;
        if (!Resources::Instantiate(kMainScene)) throw StartError(fmt::format("the content has no {}", kMainScene));
        std::optional<WindowOpener> opener;
        if (!windowToOpen.empty()) opener.emplace(windowToOpen);
        desktop.Run([](int width, int height) {
            Renderer::Get().DrawFrame();
            Renderer::Get().Present(width, height);
        });
        return Application::Get().ExitCode();
    } catch (const StartError& error) {
        fmt::print(stderr, "Kerbside cannot start: {}\n", error.what());
        return 1;
    }
}
