#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

/// More than the main window and a shop show together: each button lays out an icon and a caption.
void BuildFortyButtons() {
    ResetGlobals();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        GameObject& button = GameObject::Create("Button", &canvas);
        button.AddComponent<Image>().Transform().SetAnchoredPosition({200, 20 * i});
        button.AddComponent<Button>();
        GameObject::Create("Icon", &button).AddComponent<Image>().Transform();
        GameObject::Create("Label", &button).AddComponent<Text>().Transform();
        button.AddComponent<Layout>();
    }
}

void UndrawnInterfaceFrame(benchmark::State& state) {
    BuildFortyButtons();
    for (auto _ : state) Scene::Get().RunFrame(1.0 / 60);
    state.SetLabel("budget 20 us");
}
BENCHMARK(UndrawnInterfaceFrame)->Unit(benchmark::kMicrosecond);

void HitTestThatMissesEverything(benchmark::State& state) {
    BuildFortyButtons();
    for (auto _ : state) benchmark::DoNotOptimize(Canvas::GraphicAt({10, 10}));
    state.SetLabel("budget 50 us");
}
BENCHMARK(HitTestThatMissesEverything)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kerbside
