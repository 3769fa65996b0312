/*
 * Sends each line to the current sink or, while that is empty, to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace kerbside::log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view text) {
    if (const Sink& sink = CurrentSink()) return sink(level, text);
    // Indexed by Level, so the order must match.
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    // A string_view need not end in a null character, so its size is given as the precision.
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

}  // namespace kerbside::log
