#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"

namespace kerbside {

/// Reads the files that are packaged with the application.
class IOAndroidLoader final : public Singleton<IOAndroidLoader> {
public:
    std::optional<std::string> GetBytes(std::string_view path) const;
    /// Logs a file that is missing.
    std::optional<std::string> GetText(std::string_view path) const;
    /// Into the persistent folder. A missing file writes nothing.
    void CopyFile(std::string_view originPath, std::string_view destPath) const;
};

/// No platform needs anything of it yet.
class IOSBridge {};

}  // namespace kerbside
