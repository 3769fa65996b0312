/*
 * Measures two costs of the framework: sending an event to its listeners, and running a frame with
 * many timers and tween actions alive. Each benchmark fills the global managers first, loops over
 * the one call of interest, and resets the globals at the end.
 */
#include <benchmark/benchmark.h>

#include "Budgets.h"
#include "framework/actions/Actions.h"
#include "framework/events/EventDispatcher.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {
namespace {

void DispatchToFourListeners(benchmark::State& state) {
    Object owner;
    int total = 0;
    EventDispatcher& bus = EventDispatcher::Instance();
    for (int id = 0; id < 170; ++id) bus.AddListener(fmt::format("other{}", id), &owner, [] {});  // As in the game.
    // Each listener adds the payload's second value, 1, so a dispatch raises `total` by 4.
    for (int i = 0; i < 4; ++i) {
        bus.AddListener(EventID::OnGarbageDestroy, &owner,
                        [&](std::string_view, const Payload& paras) { total += paras[1].AsInt(); });
    }
    for (auto _ : state) bus.DispatchEvent(EventID::OnGarbageDestroy, {&owner, 1});
    benchmark::DoNotOptimize(total);
    // The listeners refer to the local `owner` and `total`, so the reset comes while both still
    // exist.
    ResetGlobals();
}
BENCHMARK(DispatchToFourListeners);

void FrameWith1000TimersAnd1000Actions(benchmark::State& state) {
    float total = 0;
    for (int i = 0; i < 1000; ++i) {
        GameObject& object = GameObject::Create("Mover");
        TimerTween::Value(0, 1, 1, {&object, [&](float value) { total += value; }}).SetLoop(0).Start();
        TweenExt::RunTween(object, cc::MoveTo(1, kUp, cc::Space::Self).Easing(Ease::OutElastic).SetRepeatTimes(0));
    }
    {
        // The inner block ends the clock before the counters are read and the globals reset.
        bench::MeanAgainst mean("a frame of 1000 timers and 1000 tween actions", 0.3);
        for (auto _ : state) {
            // A fixed step keeps the game time of a frame the same on every machine.
            Scene::Get().RunFrame(1.0 / 60);
            mean.Count();
        }
    }
    benchmark::DoNotOptimize(total);
    // What each frame had to step, as it stood at the end.
    state.counters["timers"] = static_cast<double>(TimerManager::Instance().TimerCount());
    state.counters["actions"] = cc::TweenManager::Instance().GetTweenCount();
    ResetGlobals();
}
BENCHMARK(FrameWith1000TimersAnd1000Actions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kerbside
