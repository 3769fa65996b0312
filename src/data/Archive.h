#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "data/state/CityData.h"
#include "data/state/CommonData.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// The save files: one for the account and one for each city, as JSON under "Archive" in the persistent folder.
///
/// Nothing here fails the caller. A write that fails is logged and leaves the old file. A file that cannot be read is
/// logged and moved aside as "<name>.txt.unreadable", and the defaults take its place.
///
/// What the folder refused (a full disk, a folder that cannot be written) is kept in memory, and reading gives it in
/// place of the file: the game goes on from its own state, not from an older one. Each save of the account tries it
/// again first.
class Archive final : public Singleton<Archive> {
public:
    /// The account, then the current city.
    void Save();
    void SaveCommonData();
    void SaveCityData(const CityData& cd);

    CommonData GetCommonData();
    /// Null for a city that is not in the table.
    std::unique_ptr<CityData> GetCityData(int cityId);
    /// Removes the city's file, if it has one.
    void DeleteCityData(const t_cityBean& city);

private:
    template <class Model>
    Model ReadFile(const std::string& path, Model (*parse)(std::string_view));
    void WriteFile(const std::string& path, std::string_view text);
    bool MoveAside(const std::string& path);

    std::set<std::string> inTheWay;  // Unreadable files that could not be moved yet. Nothing is written over them.
    std::map<std::string, std::optional<std::string>> unsaved;  // By path: the text, or nothing for a deleted file.
};

}  // namespace kerbside
