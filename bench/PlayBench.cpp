// The real playtest program, undrawn, as a player would go through the game: its speed and its memory.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Budgets.h"
#include "Child.h"

namespace kerbside {
namespace {

constexpr double kMegabyte = 1024 * 1024;

/// What `state` printed, and the program's resident memory just then.
struct Moment {
    double gameSeconds = 0, resident = 0;
    int objects = 0;
};

/// The autoplayer plays city after city by touches, not drawn: after the first few, the memory is read, and again
/// after many more, which shows whether city changes leave anything behind.
void PlayThroughCities(benchmark::State& state) {
    const int first = bench::Quick() ? 1 : 10, then = bench::Quick() ? 1 : 40;
    bench::Scratch scratch;
    const std::string script = scratch.Path() + "/play.txt";
    std::ofstream(script) << fmt::format("play cities {}\nstate\nplay cities {}\nstate\n", first, then);

    std::vector<Moment> moments;
    double wall = 0, peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench::Child game({bench::ProgramFolder() + "/playtest", script}, bench::Child::Read::Output);
        while (const std::optional<std::string> line = game.ReadLine(3600)) {
            const auto answer = nlohmann::json::parse(*line, nullptr, false);
            if (!answer.is_object()) continue;
            moments.push_back({answer.value("time", 0.0), game.ResidentBytes(), answer.value("objects", 0)});
            peak = std::max(peak, game.PeakResidentBytes());
        }
        game.End();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (game.ExitCode() != 0 || moments.size() != 2) {
            return state.SkipWithError(fmt::format("playtest ended with {}", game.ExitCode()).c_str());
        }
    }

    const Moment &early = moments[0], &late = moments[1];
    const double speed = late.gameSeconds / wall;
    state.counters["times_real_time"] = speed;
    state.counters["peak_MB"] = peak / kMegabyte;
    bench::Report(
        {.what = fmt::format("ordinary play, not drawn ({} cities, {:.0f} s of play)", first + then, late.gameSeconds),
         .budget = "100 x real time",
         .measured = fmt::format("{:.0f} x", speed),
         .met = speed >= 100});
    bench::ReportAtMost(fmt::format("memory, not drawn: the peak over {} cities", first + then), peak / kMegabyte, 100,
                        "MB");
    // A little slack for the allocator's own bookkeeping; a leak of a city's worth is megabytes.
    const double growth = (late.resident - early.resident) / kMegabyte;
    bench::Report(
        {.what = fmt::format("memory after city {} and after city {} ({} and {} objects)", first, first + then,
                             early.objects, late.objects),
         .budget = bench::Quick() ? "" : "flat, +1 MB",  // The second city is the first of its kind.
         .measured = fmt::format("{:.1f} -> {:.1f} MB", early.resident / kMegabyte, late.resident / kMegabyte),
         .met = growth <= 1});
}
bench::Later playThroughCities([] {
    benchmark::RegisterBenchmark("PlayThroughCities", PlayThroughCities)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
});

}  // namespace
}  // namespace kerbside
