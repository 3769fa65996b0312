#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <time.h>

#include <chrono>
#include <map>
#include <numeric>

#include "Budgets.h"
#include "playtest/Session.h"
#include "simulation/Street.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/Garbage.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/repair/FixBuild.h"

namespace kerbside {
namespace {

/// Keeps the site at which the truck stands littered with copies of its own light litter.
class Litterer {
public:
    Litterer() : site(street::Truck().targetBuidingName) {
        for (const Garbage* piece : GarbageManager::Instance().GetCandidateGarbages(site)) {
            if (piece->Type() != kLitter || piece->garbageData->m_weight > 1) continue;
            GameObject& sample = piece->obj->Clone(piece->obj->Parent());
            sample.SetName(piece->garbageData->m_name);
            sample.SetActive(false);
            samples.emplace_back(&sample);
        }
    }

    void TopUp(int count) {
        while (GarbageManager::Instance().CandidateCount(site) < count) {
            const GameObject& sample = *samples.at(nextIndex % samples.size());
            GameObject& piece = sample.Clone(sample.Parent());
            piece.SetName(fmt::format("{}&{}&{}", sample.Name(), site, nextIndex++));
            piece.SetActive(true);
            GarbageManager::Instance().InitGarbage(site, piece, false);
        }
    }

private:
    std::string site;
    std::vector<Handle<GameObject>> samples;
    size_t nextIndex = 1'000'000;
};

/// The median cost of a frame, in seconds, by the size of the crew. Unlike the mean, it hardly follows the other
/// programs that share the machine.
std::map<int, double>& MedianFrames() {
    static std::map<int, double> medians;
    return medians;
}

/// Whole frames of the real game, not drawn, with a crew that never runs out of work. A crew of 0 is the city's own
/// few cleaners, and what a frame costs without any more.
void FrameWithCleanersAtWork(benchmark::State& state) {
    const int crew = static_cast<int>(state.range(0));
    playtest::Session game;
    for (int second = 0; !street::RepairSite(); ++second) {
        if (second == 300) return state.SkipWithError("the truck reached no repair site");
        game.Run("play 1");
    }
    // No hammering, no queue for building parts, and the costlier search for the nearest piece.
    FixBuild& site = *street::RepairSite();
    site.buildBuildingIndex = std::numeric_limits<int>::max();
    site.carryPosition = nullptr;
    site.isOrder = false;
    for (int i = 0; i < crew; ++i) CleanerManager::Instance().genCleaner(1);
    street::Account().SetADNoRestLeftTime(1e6);

    Litterer litterer;
    // The thread's own processor time: the other programs on the machine take turns, but not out of it.
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const auto runFrame = [&] {
        litterer.TopUp(std::max(crew, 1));
        const double start = threadSeconds();
        game.Step();
        return threadSeconds() - start;
    };
    for (int frame = 0; frame < playtest::Session::FramesIn(bench::Quick() ? 1 : 10); ++frame) runFrame();

    std::vector<double> frames;
    for (auto _ : state) state.SetIterationTime(frames.emplace_back(runFrame()));
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    std::ranges::sort(frames);
    const double p99 = frames[frames.size() * 99 / 100];
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["in_work"] = GarbageManager::Instance().TargetCount();
    // Of the repetitions, the one least slowed by whatever else the machine ran meanwhile.
    const auto [kept, isFirst] = MedianFrames().try_emplace(crew, frames[frames.size() / 2]);
    if (!isFirst) kept->second = std::min(kept->second, frames[frames.size() / 2]);
    if (crew == 60) {
        bench::ReportAtMost("game logic, 60 cleaners at work: a frame on average", mean * 1000, 0.5, "ms");
        bench::ReportAtMost("game logic, 60 cleaners at work: the 99th percentile", p99 * 1000, 2, "ms");
    }
}

constexpr int kCrews[] = {0, 50, 60, 120, 250, 500};

bench::Later frameWithCleanersAtWork([] {
    auto* benchmark = benchmark::RegisterBenchmark("FrameWithCleanersAtWork", FrameWithCleanersAtWork);
    for (const int crew : kCrews) benchmark->Arg(crew);
    benchmark->Iterations(bench::Quick() ? 60 : 1800)->Repetitions(bench::Quick() ? 1 : 5);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
});

/// What each cleaner adds to a frame, beside the 50th's.
bench::Later growth([] {
    bench::AtEnd([] {
        const std::map<int, double>& medians = MedianFrames();
        if (!medians.contains(0) || !medians.contains(50)) return;
        const auto perCleaner = [&](int crew) { return (medians.at(crew) - medians.at(0)) / crew; };
        const double at50 = perCleaner(50);
        for (const int crew : kCrews) {
            if (crew <= 50 || !medians.contains(crew)) continue;
            const double ratio = perCleaner(crew) / at50;
            bench::Report({.what = fmt::format("growth: a cleaner's cost at {} ({:.2f} us) over one at 50 ({:.2f} us)",
                                               crew, perCleaner(crew) * 1e6, at50 * 1e6),
                           .budget = "1.5 x",
                           .measured = fmt::format("{:.2f} x", ratio),
                           .met = ratio <= 1.5});
        }
    });
});

}  // namespace
}  // namespace kerbside
