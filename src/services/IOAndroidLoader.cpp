/*
 * Loads files packaged with the application, raw or as text, and copies them to storage. GetText
 * and CopyFile both read through GetBytes, so each attempt is logged there first.
 */
#include "services/IOAndroidLoader.h"

#include "data/tables/DataInputStream.h"
#include "engine/core/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Storage.h"

namespace kerbside {

std::optional<std::string> IOAndroidLoader::GetBytes(std::string_view path) const {
    log::Info("begin call android LoadFile, path:{}", path);
    return PackagedFiles::Get().Read(path);
}

std::optional<std::string> IOAndroidLoader::GetText(std::string_view path) const {
    if (const std::optional<std::string> bytes = GetBytes(path)) return ToValidUtf8(*bytes);
    log::Error("error,LoadAndroidFileText failed, path:{}", path);
    return std::nullopt;
}

void IOAndroidLoader::CopyFile(std::string_view originPath, std::string_view destPath) const {
    const std::optional<std::string> bytes = GetBytes(originPath);
    // Leaves before the write, so a file already at destPath keeps its contents. Nothing is
    // reported here, unlike in GetText.
    if (!bytes) return;
    const FileResult result = Storage::Get().WriteAtomically(destPath, *bytes);
    if (!result) log::Error("Cannot copy to {}", result.error);
}

}  // namespace kerbside
