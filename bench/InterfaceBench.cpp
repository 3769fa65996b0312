/*
 * Measures the interface without drawing it: a whole scene frame, and the search for what lies
 * under a touch. Both benchmarks build the same 40 buttons, time their loop in an inner block, and
 * reset the globals after it.
 */
#include <benchmark/benchmark.h>

#include "Budgets.h"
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
    // Leftovers of an earlier benchmark would otherwise be part of the frame.
    ResetGlobals();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        GameObject& button = GameObject::Create("Button", &canvas);
        // The buttons share x = 200 and stand 20 apart, from y = 0 to y = 780.
        button.AddComponent<Image>().Transform().SetAnchoredPosition({200, 20 * i});
        button.AddComponent<Button>();
        GameObject::Create("Icon", &button).AddComponent<Image>().Transform();
        GameObject::Create("Label", &button).AddComponent<Text>().Transform();
        button.AddComponent<Layout>();
    }
}

void UndrawnInterfaceFrame(benchmark::State& state) {
    BuildFortyButtons();
    {
        // Reports at the end of this block, so the reset is not timed.
        bench::MeanAgainst mean("an interface frame of 40 buttons, undrawn", 0.02);
        for (auto _ : state) {
            Scene::Get().RunFrame(1.0 / 60);
            mean.Count();
        }
    }
    ResetGlobals();  // Its canvas would catch the touches of whatever runs next.
}
BENCHMARK(UndrawnInterfaceFrame)->Unit(benchmark::kMicrosecond);

void HitTestThatMissesEverything(benchmark::State& state) {
    BuildFortyButtons();
    {
        bench::MeanAgainst mean("a touch that hits nothing among 40 buttons", 0.05);
        for (auto _ : state) {
            // The point must stay clear of the column of buttons at x = 200, or this would time a
            // hit.
            benchmark::DoNotOptimize(Canvas::GraphicAt({10, 10}));
            mean.Count();
        }
    }
    ResetGlobals();
}
BENCHMARK(HitTestThatMissesEverything)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kerbside
