#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Globals.h"

namespace kerbside {

/// The stored settings: whole numbers and texts by key, in one file of the Storage. Every change is written at once,
/// so a kill loses none. A damaged file is logged and reads as empty.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    static Settings& Get() { return Global<Settings>(); }
    Settings();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// A key that is absent, or holds the other kind, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    /// Writes what an earlier failure left unwritten. False, after logging, if the file still is not up to date.
    bool Save();

private:
    using Stored = std::variant<int, std::string>;
    void Set(std::string_view key, Stored value);

    std::map<std::string, Stored, std::less<>> values;
    bool unsaved = false;
};

}  // namespace kerbside
