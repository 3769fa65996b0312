/*
 * Wraps the storage so that callers get a plain bool and the reason for a failure goes to the log.
 * The helpers that touch files reach the storage through Files(), which has the writable folder
 * made first, and pass results through Succeeded. The path builders only join strings, either
 * under the shipped folder or under pPath.
 */
#include "framework/resources/IOTools.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Storage.h"

namespace kerbside::IOTools {
namespace {

bool Succeeded(const FileResult& result) {
    if (!result) log::Error("file operation failed: {}", result.error);
    return static_cast<bool>(result);
}

/// The storage, with the writable resource folder made once in a run.
Storage& Files() {
    Prepare();
    return Storage::Get();
}

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}", folder, name);
}

// No slash is added: "/a.txt" gives "/ResEx/android/a.txt", but "a.txt" would give
// "/ResEx/androida.txt", which lies outside the folder.
std::string InUpdateDir(std::string_view name) {
    return fmt::format("{}{}", pPath, name);
}

bool RequireFolder(std::string_view dir) {
    const bool exists = Files().IsFolder(dir);
    if (!exists) log::Error("Error, dir不存在：{}", dir);
    return exists;
}

bool CopyNewFile(const std::string& from, const std::string& to) {
    // An existing target is a failure, not something to overwrite, and it is checked before the
    // source is read.
    if (Files().IsFile(to)) return Succeeded({to + ": the file exists"});
    const auto bytes = Files().Read(from);
    return bytes ? WriteString(to, *bytes) : Succeeded({from + ": it cannot be read"});
}

}  // namespace

void Prepare() {
    struct Prepared {
        // A save can do without the folder, and whatever does need it reports its own failure too.
        Prepared() { Succeeded(Storage::Get().MakeFolder(pPath)); }
    };
    // The constructor does the work when Global first builds the object. It goes to Storage
    // directly, since Files() would call back into Prepare.
    Global<Prepared>();
}

bool WriteString(std::string_view path, std::string_view content) {
    return Succeeded(Files().WriteAtomically(path, content));
}

std::string GetResSPath(std::string_view resName) {
    return Join(PackagedFiles::Get().Folder() + std::string(pPath), resName);
}

std::string GetResSPathAB(std::string_view resName) {
    return GetResSPath(resName);
}

std::string GetResPPath(std::string_view resName) {
    return Join(pPath, resName);
}

bool IsResInPDir(std::string_view resName) {
    return Files().IsFile(GetResPPath(resName));
}

bool WriteFileToUpdateDir(std::string_view name, std::string_view bytes) {
    // No bytes count as success, and a file already there keeps its content.
    return bytes.empty() || WriteStringToUpdateDir(name, bytes);
}

bool WriteStringToUpdateDir(std::string_view name, std::string_view text) {
    return WriteString(InUpdateDir(name), text);
}

bool DeleteFileFromUpdateDir(std::string_view name) {
    const std::string path = InUpdateDir(name);
    // A file that is not there counts as deleted, so only a failed removal gives false.
    return !Files().IsFile(path) || Succeeded(Files().Remove(path));
}

bool DeleteAllFiles(std::string_view dir, bool recursive) {
    if (!Files().IsFolder(dir)) {
        log::Warning("warning, DeleteAllFiles dir不存在：{}", dir);
        return false;
    }
    // The first removal that fails ends the walk, and the entries after it stay. A folder that is
    // passed over counts as a success, as does an empty `dir`.
    return std::ranges::all_of(Files().List(dir), [&](const Storage::Entry& entry) {
        return (entry.isFolder && !recursive) || Succeeded(Files().Remove(Join(dir, entry.name)));
    });
}

bool ExistSameNameFile(std::string_view dir, std::string_view fileName) {
    return RequireFolder(dir) && std::ranges::any_of(Files().List(dir), [&](const Storage::Entry& entry) {
               return !entry.isFolder && entry.name == fileName;
           });
}

bool MoveFiles(std::string_view originDic, std::string_view desDic, bool clearDesDicFirst) {
    if (!RequireFolder(originDic)) return false;
    // The result is ignored on purpose of order: a missing destination only gives a warning here,
    // and WriteString makes the folder later.
    if (clearDesDicFirst) DeleteAllFiles(desDic, true);
    return std::ranges::all_of(Files().List(originDic), [&](const Storage::Entry& entry) {
        return entry.isFolder || CopyNewFile(Join(originDic, entry.name), Join(desDic, entry.name));
    });
}

}  // namespace kerbside::IOTools
