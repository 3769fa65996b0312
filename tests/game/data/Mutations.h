/*
 * Feeds a callback 2000 damaged versions of one input, each made from a fresh copy by one to three
 * random edits.
 */
#pragma once

#include <string>

#include "engine/core/Random.h"

namespace kerbside {

/// Calls `check` with many damaged copies of a file: bytes overwritten, and stretches dropped or repeated.
void ForEachMutation(const std::string& original, auto check) {
    // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
    RandomStream random(7);
    const auto below = [&random](size_t top) { return static_cast<size_t>(random.Range(0, static_cast<int>(top))); };
    constexpr std::string_view kTellingBytes = "\xff\x7f\x80{}[]\",:\\-e.09";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = original;
        // Erasing can empty the text, and then there is no position left to edit.
        for (size_t edits = 1 + below(3); edits > 0 && !bytes.empty(); --edits) {
            const size_t at = below(bytes.size());
            switch (below(4)) {
            case 0: bytes[at] = static_cast<char>(below(256)); break;
            case 1: bytes[at] = kTellingBytes[below(kTellingBytes.size())]; break;
            case 2: bytes.erase(at, below(12)); break;
            default: bytes.insert(at, bytes.substr(below(bytes.size()), below(40)));
            }
        }
        check(bytes);
    }
}

}  // namespace kerbside
