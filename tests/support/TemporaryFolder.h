#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kerbside {

/// A fresh folder on the disk that goes when the test ends.
struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "kerbside-XXXXXX";
};

}  // namespace kerbside
