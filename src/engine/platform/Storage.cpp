/*
 * Holds the parts of Storage that do not depend on where files lie: the in-memory default, the
 * atomic write built from the virtual operations, and the cleaning of paths.
 */
#include "engine/platform/Storage.h"

#include "engine/platform/MemoryStorage.h"

namespace kerbside {

std::unique_ptr<Storage> Storage::MakeDefault() {
    return std::make_unique<MemoryStorage>();
}

FileResult Storage::WriteAtomically(std::string_view path, std::string_view bytes) {
    if (const size_t slash = path.rfind('/'); slash != path.npos && !IsFolder(path.substr(0, slash))) {
        if (FileResult made = MakeFolder(path.substr(0, slash)); !made) return made;
    }
    // The temporary file lies in the target's own folder, which exists by now, and the target is
    // untouched until the rename.
    const std::string temporary = std::string(path) + ".tmp";
    FileResult result = Write(temporary, bytes);
    if (result) result = Rename(temporary, path);
    // The outcome of this removal is dropped so that the caller gets the error that came first.
    if (!result) (void)Remove(temporary);
    return result;
}

// "/Archive//./a.txt" becomes "Archive/a.txt", and "/" becomes "". Even "a/../b" is refused,
// although it would stay inside.
std::optional<std::string> ConfinedPath(std::string_view path) {
    if (path.find('\0') != path.npos) return std::nullopt;
    std::string confined;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no slash after it, so the step is capped at what is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") return std::nullopt;
        if (name.empty() || name == ".") continue;
        if (!confined.empty()) confined += '/';
        confined += name;
    }
    return confined;
}

}  // namespace kerbside
