// Runs the real game from a script, without a window. See docs/playtest.md.

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "playtest/Command.h"

namespace kerbside::playtest {
namespace {

constexpr std::string_view kUsage =
    "usage: playtest [--data-dir DIR] [--seed N] [--now 2026-01-01T09:00:00] [--size 540x960] [--events] "
    "[--scene MODEL] SCRIPT|-";

template <class T>
T Required(std::optional<T> parsed, std::string_view option) {
    // Turns an empty result into a Failure that names the option and repeats the usage.
    if (!parsed) throw Failure(fmt::format("bad value for {}\n{}", option, kUsage));
    return *parsed;
}

std::optional<int> ParseSide(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const auto pixels = ParseNumber<int>(text);
    // An empty optional compares less than any number, so text that is no number fails the first
    // test. 1 and 8192 pass; 0 and 8193 do not.
    return pixels > 0 && pixels <= kLongestSide ? pixels : std::nullopt;
}

/// Returns the script's name.
std::string ReadCommandLine(std::span<char*> words, Options& options) {
    std::string script;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const auto value = [&]() -> std::string_view {
            // Moves i on to the value, so the loop does not read it again as an option. An option
            // at the end of the line has no value and fails.
            return Required(++i < words.size() ? std::optional(words[i]) : std::nullopt, word);
        };
        if (word == "--data-dir") {
            options.dataDir = value();
        } else if (word == "--seed") {
            options.seed = Required(ParseNumber<uint64_t>(value()), word);
        } else if (word == "--now") {
            options.now = Required(DateTime::Parse(value()), word);
        } else if (word == "--size") {
            const std::string_view size = value();
            const size_t cross = size.find('x');
            options.width = Required(ParseSide(size.substr(0, cross)), word);
            // "540x960" splits into 540 and 960. Without an x the height has no text to parse and
            // is refused.
            options.height = Required(ParseSide(cross == size.npos ? "" : size.substr(cross + 1)), word);
        } else if (word == "--events") {
            options.events = true;
        } else if (word == "--scene") {
            options.scene = value();
        } else if (script.empty() && !word.starts_with("--")) {
            // A lone "-" also lands here, since only two dashes mark an option. A second name
            // falls through to the usage.
            script = word;
        } else {
            throw Failure(std::string(kUsage));
        }
    }
    if (script.empty()) throw Failure(std::string(kUsage));
    return script;
}

void RunScript(std::istream& script, const Options& options) {
    Session session(options);
    std::string line;
    // Checks the session before reading, so no further line is taken once a command has ended the
    // game.
    for (int number = 1; session.IsRunning() && std::getline(script, line); ++number) {
        try {
            // Run and flushed line by line, so someone typing on standard input sees each answer
            // at once.
            std::cout << session.Run(line) << std::flush;
        } catch (const std::runtime_error& failure) {
            throw Failure(fmt::format("line {}: {}", number, failure.what()));
        }
    }
    // Reached only if no line failed. After a failure the destructor ends the run instead, without
    // saving.
    session.Quit();
}

}  // namespace
}  // namespace kerbside::playtest

int main(int argc, char** argv) {
    using namespace kerbside::playtest;
    try {
        Options options;
        const std::string name = ReadCommandLine({argv + 1, argv + argc}, options);
        std::ifstream file(name);
        // Checked before the session starts. For "-" the file's state is ignored, as standard
        // input is read instead.
        if (name != "-" && !file) throw Failure(fmt::format("cannot read {}", name));
        RunScript(name == "-" ? std::cin : file, options);
        return 0;
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
