#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kerbside::content {

/// A place in the content folder. The file's name is kept by the Build, or is a literal.
struct Where {
    std::string_view file;  // Such as "tables/city.csv".
    int line = 1;
};

/// Bad content. what() is "file:line: what is wrong".
class Error : public std::runtime_error {
public:
    Error(Where where, std::string_view problem)
        : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, problem)) {}
    /// The same error with a further line that says how it was reached.
    Error(const Error& cause, Where where, std::string_view note)
        : std::runtime_error(fmt::format("{}\n    {}:{}: {}", cause.what(), where.file, where.line, note)) {}
};

template <class... Args>
[[noreturn]] void Fail(Where where, fmt::format_string<Args...> format, Args&&... args) {
    throw Error(where, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kerbside::content
