/*
 * Runs the content compiler from the command line. Run reads all sources into memory, then
 * compiles them, prints statistics or draws a preview, depending on the first argument. Compile
 * skips the work when the stamp of the last good run still fits. Failure reaches main as false or
 * as an exception, and both give exit code 1.
 */
#include <fmt/format.h>

#include <filesystem>

#include "contentc/Build.h"
#include "contentc/Disk.h"
#include "contentc/models/Inspect.h"
#include "engine/core/Globals.h"

namespace kerbside::content {
namespace {

constexpr size_t kMostErrorsShown = 40;

Build::Files ReadSources(const std::string& folder) {
    Build::Files files;
    for (const std::string& path : ListFiles(folder))
        files[path] = ReadFile(fmt::format("{}/{}", folder, path)).value_or("");
    if (files.empty()) throw std::runtime_error("there is no content in " + folder);
    return files;
}

bool ShowErrors(const Build& build) {
    const std::vector<std::string>& errors = build.Errors();
    for (size_t i = 0; i < std::min(errors.size(), kMostErrorsShown); ++i) fmt::print(stderr, "{}\n", errors[i]);
    // The count is of all errors: 55 of them print 40 lines and then the number 55.
    if (!errors.empty()) fmt::print(stderr, "contentc: {} error(s) in the content\n", errors.size());
    return errors.empty();
}

/// Changes whenever a run could give something other than what the output folder holds.
std::string Stamp(const Build::Files& sources, const std::string& output) {
    // The compiler's own write time is mixed in, so a rebuilt contentc runs again on unchanged
    // sources.
    uint64_t hash = std::filesystem::last_write_time(KERBSIDE_BUILD_FOLDER "/contentc").time_since_epoch().count();
    for (const auto& [path, bytes] : sources)
        hash = CombineHashes(hash, CombineHashes(HashBytes(path), HashBytes(bytes)));
    for (const std::string& path : ListFiles(output)) hash = CombineHashes(hash, HashBytes(path));
    return std::to_string(hash);
}

bool Compile(const Build::Files& sources) {
    const std::string output = KERBSIDE_BUILD_FOLDER "/content", stampFile = output + ".stamp";
    if (ReadFile(stampFile) == Stamp(sources, output)) return true;
    // The old stamp goes before anything is written, so a run that stops half way or finds errors
    // cannot pass for a complete one next time.
    RemoveFile(stampFile);

    Build build(sources, output + "-cache");
    build.Run();
    for (const auto& [path, bytes] : build.Results()) WriteFile(fmt::format("{}/{}", output, path), bytes);
    if (!ShowErrors(build)) return false;
    for (const std::string& path : ListFiles(output)) {
        if (!build.Results().contains(path)) RemoveFile(fmt::format("{}/{}", output, path));
    }
    build.TrimCache();
    // Worked out afresh, because the list of output files is part of the stamp and may have
    // changed since the test above.
    WriteFile(stampFile, Stamp(sources, output));
    return true;
}

bool Run(const std::vector<std::string>& arguments) {
    const Build::Files sources = ReadSources(KERBSIDE_CONTENT_FOLDER);
    if (arguments.empty()) return Compile(sources);
    const auto rest = std::span(arguments).subspan(1);
    if (arguments[0] == "--stats") return ShowErrors(PrintStats(sources, rest));
    // With --preview alone, back() is the flag itself, which does not end in .png, so the usage
    // text follows.
    if (arguments[0] == "--preview" && arguments.back().ends_with(".png"))
        return ShowErrors(WritePreview(sources, rest));
    throw std::runtime_error(
        "usage: contentc [--stats [PREFIX...] | --preview THING... FILE.png]; see docs/content.md");
}

}  // namespace
}  // namespace kerbside::content

int main(int argc, char** argv) {
    bool succeeded = false;
    try {
        succeeded = kerbside::content::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "contentc: {}\n", error.what());
    }
    kerbside::ResetGlobals();
    return succeeded ? 0 : 1;
}
