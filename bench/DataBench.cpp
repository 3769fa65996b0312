/*
 * Measures the game's data: reading the compiled tables, writing a large save, and the size of the
 * compiled content on disk. The two timed benchmarks count their rounds in a MeanAgainst, which
 * reports when the function ends, while the third reports a sum of file sizes.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

#include "Budgets.h"
#include "data/SaveFormat.h"
#include "data/tables/GameDataManager.h"
#include "engine/resources/Resources.h"

namespace kerbside {
namespace {

void LoadTables(benchmark::State& state) {
    // Read once, before the clock of `mean` starts, so that only the parsing from memory is
    // measured.
    const std::optional<std::string> packed = Resources::ReadBytes("Data/data");
    if (!packed) return state.SkipWithError("the tables have not been compiled");
    bench::MeanAgainst mean("reading the tables", 5);
    for (auto _ : state) {
        // A new object each round, so building and destroying it are part of the mean.
        GameDataManager tables;
        tables.loadAll(*packed);
        benchmark::DoNotOptimize(tables);
        mean.Count();
    }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

void SerialiseCityWith2000Pieces(benchmark::State& state) {
    CityDataModel city;
    // The number at the end makes each of the 2000 names different.
    for (int i = 0; i < 2000; ++i) {
        city.GarbageCollected.push_back(
            {fmt::format("GarbageRoot/lighthouse/green_bag&lighthouse&{}", i), "lighthouse"});
    }
    bench::MeanAgainst mean("writing the save of a city with 2000 pieces collected", 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFormat::Write(city));
        mean.Count();
    }
}
BENCHMARK(SerialiseCityWith2000Pieces)->Unit(benchmark::kMillisecond);

/// Everything that the content compiler wrote, which is what the game ships with.
void CompiledContent(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::path(bench::ProgramFolder()) / "content";
    double bytes = 0;
    for (auto _ : state) {
        // Starts from zero each round, or repeated rounds would add up.
        bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
        }
    }
    // Leaves before the report, so that an empty folder does not appear as 0 MB within the budget.
    if (bytes == 0) return state.SkipWithError("the content has not been compiled");
    state.counters["MB"] = bytes / (1024 * 1024);
    bench::ReportAtMost("compiled content", bytes / (1024 * 1024), 30, "MB");
}
BENCHMARK(CompiledContent)->Iterations(1);

}  // namespace
}  // namespace kerbside
