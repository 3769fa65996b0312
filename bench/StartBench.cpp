// The real game in a real window, on a virtual X display: how soon it shows its first frame, and how much of the
// processor it takes while it plays, while another window has the focus, and while it is minimised.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Budgets.h"
#include "Child.h"

namespace kerbside {
namespace {

using Steady = std::chrono::steady_clock;

std::string Installed(std::string_view program) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / program;
        if (std::filesystem::exists(path)) return path.string();
    }
    return {};
}

/// Runs a tool to its end; its first line of output.
std::string Ask(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    bench::Child tool(arguments, bench::Child::Read::Output, environment);
    std::string answer = tool.ReadLine(10).value_or("");
    tool.End();
    return answer;
}

/// Processor seconds a second of the wall clock, over `seconds`.
double CpuShare(const bench::Child& game, double seconds) {
    const double before = game.CpuSeconds();
    const auto start = Steady::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (game.CpuSeconds() - before) / std::chrono::duration<double>(Steady::now() - start).count();
}

/// Without a display to run on, as on a machine that lacks Xvfb: noted in the table, not an error.
void NotMeasured(benchmark::State& state, const std::string& why) {
    for (const char* what : {"start to first frame", "the running game: processor time a second"}) {
        bench::Report({.what = what, .budget = "", .measured = "", .why = why});
    }
    for (auto _ : state) state.SetIterationTime(0);
}

void StartInAWindow(benchmark::State& state) {
    const std::string xvfb = Installed("Xvfb"), xdotool = Installed("xdotool");
    if (xvfb.empty()) return NotMeasured(state, "Xvfb is not installed");
    bench::Child display({xvfb, "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                         bench::Child::Read::Output);
    const std::optional<std::string> number = display.ReadLine(20);
    if (!number) return NotMeasured(state, "Xvfb did not start");
    bench::Scratch scratch;
    const std::vector<std::string> environment = {"DISPLAY=:" + *number, "XDG_DATA_HOME=" + scratch.Path(),
                                                  "SDL_AUDIODRIVER=dummy"};
    const std::string game = bench::ProgramFolder() + "/kerbside";

    std::vector<double> starts;
    double playing = 0, outOfFocus = 0, minimised = 0;
    const double sample = bench::Quick() ? 1 : 4;
    for (auto _ : state) {
        const auto start = Steady::now();
        bench::Child running({game}, bench::Child::Read::Errors, environment);
        if (!running.WaitFor("The first frame is on the screen", 60)) {
            return state.SkipWithError("the game showed no frame");
        }
        starts.push_back(std::chrono::duration<double>(Steady::now() - start).count());
        state.SetIterationTime(starts.back());
        if (std::ssize(starts) < state.max_iterations) {
            running.End(SIGTERM);
            continue;
        }

        // The last start plays on: first in the city, then behind another window, then minimised.
        if (!running.WaitFor("load game", 30)) return state.SkipWithError("the city did not load");
        std::this_thread::sleep_for(std::chrono::seconds(2));  // The camera glides in, then the truck drives.
        playing = CpuShare(running, sample);
        if (!xdotool.empty()) {
            const auto ask = [&](std::vector<std::string> arguments) {
                arguments.insert(arguments.begin(), xdotool);
                return Ask(arguments, environment);
            };
            const std::string window = ask({"search", "--sync", "--pid", std::to_string(running.Id())});
            ask({"windowfocus", ask({"search", "--maxdepth", "0", ""})});  // The display's own window.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            outOfFocus = CpuShare(running, sample);
            ask({"windowunmap", window});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            minimised = CpuShare(running, sample);
        }
        running.End(SIGTERM);
    }
    const auto [fastest, slowest] = std::ranges::minmax(starts);
    state.counters["first_frame_ms"] = slowest * 1000;
    bench::ReportAtMost(fmt::format("start to first frame, in a window, the slowest of {} (the fastest {:.2f} s)",
                                    starts.size(), fastest),
                        slowest, 0.5, "s");
    const auto share = [](std::string what, double value, std::string why = {}) {
        bench::Report({.what = std::move(what),
                       .measured = why.empty() ? fmt::format("{:.2f} s a second", value) : "",
                       .why = std::move(why)});
    };
    share("the running game: processor time while it plays", playing);
    const std::string noTool = xdotool.empty() ? "xdotool is not installed" : "";
    share("the running game: processor time out of focus", outOfFocus, noTool);
    share("the running game: processor time minimised", minimised, noTool);
}
bench::Later startInAWindow([] {
    benchmark::RegisterBenchmark("StartInAWindow", StartInAWindow)
        ->Iterations(bench::Quick() ? 1 : 3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
});

}  // namespace
}  // namespace kerbside
