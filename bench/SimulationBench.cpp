#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "data/Archive.h"
#include "data/GameData.h"
#include "game/GameCenter.h"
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

/// Whole frames of the real game, not drawn, with a crew that never runs out of work.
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
    const auto runFrame = [&] {
        litterer.TopUp(crew);
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int frame = 0; frame < playtest::Session::FramesIn(10); ++frame) runFrame();

    std::vector<double> frames;
    for (auto _ : state) state.SetIterationTime(frames.emplace_back(runFrame()));
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
    state.counters["in_work"] = GarbageManager::Instance().TargetCount();
    state.SetLabel(crew == 60 ? "budget 0.5 ms, p99 2 ms" : "budget: per cleaner, 500 cost at most 1.5 times 50");
}
BENCHMARK(FrameWithCleanersAtWork)
    ->Arg(50)
    ->Arg(60)
    ->Arg(500)
    ->Iterations(1800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The controller building a city from its model and its save, as the loading screen has it done. The teardown of the
/// city before is not counted. The game has loaded city 1 once already; for any other, the first load is also the
/// first of its model.
void CityLoading(benchmark::State& state) {
    const int cityId = static_cast<int>(state.range(0));
    playtest::Session game;
    game.Wait(2);
    GameCenter& center = GameCenter::Instance();
    GameData& data = GameData::Instance();

    std::vector<double> loads;
    for (auto _ : state) {
        center.JumpToGarbageDeal(0);
        data.commonData.SetCurCityId(cityId);
        data.curCityData = Archive::Instance().GetCityData(cityId);
        game.Step();
        const auto start = std::chrono::steady_clock::now();
        center.loadGame();
        state.SetIterationTime(
            loads.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
        game.Step();
    }
    if (!center.cityScene) return state.SkipWithError("the city did not load");
    state.counters["first_ms"] = loads.front() * 1000;
    state.SetLabel("budget 150 ms");
}
BENCHMARK(CityLoading)->Arg(1)->Arg(10)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kerbside
