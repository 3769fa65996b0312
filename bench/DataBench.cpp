#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "data/SaveFormat.h"
#include "data/tables/GameDataManager.h"
#include "engine/resources/Resources.h"

namespace kerbside {
namespace {

void LoadTables(benchmark::State& state) {
    const std::optional<std::string> packed = Resources::ReadBytes("Data/data");
    if (!packed) return state.SkipWithError("the tables have not been compiled");
    for (auto _ : state) {
        GameDataManager tables;
        tables.loadAll(*packed);
        benchmark::DoNotOptimize(tables);
    }
    state.SetLabel("budget 5 ms");
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

void SerialiseCityWith2000Pieces(benchmark::State& state) {
    CityDataModel city;
    for (int i = 0; i < 2000; ++i) {
        city.GarbageCollected.push_back(
            {fmt::format("GarbageRoot/lighthouse/green_bag&lighthouse&{}", i), "lighthouse"});
    }
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormat::Write(city));
    state.SetLabel("budget 5 ms");
}
BENCHMARK(SerialiseCityWith2000Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kerbside
