#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compiler's own files. Failures to write throw a std::runtime_error.

namespace kerbside::content {

std::optional<std::string> ReadFile(const std::string& path);
/// Makes the folders above it. A file that already holds these bytes is left alone.
void WriteFile(const std::string& path, std::string_view bytes);
void RemoveFile(const std::string& path);
/// The files below a folder, relative to it and sorted; hidden ones are left out.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace kerbside::content
