/*
 * Keeps files and folders in two collections keyed by the path that ConfinedPath returns, with ""
 * as the root. Each changing operation first calls NextOperationFails, which counts it and decides
 * whether it is to fail; reading and listing are not counted. An operation with a bad path
 * therefore uses up a count too. Files need an existing parent folder, which MakeFolder provides.
 */
#include "engine/platform/MemoryStorage.h"

#include <algorithm>

namespace kerbside {
namespace {

// "a/b/c" gives "a/b", and "a" gives the root, "".
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

FileResult NoSpace(std::string_view path) {
    return {std::string(path) + ": No space left on device"};
}

FileResult BadPath(std::string_view path) {
    return {std::string(path) + ": No such file or directory"};
}

}  // namespace

bool MemoryStorage::IsFile(std::string_view path) const {
    const auto key = ConfinedPath(path);
    return key && files.contains(*key);
}

bool MemoryStorage::IsFolder(std::string_view path) const {
    const auto key = ConfinedPath(path);
    return key && folders.contains(*key);
}

bool MemoryStorage::CanHoldFile(const std::optional<std::string>& path) const {
    return path && !folders.contains(*path) && folders.contains(ParentOf(*path));
}

std::optional<std::string> MemoryStorage::Read(std::string_view path) const {
    if (!IsFile(path)) return std::nullopt;
    return files.at(*ConfinedPath(path));
}

std::vector<Storage::Entry> MemoryStorage::List(std::string_view folder) const {
    const auto key = ConfinedPath(folder);
    std::vector<Entry> entries;
    const auto add = [&](const std::string& path, bool isFolder) {
        // The root is its own parent by ParentOf, so without the first test it would be listed
        // inside itself. A refused folder has no key, equals no parent and lists nothing.
        if (!path.empty() && ParentOf(path) == key) entries.push_back({path.substr(path.rfind('/') + 1), isFolder});
    };
    for (const auto& file : files) add(file.first, false);
    for (const std::string& path : folders) add(path, true);
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

FileResult MemoryStorage::MakeFolder(std::string_view path) {
    if (NextOperationFails()) return NoSpace(path);
    const auto key = ConfinedPath(path);
    if (!key) return BadPath(path);
    std::set<std::string> missing;
    // Climbs to the nearest existing folder, at the latest the root, which Remove never erases.
    // For "a/b" in an empty storage it collects "a/b" and "a". Nothing is added until the climb
    // succeeds, so a file in the way leaves no half-made chain.
    for (std::string folder = *key; !folders.contains(folder); folder = ParentOf(folder)) {
        if (files.contains(folder)) return BadPath(path);
        missing.insert(folder);
    }
    folders.merge(missing);
    return {};
}

FileResult MemoryStorage::Write(std::string_view path, std::string_view bytes) {
    const bool fails = NextOperationFails();
    const auto key = ConfinedPath(path);
    if (!CanHoldFile(key)) return BadPath(path);
    // A failing write still replaces the old content: of 5 bytes, the first 2 remain.
    files[*key] = fails ? bytes.substr(0, bytes.size() / 2) : bytes;
    return fails ? NoSpace(path) : FileResult{};
}

FileResult MemoryStorage::Rename(std::string_view from, std::string_view to) {
    if (NextOperationFails()) return NoSpace(to);
    const auto target = ConfinedPath(to);
    if (!IsFile(from)) return BadPath(from);
    if (!CanHoldFile(target)) return BadPath(to);
    // The source is taken out before the target is stored, so renaming a file to itself keeps it.
    std::string bytes = std::move(files.extract(*ConfinedPath(from)).mapped());
    files[*target] = std::move(bytes);
    return {};
}

FileResult MemoryStorage::Remove(std::string_view path) {
    if (NextOperationFails()) return NoSpace(path);
    const auto key = ConfinedPath(path);
    if (!key || key->empty()) return BadPath(path);
    // The slash limits this to what lies below: removing "a" takes "a/b" but leaves "ab". A path
    // that matches nothing still succeeds.
    const auto goes = [&](const std::string& other) { return other == *key || other.starts_with(*key + "/"); };
    std::erase_if(files, [&](const auto& file) { return goes(file.first); });
    std::erase_if(folders, goes);
    return {};
}

}  // namespace kerbside
