#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contentc/Error.h"
#include "contentc/language/Statement.h"

namespace kerbside::content {

/// A picture that the compiler drew, on its way into an atlas.
struct Picture {
    std::string atlas, name;  // As written: `icon "atlas" "name"`.
    Where where;
    int width = 0, height = 0;
    std::string rgba;  // Rows from the top, four bytes a pixel, straight alpha.
};

/// One run of the content compiler: its sources, its results so far and what was wrong. Steps work through this alone.
class Build {
public:
    /// Paths and bytes.
    using Files = std::map<std::string, std::string, std::less<>>;

    /// Without a cache folder nothing is kept between runs.
    explicit Build(Files sourceFiles, std::string cacheFolder = {});

    /// Works out the statements of the .kerb files. False if anything was wrong.
    bool Evaluate();
    /// Evaluates, then runs every step, or those named.
    bool Run(const std::vector<std::string_view>& onlySteps = {});

    // Sources

    /// The paths below a folder of content/ that end in `suffix`, sorted: Sources("sprites", ".svg") gives
    /// "sprites/Common/coin.svg"... They last as long as the build, so a Where can hold them.
    std::vector<std::string_view> Sources(std::string_view folder, std::string_view suffix) const;
    /// The bytes of a source file; null if there is none.
    const std::string* Source(std::string_view path) const;
    /// The top-level statements of one kind from all .kerb files, in the order of files and lines.
    std::vector<const Statement*> Statements(std::string_view kind) const;

    // Results

    /// Adds a file to the compiled content. From now on Resources::ReadBytes finds it, so later steps can load it.
    void Write(std::string_view resourcePath, std::string bytes);
    const Files& Results() const { return results; }
    /// What `make` returned when it last ran for this key, or else what it returns now. The key must hold everything
    /// that the result depends on (the input itself will do), and a version to raise when `make` changes.
    std::string Cached(std::string_view key, const std::function<std::string()>& make);

    /// Filled at Stage::Pictures, packed at Stage::Assets.
    std::vector<Picture> pictures;

    // Errors. A step may also throw an Error, which ends it.

    void Report(const Error& error);
    void Report(Where where, std::string_view problem) { Report(Error(where, problem)); }
    /// Runs `work` and reports the Error that it throws, so that the step can go on with its next item.
    void Try(const std::function<void()>& work);
    const std::vector<std::string>& Errors() const { return errors; }

    /// Deletes the cache entries that this run has not asked for.
    void TrimCache() const;

private:
    Files sources, results;
    std::string cache;
    std::set<std::string> cacheEntriesUsed;
    std::vector<Statement> statements;
    std::shared_ptr<void> program;  // Keeps the defs that values refer to.
    std::vector<std::string> errors;
};

/// When a step runs. Within a stage, steps run in the order of their names.
enum class Stage {
    Tables,
    Pictures,  // Icons are drawn from models.
    Assets,    // Atlases, fonts, sounds, animations: what components refer to.
    Models,
    Bake,   // Resources::InstantiateInactive works: navigation meshes.
    Check,  // Rules that span several kinds of content.
};

struct Step {
    std::string_view name;
    Stage stage;
    void (*run)(Build&);
    /// The top-level statements that it consumes. A kind that no step names is an error.
    std::vector<std::string_view> kinds;
};

bool RegisterStep(Step step);

/// Adds a step to the compiler. Write it in the step's .cpp file, anywhere below tools/contentc:
///
///     void CompileSounds(Build& build) {
///         for (const Statement* sound : build.Statements("sound")) build.Try([&] { ... build.Write(path, bytes); });
///     }
///     KERBSIDE_CONTENT_STEP(CompileSounds, Stage::Assets, "sound");
#define KERBSIDE_CONTENT_STEP(function, stage, ...)                \
    [[maybe_unused]] static const bool k##function##IsRegistered = \
        kerbside::content::RegisterStep({#function, stage, function, {__VA_ARGS__}})

}  // namespace kerbside::content
