#include <fmt/core.h>

#include "app/MainScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

int main() {
    using namespace kerbside;
    try {
        Desktop desktop;
        if (!Resources::Instantiate(kMainScene)) throw StartError(fmt::format("the content has no {}", kMainScene));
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
