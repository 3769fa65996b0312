#pragma once

#include <string>
#include <string_view>

/// File helpers. Paths lie in the persistent folder (see Storage). Whatever fails is logged and answers false.
namespace kerbside::IOTools {

constexpr std::string_view PlatformFolderName = "android";
constexpr std::string_view abSuffix = ".aab";
constexpr std::string_view abSuffixWithoutPoint = "aab";
/// The writable resource folder. The first use of any helper, or the first Prepare, makes it.
constexpr std::string_view pPath = "/ResEx/android";

/// Makes the writable resource folder if it is missing, once in a run. A failure is logged and changes nothing else.
void Prepare();

/// Replaces the whole file, making its folder. After a failure, or a kill half way, the old file is still there.
bool WriteString(std::string_view path, std::string_view content);

/// In the read-only resource folder that ships with the game; an absolute path.
std::string GetResSPath(std::string_view resName);
std::string GetResSPathAB(std::string_view resName);
std::string GetResPPath(std::string_view resName);
bool IsResInPDir(std::string_view resName);

// These append `name` to pPath as it is, so it begins with a "/".
/// Writes nothing for no bytes.
bool WriteFileToUpdateDir(std::string_view name, std::string_view bytes);
bool WriteStringToUpdateDir(std::string_view name, std::string_view text);
bool DeleteFileFromUpdateDir(std::string_view name);

/// Deletes the files directly in `dir`, and its folders too if `recursive`.
bool DeleteAllFiles(std::string_view dir, bool recursive);
bool ExistSameNameFile(std::string_view dir, std::string_view fileName);
/// Copies the files directly in `originDic`. It stops at a file that the destination has already.
bool MoveFiles(std::string_view originDic, std::string_view desDic, bool clearDesDicFirst);

}  // namespace kerbside::IOTools
