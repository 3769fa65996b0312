// The two flat JSON files of the platform: the player's settings and the packaged app.json.

#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Storage.h"

namespace kerbside {
namespace {

using Json = nlohmann::json;

/// Anything but an object is logged and reads as an empty one.
Json ParseObject(const std::optional<std::string>& text, std::string_view fileName) {
    // A missing file turns into empty text, which does not parse. Without exceptions the parser
    // hands back a discarded value, which is no object, so a missing file, a damaged one and one
    // that holds a list all end at the log line.
    Json parsed = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) return parsed;
    log::Error("{} cannot be read", fileName);
    return Json::object();
}

}  // namespace

Settings::Settings() {
    // No file yet is a normal state, so leave before ParseObject would log it as an error.
    if (!Storage::Get().IsFile(kFileName)) return;
    const Json stored = ParseObject(Storage::Get().Read(kFileName), kFileName);
    for (const auto& [key, value] : stored.items()) {
        // Values of other kinds, such as true, null or a nested object, are passed over. Save
        // writes only the map, so they are gone from the file after the next change.
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number()) values[key] = ToInt(value.get<double>());
    }
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    // get_if gives null when the entry holds the other kind, so a text under this key leads to the
    // fallback just like an absent key.
    const int* value = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value ? *value : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const std::string* value = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Set(std::string_view key, Stored value) {
    // The value is passed as a copy, because it is still needed below for the comparison and the
    // move.
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // The variants compare by kind as well as content, so replacing the number 1 with the text "1"
    // counts as a change. An equal value returns without touching the disk.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    unsaved = true;
    Save();
}

void Settings::Delete(std::string_view key) {
    if (values.erase(std::string(key)) == 0) return;
    unsaved = true;
    Save();
}

bool Settings::Save() {
    if (!unsaved) return true;
    Json stored = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // The replace handler swaps bytes that are not valid UTF-8 for a substitute character; the
    // default handler would throw here.
    const std::string text = stored.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
    const FileResult written = Storage::Get().WriteAtomically(kFileName, text);
    if (!written) log::Error("The settings were not saved: {}", written.error);
    // After a failure the flag stays set, so the next change or call to Save writes the whole map
    // again.
    unsaved = !written;
    return !unsaved;
}

AppInfo::AppInfo() {
    // Unlike Settings, this does not check first whether the file exists, so a missing one is
    // logged.
    const Json packaged = ParseObject(PackagedFiles::Get().Read(kFileName), kFileName);
    for (const auto& [key, value] : packaged.items()) {
        if (value.is_string()) texts[key] = value.get<std::string>();
    }
}

std::string AppInfo::Text(std::string_view key) const {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    log::Error("{} has no text \"{}\"", kFileName, key);
    return "";
}

}  // namespace kerbside
