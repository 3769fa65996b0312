// The two services that work on real files: the persistent folder and the packaged content.

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Storage.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

/// An open file, closed when it goes out of scope.
class Descriptor {
public:
    // The mode 0644 matters only when the flags include O_CREAT. A failed open leaves -1 in
    // number, which callers must check before use.
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

/// Empty, which names no file, for a path that would leave the folder.
std::string Inside(const std::string& folder, std::string_view path) {
    const auto confined = ConfinedPath(path);
    return confined ? folder + "/" + *confined : "";
}

// Follows symbolic links, so a link counts as what it points to. A path that cannot be examined,
// such as the empty one from Inside, has no type.
bool HasType(const std::string& path, mode_t type) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// Gives the whole of a regular file or nothing, never a part. O_NONBLOCK keeps the open from
// waiting on a named pipe that has no writer; the check on the open descriptor then turns away
// whatever is not a regular file.
std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.number, bytes.data() + done, bytes.size() - done);
        // A count of 0 before the expected size means that the file has shrunk since fstat. An
        // interrupted read is tried again, with its -1 counted as no progress.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        done += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

FileResult Outcome(std::string_view path, std::error_code error) {
    // An empty message stands for success.
    return {error ? fmt::format("{}: {}", path, error.message()) : ""};
}

// Call it straight after the call that failed, before anything else can change errno.
FileResult SystemFailure(std::string_view path) {
    return Outcome(path, {errno, std::generic_category()});
}

class DiskStorage final : public Storage {
public:
    explicit DiskStorage(std::string folder) : root(std::move(folder)) {}

    std::string Location() const override { return root; }
    bool IsFile(std::string_view path) const override { return HasType(Inside(root, path), S_IFREG); }
    bool IsFolder(std::string_view path) const override { return HasType(Inside(root, path), S_IFDIR); }
    std::optional<std::string> Read(std::string_view path) const override { return ReadFile(Inside(root, path)); }

    std::vector<Entry> List(std::string_view folder) const override {
        std::vector<Entry> entries;
        std::error_code error;
        // A folder that is missing or refused gives the end iterator, and so an empty list. A
        // failed increment also ends the walk, keeping the entries found so far.
        for (fs::directory_iterator each(Inside(root, folder), error), end; each != end; each.increment(error)) {
            entries.push_back({each->path().filename(), each->is_directory(error)});
        }
        std::ranges::sort(entries, {}, &Entry::name);
        return entries;
    }

    FileResult MakeFolder(std::string_view path) override {
        std::error_code error;
        fs::create_directories(Inside(root, path), error);
        return Outcome(path, error);
    }

    // Replaces the file in place: O_TRUNC empties it before the first byte is written, so a
    // failure midway leaves a shortened file. The root is created when needed, but other parent
    // folders must exist already. Success is reported only after fsync.
    FileResult Write(std::string_view path, std::string_view bytes) override {
        if (FileResult made = MakeFolder(""); !made) return made;
        const Descriptor file(Inside(root, path), O_WRONLY | O_CREAT | O_TRUNC);
        if (file.number < 0) return SystemFailure(path);
        while (!bytes.empty()) {
            const ssize_t count = write(file.number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return SystemFailure(path);
            // write may take fewer bytes than offered, so the loop goes on with the rest. If 10
            // bytes are offered and 4 taken, the next call offers 6.
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return fsync(file.number) == 0 ? FileResult{} : SystemFailure(path);
    }

    FileResult Rename(std::string_view from, std::string_view to) override {
        const fs::path target = Inside(root, to);
        // This replaces an existing target file in one step, so a reader finds either the old file
        // or the new one.
        if (rename(Inside(root, from).c_str(), target.c_str()) != 0) return SystemFailure(to);
        // The new name survives a power cut once its folder is on the disk. Not every file system can do this.
        const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
        // The result is ignored because the rename itself has already succeeded.
        if (folder.number >= 0) fsync(folder.number);
        return {};
    }

    FileResult Remove(std::string_view path) override {
        // The error is set beforehand and stands unless remove_all runs and overwrites it. A path
        // that is refused and one that means the root itself both end up empty here, so the root
        // can never be removed. Removing something that does not exist succeeds.
        std::error_code error = std::make_error_code(std::errc::invalid_argument);
        if (!ConfinedPath(path).value_or("").empty()) fs::remove_all(Inside(root, path), error);
        return Outcome(path, error);
    }

private:
    std::string root;
};

}  // namespace

std::unique_ptr<Storage> Storage::OnDisk(std::string folder) {
    return std::make_unique<DiskStorage>(std::move(folder));
}

PackagedFiles::PackagedFiles() {
    std::error_code ignored;
    // The content folder sits beside the executable, whatever the working directory is. If the
    // link cannot be read, this becomes the relative path "content".
    folder = fs::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

bool PackagedFiles::Exists(std::string_view path) const {
    const auto overridden = overrides.find(path);
    // An override decides alone, even when it holds no bytes: then the file counts as missing
    // although it is on the disk.
    return overridden != overrides.end() ? overridden->second.has_value() : HasType(Inside(folder, path), S_IFREG);
}

size_t PackagedFiles::Size(std::string_view path) const {
    if (overrides.contains(path)) return Read(path).value_or("").size();
    std::error_code error;
    const size_t size = fs::file_size(Inside(folder, path), error);
    // A missing file has size 0, just like an empty one; Exists tells them apart.
    return error ? 0 : size;
}

std::optional<std::string> PackagedFiles::Read(std::string_view path) const {
    const auto overridden = overrides.find(path);
    return overridden != overrides.end() ? overridden->second : ReadFile(Inside(folder, path));
}

std::vector<std::string> PackagedFiles::List(std::string_view below) const {
    // The set sorts the paths and merges a file that is both on the disk and overridden.
    std::set<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator each(Inside(folder, below), error), end; each != end; each.increment(error)) {
        // Cuts off the folder and its slash, so that the paths have the same form as the keys of
        // the overrides.
        paths.insert(each->path().string().substr(folder.size() + 1));
    }
    const std::string prefix = ConfinedPath(below).value_or("");
    for (const auto& [path, bytes] : overrides) {
        // The added slash keeps "art" from matching "artist/a.png".
        if (prefix.empty() || path.starts_with(prefix + "/")) paths.insert(path);
    }
    // Drops the folders that the walk collected and the files hidden by an override without bytes.
    std::erase_if(paths, [this](const std::string& path) { return !Exists(path); });
    return {paths.begin(), paths.end()};
}

void PackagedFiles::Override(std::string path, std::optional<std::string> bytes) {
    overrides[std::move(path)] = std::move(bytes);
}

}  // namespace kerbside
