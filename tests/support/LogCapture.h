/*
 * Installs a log sink that keeps the text of what is logged, and puts the former sink back on
 * destruction.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace kerbside {

/// Collects the log for as long as it lives.
class LogCapture {
public:
    // The sink points at this object, so nested captures must end in reverse order, or a destroyed
    // one is put back.
    LogCapture()
        : previous(log::SetSink([this](log::Level level, std::string_view text) {
              lines.emplace_back(text);
              if (level == log::Level::Error) errors.emplace_back(text);
          })) {}
    ~LogCapture() { log::SetSink(std::move(previous)); }

    bool Contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> lines, errors;

private:
    log::Sink previous;
};

}  // namespace kerbside
