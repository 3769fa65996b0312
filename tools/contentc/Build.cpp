/*
 * Turns source files held in memory into results and a list of errors, going on after a mistake
 * where it can. Evaluate loads the .kerb files into a Program and keeps the statements it yields,
 * then Run calls the registered steps by stage and name. Steps hand their output to Write, which
 * also shows it to later steps through the global PackagedFiles. The kinds that steps register
 * decide which statements may stand at the top level.
 */
#include "contentc/Build.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "contentc/Disk.h"
#include "contentc/language/Functions.h"
#include "contentc/language/Program.h"
#include "contentc/models/Primitives.h"
#include "contentc/tables/Csv.h"
#include "engine/platform/PackagedFiles.h"

namespace kerbside::content {
namespace {

// Reserved words that are not meant for the top level: Evaluate reports them there unless a step
// names them among its kinds.
constexpr std::string_view kInnerStatements[] = {"node", "group", "edit", "remove", "use",  "clip",
                                                 "move", "turn",  "grow", "show",   "event"};

std::vector<Step>& Steps() {
    // Steps register from other source files during static initialisation, in no fixed order
    // between files. A local static exists from the first call, whoever makes it.
    static std::vector<Step> steps;
    return steps;
}

bool IsTopLevelKind(std::string_view kind) {
    return std::ranges::any_of(Steps(), [&](const Step& step) { return std::ranges::count(step.kinds, kind) > 0; });
}

bool IsReserved(std::string_view word) {
    return IsTopLevelKind(word) || IsPrimitive(word) || std::ranges::count(kInnerStatements, word) > 0;
}

/// The line of the text on which `offset` lies.
int LineAt(std::string_view text, size_t offset) {
    // An offset past the end, npos included, gives the last line. For "a\nb", offset 2 gives 1 + 1
    // = 2.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

/// app.json is one flat object of texts, and the game cannot start without its name and version.
void CopyAppInfo(Build& build) {
    constexpr std::string_view kFile = "app.json";
    constexpr std::string_view kNeeded[] = {"productName", "version"};
    const std::string* text = build.Source(kFile);
    if (!text) Fail({kFile}, "the game needs this file, with {} and {}", kNeeded[0], kNeeded[1]);
    // The ordered variant keeps the keys as the file has them, so the first faulty one in the file
    // is the one reported.
    nlohmann::ordered_json info;
    try {
        info = nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view reason = error.what();
        // The parser counts bytes from one and LineAt from zero. Only the text after the last ": "
        // is kept, as the line is already given in our own form.
        Fail({kFile, LineAt(*text, error.byte - 1)}, "this is not JSON: {}", reason.substr(reason.rfind(": ") + 2));
    }
    if (!info.is_object()) Fail({kFile}, "this is not one object of texts");
    const auto lineOf = [&](std::string_view key) { return LineAt(*text, text->find(fmt::format("\"{}\"", key))); };
    for (const auto& [key, value] : info.items()) {
        if (!value.is_string()) Fail({kFile, lineOf(key)}, "\"{}\" is not a text", key);
    }
    for (const std::string_view key : kNeeded) {
        if (!info.contains(key)) Fail({kFile}, "there is no \"{}\"", key);
    }
    build.Write(kFile, *text);
}

KERBSIDE_CONTENT_STEP(CopyAppInfo, Stage::Tables);

}  // namespace

bool RegisterStep(Step step) {
    const auto order = [](const Step& each) { return std::pair(each.stage, each.name); };
    // Inserting at the sorted place makes the order of steps independent of the order of
    // registration.
    const auto place = std::ranges::upper_bound(Steps(), order(step), {}, order);
    Steps().insert(place, std::move(step));
    return true;
}

Build::Build(Files sourceFiles, std::string cacheFolder)
    : sources(std::move(sourceFiles)), cache(std::move(cacheFolder)) {}

bool Build::Evaluate() {
    const auto readTable = [this](const std::string& name, Where where) {
        const auto source = sources.find("tables/" + name + ".csv");
        if (source == sources.end()) Fail(where, "there is no tables/{}.csv", name);
        List rows;
        for (Csv::Row& row : ReadCsv(source->first, source->second).rows) rows.emplace_back(std::move(row.cells));
        return Value(std::move(rows));
    };
    const auto files =
        std::make_shared<Program>(Program::Host{readTable, IsReserved, [this](const Error& error) { Report(error); }});
    program = files;
    // Each file has its own Try, so one faulty file does not hide the mistakes in the next.
    // Nothing is run unless all of them loaded.
    for (const std::string_view path : Sources("", ".kerb")) Try([&] { files->AddFile(path, *Source(path)); });
    if (errors.empty()) statements = files->Run();
    for (const Statement& statement : statements) {
        if (IsTopLevelKind(statement.kind)) continue;
        Report(statement.where, fmt::format("\"{}\" means nothing at the top level of a file", statement.kind));
    }
    return errors.empty();
}

bool Build::Run(const std::vector<std::string_view>& onlySteps) {
    if (!Evaluate()) return false;
    // Steps see what this run has written, never what an earlier one left behind.
    SetGlobal(std::make_unique<PackagedFiles>("/nonexistent"));

    for (const Step& step : Steps()) {
        // A step that throws does not stop the later ones. A name that matches no step is passed
        // over silently.
        if (onlySteps.empty() || std::ranges::count(onlySteps, step.name) > 0) Try([&] { step.run(*this); });
    }
    return errors.empty();
}

std::vector<std::string_view> Build::Sources(std::string_view folder, std::string_view suffix) const {
    // The slash keeps "sprites" from also matching a folder such as "sprites2".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string_view> paths;
    for (const auto& [path, bytes] : sources) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) paths.push_back(path);
    }
    return paths;
}

const std::string* Build::Source(std::string_view path) const {
    const auto found = sources.find(path);
    return found == sources.end() ? nullptr : &found->second;
}

// The pointers lead into the statements member, so evaluating again invalidates them.
std::vector<const Statement*> Build::Statements(std::string_view kind) const {
    std::vector<const Statement*> found;
    for (const Statement& statement : statements) {
        if (statement.kind == kind) found.push_back(&statement);
    }
    return found;
}

void Build::Write(std::string_view resourcePath, std::string bytes) {
    // With a slash at both ends, one search finds empty parts and parts that begin with a dot: ""
    // becomes "//", and "a/../b" becomes "/a/../b/".
    const std::string path(resourcePath), closed = "/" + path + "/";
    if (closed.find("//") != closed.npos || closed.find("/.") != closed.npos) {
        Fail({resourcePath}, "this cannot be a resource's path");
    }
    // Has to come before the move below, which empties bytes.
    PackagedFiles::Get().Override(path, bytes);
    results[path] = std::move(bytes);
}

std::string Build::Cached(std::string_view key, const std::function<std::string()>& make) {
    if (cache.empty()) return make();
    const std::string entry = fmt::format("{:016x}", HashBytes(key));
    cacheEntriesUsed.insert(entry);
    if (std::optional<std::string> kept = ReadFile(cache + "/" + entry)) return std::move(*kept);
    const size_t errorsBefore = errors.size();
    std::string made = make();
    // A kept entry skips make and with it the errors it reports, so a result that came with new
    // errors is not stored and the next run reports them again.
    if (errors.size() == errorsBefore) WriteFile(cache + "/" + entry, made);
    return made;
}

// Call this after Run: before it no entry counts as used, and all would be deleted.
void Build::TrimCache() const {
    for (const std::string& entry : ListFiles(cache)) {
        if (!cacheEntriesUsed.contains(entry)) RemoveFile(cache + "/" + entry);
    }
}

void Build::Report(const Error& error) {
    // A faulty line of a def is told once, however many models use it.
    const auto firstLine = [](std::string_view text) { return text.substr(0, text.find('\n')); };
    // Only first lines are compared, but the whole text is stored, so the further lines of the
    // first report are the ones that stay.
    if (std::ranges::count(errors, firstLine(error.what()), firstLine) == 0) errors.emplace_back(error.what());
}

// Catches Error alone; other exceptions pass through. What the work wrote before it threw stays in
// the results.
void Build::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        Report(error);
    }
}

}  // namespace kerbside::content
