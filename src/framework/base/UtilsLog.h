/*
 * Passes messages to the engine log under a common prefix while a shared flag is on, and drops
 * them otherwise.
 */
#pragma once

#include <string_view>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"

namespace kerbside {

/// The debugging log: silent until it is switched on.
class UtilsLog {
public:
    static bool IsDebug() { return Global<UtilsLog>().isDebug; }
    static void SetDebug(bool value) { Global<UtilsLog>().isDebug = value; }

    static void Log(std::string_view msg) { Write(log::Level::Info, msg); }
    static void LogWarning(std::string_view msg) { Write(log::Level::Warning, msg); }
    static void LogError(std::string_view msg) { Write(log::Level::Error, msg); }

private:
    static void Write(log::Level level, std::string_view msg) {
        // The flag is tested first, so a silent message skips this formatting; a caller's own
        // formatting is still done.
        if (IsDebug()) log::Write(level, fmt::format("[APP]:{}", msg));
    }

    // It lives in the Global instance, so resetting the globals makes the log silent again.
    bool isDebug = false;
};

}  // namespace kerbside
