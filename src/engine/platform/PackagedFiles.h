#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Globals.h"

namespace kerbside {

/// The read-only files that ship with the game: the compiled content. Paths are relative ("Data/data").
class PackagedFiles {
public:
    static PackagedFiles& Get() { return Global<PackagedFiles>(); }

    /// The folder "content" beside the executable, whatever the working directory.
    PackagedFiles();
    explicit PackagedFiles(std::string contentFolder) : folder(std::move(contentFolder)) {}

    /// An absolute path without a closing "/".
    const std::string& Folder() const { return folder; }
    bool Exists(std::string_view path) const;
    /// In bytes; 0 for a missing file.
    size_t Size(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    /// The paths of all files below a folder ("Window/MainWindow.model"), sorted.
    std::vector<std::string> List(std::string_view below) const;

    /// For tests: answers `path` with these bytes, or as missing, whatever the folder holds.
    void Override(std::string path, std::optional<std::string> bytes);

private:
    std::string folder;
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

}  // namespace kerbside
