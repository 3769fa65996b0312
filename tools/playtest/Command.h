#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ParseNumber.h"
#include "playtest/Session.h"

namespace kerbside::playtest {

/// The words after a command's name. Asking for one that is missing or malformed throws a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t Count() const { return words.size(); }
    std::string_view Word(size_t index) const;
    float Number(size_t index) const;
    /// A number that is not negative.
    double Seconds(size_t index) const;
    /// Two numbers in window pixels, y down, as a screen point.
    Vec2 Point(size_t index) const;
    /// All of it, with its blanks.
    std::string_view Text() const { return whole; }

private:
    std::string_view whole;
    std::vector<std::string_view> words;
};

struct Command {
    /// The name and the parameters, such as "camera X Y [FOV]": one in brackets may be left out, and "TEXT..." takes
    /// the rest of the line. The count of the arguments is checked against it.
    std::string_view usage;
    void (*run)(Session&, const Arguments&);
};

/// Each file of commands ends with its table: `const bool kRegistered = RegisterCommands({{"wait S", Wait}});`
bool RegisterCommands(std::initializer_list<Command> commands);

/// Runs one line of a script. An empty one, or one that begins with "#", does nothing.
void RunCommand(Session& session, std::string_view line);

}  // namespace kerbside::playtest
