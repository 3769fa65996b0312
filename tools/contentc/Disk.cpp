/*
 * Reads, writes, removes and lists files. Reading reports failure as an empty optional, while
 * writing and removing throw. A write first reads the old file to see whether anything would
 * change, then fills a draft beside the target and renames it into place, so readers see the old
 * bytes or the new ones.
 */
#include "contentc/Disk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kerbside::content {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // An unreadable or missing file gives nullopt, which equals no bytes at all, so even an empty
    // file is created when there was none.
    if (ReadFile(path) == bytes) return;
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string draft = path + ".part";  // An interrupted build leaves no half of a file.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(draft, path);
}

void RemoveFile(const std::string& path) {
    fs::remove(path);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    // A folder that cannot be opened puts its error here and gives an empty list.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directories are walked in no promised order, so this keeps the result the same from run to
    // run.
    std::ranges::sort(files);
    return files;
}

}  // namespace kerbside::content
