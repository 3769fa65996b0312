/*
 * Turns a line of a script into a call of the function registered under its first word. The tables
 * of commands are gathered in one shared list before main, and RunCommand looks the name up there.
 * The usage text serves twice, as the rule for the number of arguments and as the message when it
 * is broken. Arguments holds views into the line, so the line's text must outlive it.
 */
#include "playtest/Command.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Screen.h"

namespace kerbside::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Filled before main, and constant from then on.
std::vector<Command>& Commands() {
    // A local static is built on first use, so tables may register in whatever order their files
    // are initialised.
    static std::vector<Command> commands;
    return commands;
}

// For text of blanks alone the first search finds nothing and min cuts the whole of it; the second
// then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(kBlanks));
}

// Each blank in the usage stands for one parameter and each "[" for one that may be left out:
// "open WINDOW [N]" has two blanks and one bracket, so it takes 1 or 2 words.
bool Accepts(std::string_view usage, size_t count) {
    const size_t most = std::ranges::count(usage, ' ');
    return count >= most - std::ranges::count(usage, '[') && (count <= most || usage.ends_with("..."));
}

}  // namespace

Arguments::Arguments(std::string_view text) : whole(Trimmed(text)) {
    // Trimming after each cut keeps the last word at the front of text, which is why its size is
    // enough to skip it.
    for (text = whole; !text.empty(); text = Trimmed(text.substr(words.back().size())))
        words.push_back(FirstWord(text));
}

std::string_view Arguments::Word(size_t index) const {
    if (index >= words.size()) throw Failure("too few arguments");
    return words[index];
}

float Arguments::Number(size_t index) const {
    const auto number = ParseNumber<float>(Word(index));
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("{} is not a number", Word(index)));
    return *number;
}

double Arguments::Seconds(size_t index) const {
    if (Number(index) < 0) throw Failure(fmt::format("{} is not a length of time", Word(index)));
    return Number(index);
}

Vec2 Arguments::Point(size_t index) const {
    // Scripts count y from the top and screen points from the bottom: in a window 1000 high, "270
    // 612" becomes (270, 388).
    return {Number(index), Screen::Height() - Number(index + 1)};
}

bool RegisterCommands(std::initializer_list<Command> commands) {
    Commands().insert(Commands().end(), commands);
    return true;
}

void RunCommand(Session& session, std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view name = FirstWord(line);
    const auto command = std::ranges::find(Commands(), name, [](const Command& each) { return FirstWord(each.usage); });
    if (command == Commands().end()) throw Failure(fmt::format("unknown command {}", name));
    const Arguments arguments(line.substr(name.size()));
    if (!Accepts(command->usage, arguments.Count())) throw Failure(fmt::format("usage: {}", command->usage));
    if (!session.IsRunning()) throw Failure("the game has ended");
    command->run(session, arguments);
}

}  // namespace kerbside::playtest
