#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Globals.h"

namespace kerbside {

/// How a file operation went. It is true when it worked.
struct [[nodiscard]] FileResult {
    std::string error;  // Such as "Archive/a.txt: No space left on device".

    explicit operator bool() const { return error.empty(); }
};

/// The player's persistent folder. Paths are relative to it, with "/" between the names ("Archive/CommonData.txt"); a
/// leading "/" means the same, and "" is the folder itself. A path that climbs out with ".." fails. Nothing here logs.
///
/// Like every platform service it is harmless by default (a MemoryStorage): only Desktop puts the real one in place.
class Storage {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    static Storage& Get() { return Global<Storage>(); }
    static std::unique_ptr<Storage> MakeDefault();
    /// The real folder at `folder`, which is made when it is first written to.
    static std::unique_ptr<Storage> OnDisk(std::string folder);
    virtual ~Storage() = default;

    /// Makes the file's folder, writes a temporary file through to the disk and renames it. Whatever fails, and
    /// whenever the process dies, the file is whole: old or new.
    FileResult WriteAtomically(std::string_view path, std::string_view bytes);

    /// Where the folder is, for messages.
    virtual std::string Location() const = 0;
    virtual bool IsFile(std::string_view path) const = 0;
    virtual bool IsFolder(std::string_view path) const = 0;
    /// Nothing if the file is missing or cannot be read; IsFile tells which.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// What lies directly in a folder, by name.
    virtual std::vector<Entry> List(std::string_view folder) const = 0;

    /// With its parents. One that exists is fine.
    virtual FileResult MakeFolder(std::string_view path) = 0;
    /// Overwrites in place, in a folder that exists. A failure can leave the file cut: prefer WriteAtomically.
    virtual FileResult Write(std::string_view path, std::string_view bytes) = 0;
    /// Moves a file in one step, over any file at `to`.
    virtual FileResult Rename(std::string_view from, std::string_view to) = 0;
    /// A file, or a folder with all that it holds. One that is missing is fine.
    virtual FileResult Remove(std::string_view path) = 0;
};

/// The path without empty and "." names; nothing if it holds ".." or a zero byte.
std::optional<std::string> ConfinedPath(std::string_view path);

}  // namespace kerbside
