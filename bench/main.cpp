// build/bench [--quick] [Google Benchmark options]
// Runs the benchmarks, then prints every budget beside its measured figure. It fails only if a benchmark could not
// run; a missed budget shows as FAIL in the table. --quick runs each over a little, to prove that they still work.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "Budgets.h"
#include "engine/core/Globals.h"
#include "engine/core/Log.h"

namespace {

/// Notes whether any benchmark could not run.
class Reporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace kerbside;
    std::vector<char*> arguments;
    std::string shortRun = "--benchmark_min_time=0.01";
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            bench::SetQuick(true);
            arguments.push_back(shortRun.data());
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    // The game's log would bury the figures; its warnings and errors still show.
    log::SetSink([](log::Level level, std::string_view line) {
        if (level != log::Level::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    bench::RegisterAll();
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ResetGlobals();
    bench::PrintBudgets(stdout);
    return reporter.failed ? 1 : 0;
}
