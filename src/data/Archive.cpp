/*
 * Moves the account and the cities between the game's models and text files, and keeps two records
 * in memory of what the disk refused. WriteFile and DeleteCityData leave failed work in unsaved;
 * ReadFile looks there before the disk, and SaveCommonData retries it. A file that does not parse
 * is renamed by MoveAside; if that fails, its path stays in inTheWay, and the next write has to
 * get the rename done first.
 */
#include "data/Archive.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/SaveFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "framework/resources/IOTools.h"

namespace kerbside {
namespace {

constexpr const char* kAccountPath = "Archive/CommonData.txt";

std::string PathOf(const t_cityBean& city) {
    return "Archive/" + city.m_cityName + ".txt";
}

}  // namespace

void Archive::Save() {
    SaveCommonData();
    if (const CityData* city = GameData::Instance().curCityData.get()) SaveCityData(*city);
}

// Emptying the map first lets WriteFile put a repeated failure back into unsaved without changing
// the map being walked, and keeps alive the path and text it is handed.
void Archive::SaveCommonData() {
    // What the folder refused before goes first, so that a city's file still comes before the account that it pays.
    for (auto pending = std::exchange(unsaved, {}); const auto& [path, text] : pending) {
        if (text) {
            WriteFile(path, *text);
        } else if (const FileResult result = Storage::Get().Remove(path); !result) {
            unsaved[path] = std::nullopt;
        }
    }
    WriteFile(kAccountPath, SaveFormat::Write(GameData::Instance().commonData.DataSource()));
}

void Archive::SaveCityData(const CityData& cd) {
    if (const t_cityBean* city = cd.cityBean()) {
        WriteFile(PathOf(*city), SaveFormat::Write(cd.dataModel()));
    } else {
        log::Error("City {} is not in the table, so it is not saved", cd.CityId());
    }
}

CommonData Archive::GetCommonData() {
    return CommonData(ReadFile(kAccountPath, SaveFormat::ReadAccount));
}

std::unique_ptr<CityData> Archive::GetCityData(int cityId) {
    const t_cityBean* row = BeanManager::Instance().GetCityBean(cityId);
    if (!row) return nullptr;
    auto city = std::make_unique<CityData>();
    city->dataModel() = ReadFile(PathOf(*row), SaveFormat::ReadCity);
    // A city without a file gets a default model, so its id is set here whatever was read.
    city->SetCityId(cityId);
    return city;
}

void Archive::DeleteCityData(const t_cityBean& city) {
    const std::string path = PathOf(city);
    // Dropped even when there is no file on disk, or the next account save would write the deleted
    // city back.
    unsaved.erase(path);
    if (!Storage::Get().IsFile(path)) return;
    if (inTheWay.contains(path) && !MoveAside(path)) {
        unsaved[path] = std::nullopt;
    } else if (const FileResult result = Storage::Get().Remove(path); !result) {
        log::Error("Cannot delete {}", result.error);
        unsaved[path] = std::nullopt;
    }
}

template <class Model>
Model Archive::ReadFile(const std::string& path, Model (*parse)(std::string_view)) {
    // An entry without text is a deletion that the disk refused: the old file may still be there,
    // so the defaults are given in its place.
    if (const auto kept = unsaved.find(path); kept != unsaved.end()) {
        return kept->second ? parse(*kept->second) : Model{};
    }
    if (!Storage::Get().IsFile(path)) return {};
    try {
        const std::optional<std::string> text = Storage::Get().Read(path);
        if (!text) throw SaveFormat::Unreadable("the file cannot be read");
        return parse(*text);
    } catch (const SaveFormat::Unreadable& failure) {
        log::Error("------数据读取错误------");
        log::Error("{}: {}", path, failure.what());
        log::Error("------------");
        if (!MoveAside(path)) inTheWay.insert(path);
        return {};
    }
}

void Archive::WriteFile(const std::string& path, std::string_view text) {
    if (inTheWay.contains(path) && !MoveAside(path)) {
        unsaved[path] = std::string(text);
        return;
    }
    IOTools::Prepare();  // The first save also makes the writable resource folder.
    if (const FileResult result = Storage::Get().WriteAtomically(path, text); !result) {
        log::Error("Cannot save {}", result.error);
        unsaved[path] = std::string(text);
    } else {
        // Once newer text is on disk, an older kept one has to go, since ReadFile would prefer it
        // to the file.
        unsaved.erase(path);
    }
}

// Takes the first free name: a path ending in .txt gets .txt.unreadable, then .txt.unreadable.2,
// .3 and so on, so earlier copies survive. If no file is at the path any more, nothing is renamed.
bool Archive::MoveAside(const std::string& path) {
    Storage& storage = Storage::Get();
    std::string aside = path + ".unreadable";
    for (int copy = 2; storage.IsFile(aside) || storage.IsFolder(aside); ++copy) {
        aside = fmt::format("{}.unreadable.{}", path, copy);
    }
    if (const FileResult result = storage.IsFile(path) ? storage.Rename(path, aside) : FileResult{}; !result) {
        log::Error("Cannot move aside {}", result.error);
        return false;
    }
    inTheWay.erase(path);
    return true;
}

}  // namespace kerbside
