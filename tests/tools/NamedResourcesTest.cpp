/*
 * Checks that names written as text in the game's code exist in the compiled content. GameSources
 * turns the C++ files into tokens with Tokens and notes their string constants; the first test
 * walks over those tokens, picks out paths, effects, sprites and clips, and looks them up through
 * Resources and the set from ClipNames. Found gathers what is missing and counts what was looked
 * up, so that a scan which finds nothing fails as well. The second test goes from the game's
 * tables to the models they name and uses MissingParts to look for the objects inside them.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "contentc/Disk.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/AnimationSet.h"
#include "engine/core/Globals.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "framework/windows/WindowManager.h"
#include "minigames/deal/DealPieces.h"
#include "simulation/cleaner/CleanerKinds.h"

// The names that the game's code gives as text, read from the code itself, and looked up in the compiled content.
// Names that come from the tables are checked by the content compiler.

namespace kerbside {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// One piece of source text. Numbers count as words, and a mark is a single character, so "=="
// comes out as two marks.
struct Token {
    enum Kind { kWord, kText, kMark } kind;
    std::string value;
};

/// The words, string literals and marks of C++ source, without its comments and character literals.
std::vector<Token> Tokens(const std::string& code) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i) + 2;
        } else if (code.compare(i, 2, "R\"") == 0) {
            // A raw string ends at ")", its own delimiter and a quote: for R"x(ab)x" the closing
            // text is ")x" with the quote after it, and the token is "ab". This branch has to come
            // before the one for words, which would take the R as a word and leave the rest to be
            // read as an ordinary string.
            const size_t open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const size_t end = code.find(close, open);
            tokens.push_back({Token::kText, code.substr(open + 1, end - open - 1)});
            i = end + close.size();
        } else if (c == '"' || c == '\'') {
            std::string text;
            for (++i; i < code.size() && code[i] != c; ++i) {
                // Steps over the backslash and keeps the character after it, so an escaped quote
                // does not end the literal. The escape is not translated: "\n" adds the letter n.
                if (code[i] == '\\') ++i;
                text += code[i];
            }
            ++i;
            // Character literals are read to their end but not kept, so that a quote character
            // inside one does not open a string.
            if (c == '"') tokens.push_back({Token::kText, std::move(text)});
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = i;
            while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_')) ++i;
            tokens.push_back({Token::kWord, code.substr(start, i - start)});
        } else {
            tokens.push_back({Token::kMark, std::string(1, c)});
            ++i;
        }
        if (i == std::string::npos) break;
    }
    return tokens;
}

/// One file's view of the names it uses.
struct SourceFile {
    std::string path;
    std::vector<Token> tokens;
    std::map<std::string, std::string> constants;  // `kAtlas = "SpriteAtlas/Shop"`

    // Answers false beyond the last token, so callers may look ahead without checking the length.
    // It compares the text alone, whatever the kind of token.
    bool Is(size_t i, std::string_view value) const { return i < tokens.size() && tokens[i].value == value; }

    /// The arguments of the call whose "(" is at `open`, split at its own commas, and the index after its ")".
    std::pair<std::vector<std::vector<Token>>, size_t> Arguments(size_t open) const {
        // Starts with one empty argument for the tokens to go into. For `f(a, g(b, c))` the result
        // is two arguments, `a` and `g(b, c)`, because the second comma lies at depth 2 and does
        // not split.
        std::vector<std::vector<Token>> arguments(1);
        int depth = 0;
        size_t i = open;
        for (; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (token.kind == Token::kMark && (token.value == "(" || token.value == "{" || token.value == "[")) {
                // Skips the call's own opening bracket; brackets further in fall through and are
                // kept as part of their argument.
                if (depth++ == 0) continue;
            } else if (token.kind == Token::kMark && (token.value == ")" || token.value == "}" || token.value == "]")) {
                if (--depth == 0) break;
            } else if (depth == 1 && token.value == "," && token.kind == Token::kMark) {
                arguments.emplace_back();
                continue;
            }
            arguments.back().push_back(token);
        }
        // A call with empty brackets has no arguments, not one empty argument, which matters to
        // callers that test the count.
        if (arguments.size() == 1 && arguments[0].empty()) arguments.clear();
        return {arguments, i + 1};
    }

    /// The text of an argument that is one literal or one constant of this file; empty otherwise.
    std::string TextOf(const std::vector<Token>& argument) const {
        if (argument.size() != 1) return {};
        if (argument[0].kind == Token::kText) return argument[0].value;
        // Only constants of the same file are known. A variable, or a constant from another file,
        // gives an empty text, which callers take as "cannot be checked".
        const auto found = constants.find(argument[0].value);
        return found == constants.end() ? std::string() : found->second;
    }

    /// Every literal and constant that an argument can give, unless it builds a name at run time.
    std::vector<std::string> TextsIn(const std::vector<Token>& argument) const {
        std::vector<std::string> texts;
        for (const Token& token : argument) {
            // Gives up on the whole argument, including texts already collected, since a piece of
            // a joined name would be looked up as if it were the full one. By contrast, `open ?
            // "a" : "b"` gives both texts.
            if (token.value == "format" || token.value == "+") return {};
            if (token.kind == Token::kText) texts.push_back(token.value);
            // The kind is tested as well, so a literal that happens to read like the name of a
            // constant is not replaced by that constant's value.
            if (const auto found = constants.find(token.value);
                token.kind == Token::kWord && found != constants.end()) {
                texts.push_back(found->second);
            }
        }
        return texts;
    }
};

std::vector<SourceFile> GameSources() {
    std::vector<SourceFile> files;
    // The sources are expected in "src" beside the content folder, so moving either one breaks
    // this path.
    const fs::path root = fs::path(KERBSIDE_CONTENT_FOLDER).parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        // The first part of the relative path is the top folder under "src".
        if (fs::relative(path, root).begin()->string() == "engine") continue;  // It names nothing of the game.
        std::ifstream in(path);
        std::stringstream code;
        code << in.rdbuf();
        SourceFile file{fs::relative(path, root).string(), Tokens(code.str()), {}};
        // Written as i + 2 < size, because size - 2 would wrap round to a huge number for a file
        // with fewer than two tokens.
        for (size_t i = 0; i + 2 < file.tokens.size(); ++i) {
            // Takes any word, "=" and literal in a row, whatever the declaration around it. A
            // comparison such as `name == "a"` does not match, since its second "=" stands where
            // the literal should be. If a name is set twice in a file, the last text counts.
            if (file.tokens[i].kind == Token::kWord && file.Is(i + 1, "=") && file.tokens[i + 2].kind == Token::kText) {
                file.constants[file.tokens[i].value] = file.tokens[i + 2].value;
            }
        }
        files.push_back(std::move(file));
    }
    return files;
}

/// Every clip of the `animations` blocks that the content declares.
std::set<std::string> ClipNames() {
    std::set<std::string> names;
    for (const std::string& path : content::ListFiles(KERBSIDE_CONTENT_FOLDER)) {
        const std::string text = content::ReadFile(std::string(KERBSIDE_CONTENT_FOLDER "/") + path).value_or("");
        // Finds the blocks by their opening text, `animations "`, and reads the set's name up to
        // the next quote. The search goes on one character further each time, so a file may hold
        // several blocks.
        for (size_t at = text.find("animations \""); at != std::string::npos; at = text.find("animations \"", at + 1)) {
            const size_t start = at + std::string_view("animations \"").size();
            const auto set = Resources::LoadAnimations(text.substr(start, text.find('"', start) - start));
            // The text may also turn up where no set is declared, so a name that loads nothing is
            // passed over.
            if (!set) continue;
            // The names of all sets go into one pool. A clip named in the code therefore counts as
            // present if any set has it, whichever model plays it.
            for (const AnimationClip& clip : set->clips) names.insert(clip.name);
        }
    }
    return names;
}

struct Found {
    std::vector<std::string> missing;
    std::map<std::string, int> checked;  // By kind, so that a reader that stopped finding names shows.

    void Check(bool exists, std::string_view kind, std::string_view where, std::string_view name) {
        // Counts the name before looking at the result, so the totals tell how many names were
        // read, not how many were found.
        ++checked[std::string(kind)];
        if (!exists) missing.push_back(fmt::format("{}: {} \"{}\"", where, kind, name));
    }
};

// Tells a complete model path from other text with the same beginning. "Window/Shop" passes;
// "Window/" is the start of a name joined later, "Window/{}" is a pattern, and a text with a space
// is taken for a sentence.
bool IsModelPath(std::string_view text) {
    constexpr std::string_view kFolders[] = {"Prefabs/", "Scenes/", "Window/"};
    return !text.ends_with('/') && text.find_first_of(" {") == text.npos &&
           std::ranges::any_of(kFolders, [text](std::string_view folder) { return text.starts_with(folder); });
}

TEST(Content, HasEveryModelEffectSpriteAndClipThatTheCodeNames) {
    const std::vector<SourceFile> files = GameSources();
    const std::set<std::string> clips = ClipNames();
    Found found;

    // Functions that take a sprite's name and look it up in an atlas of their own: `SlotsSprite("spin")`.
    std::map<std::string, std::string> spriteHelpers;
    // The helpers of all files are gathered before any call is examined, since a file may use a
    // helper that stands in a file read later.
    for (const SourceFile& file : files) {
        for (size_t i = 0; i + 3 < file.tokens.size(); ++i) {
            // Matches the tokens `Sprite * name (`, so the function's name is at i + 2 and its
            // bracket at i + 3.
            if (!(file.Is(i, "Sprite") && file.Is(i + 1, "*") && file.Is(i + 3, "("))) continue;
            const auto [parameters, next] = file.Arguments(i + 3);
            // Wants one parameter and a body that begins with return. A mere declaration has ";"
            // where "{" is expected and is left out.
            if (parameters.size() != 1 || !file.Is(next, "{") || !file.Is(next + 1, "return")) continue;
            for (size_t j = next + 2; j < file.tokens.size() && !file.Is(j, ";"); ++j) {
                if (!file.Is(j, "LoadSpriteFromAtlas")) continue;
                const auto [arguments, end] = file.Arguments(j + 1);
                // The atlas is worked out here, in the helper's own file, because its constant is
                // not known in the files that call the helper.
                if (arguments.size() == 2) spriteHelpers[file.tokens[i + 2].value] = file.TextOf(arguments[0]);
            }
        }
    }

    for (const SourceFile& file : files) {
        // Moves on one token at a time, even after reading a call, so literals and calls nested in
        // its arguments get their own turn.
        for (size_t i = 0; i < file.tokens.size(); ++i) {
            const Token& token = file.tokens[i];
            if (token.kind == Token::kText) {
                if (IsModelPath(token.value))
                    found.Check(Resources::HasModel(token.value), "model", file.path, token.value);
                // Effects are named without their folder, so it is added before the lookup.
                if (token.value.starts_with("effect_")) {
                    found.Check(Resources::HasModel("Prefabs/Effects/" + token.value), "effect", file.path,
                                token.value);
                }
                continue;
            }
            if (token.kind != Token::kWord || !file.Is(i + 1, "(")) continue;
            const auto [arguments, end] = file.Arguments(i + 1);
            std::string atlas;
            std::vector<std::string> names;
            if ((token.value == "LoadSpriteFromAtlas" || token.value == "SpriteOf") && arguments.size() == 2) {
                atlas = file.TextOf(arguments[0]);
                // The name may be a choice between several literals, and each of them is then
                // looked up in the atlas.
                names = file.TextsIn(arguments[1]);
            } else if (spriteHelpers.contains(token.value) && arguments.size() == 1) {
                atlas = spriteHelpers[token.value];
                names = file.TextsIn(arguments[0]);
            } else if ((token.value == "Play" || token.value == "CrossFade" || token.value == "CrossFadeInSeconds" ||
                        token.value == "IsInState") &&
                       !arguments.empty()) {
                const std::string clip = file.TextOf(arguments[0]);
                // A clip held in a variable gives an empty text and is not counted.
                if (!clip.empty()) found.Check(clips.contains(clip), "clip", file.path, clip);
            }
            // Drops words that are no sprite calls, whose atlas is still empty, and calls whose
            // atlas could not be read from the code.
            if (!atlas.starts_with("SpriteAtlas/")) continue;
            for (const std::string& name : names) {
                found.Check(FindSprite(atlas, name) != nullptr, "sprite", file.path, fmt::format("{} {}", atlas, name));
            }
        }
    }

    // These paths are put together at run time, so the scan of literals cannot see them. Both the
    // first and the last kind are included.
    for (int kind = KQGarbageControl::kFirstKind; kind <= KQGarbageControl::kLastKind; ++kind) {
        const std::string path = fmt::format("{}Garbage{}", KQGarbageControl::Path, kind);
        found.Check(Resources::HasModel(path), "model", "the processing scene", path);
    }
    for (const auto& [name, info] : WindowManager::Instance().WindowInfos()) {
        // Entries without a type are passed over; for the others the model is sought under
        // "Window/" by resName, while the report gives the window's name.
        if (info.type) found.Check(Resources::HasModel("Window/" + info.resName), "window", "the window list", name);
    }

    EXPECT_THAT(found.missing, IsEmpty());
    // What the code named when this was written, give or take: fewer means the reading above has gone blind.
    EXPECT_GE(found.checked["model"], 12);
    EXPECT_GE(found.checked["effect"], 15);
    EXPECT_GE(found.checked["sprite"], 28);
    EXPECT_GE(found.checked["clip"], 40);
    EXPECT_GE(found.checked["window"], 28);
}

/// What is missing of the parts that the game looks for by name in a model; nothing is logged for most of them. A
/// part is a path from the model's root, or, after "*", from the first descendant of that name.
std::vector<std::string> MissingParts(std::string_view model, std::initializer_list<std::string_view> parts) {
    // Works on a copy of the model, which is destroyed before returning; a model that does not
    // exist ends the check with a single entry.
    GameObject* copy = Resources::InstantiateInactive(model);
    if (!copy) return {fmt::format("{}: no such model", model)};
    std::vector<std::string> missing;
    for (std::string_view part : parts) {
        const GameObject* from = copy;
        if (part.starts_with('*')) {
            part.remove_prefix(1);
            // "*Tools/broom" looks for a descendant "Tools" and then for "broom" under it.
            // "*suckTran" has no slash, so the path becomes ".", the found object itself, and the
            // check is just that it exists.
            const size_t slash = part.find('/');
            from = copy->FindDescendant(part.substr(0, slash));
            part = slash == part.npos ? "." : part.substr(slash + 1);
        }
        // A missing descendant leaves `from` null, which has to be tested before the path is
        // followed.
        if (!from || !from->Find(part)) missing.push_back(fmt::format("{}: no \"{}\"", model, part));
    }
    copy->Destroy();
    return missing;
}

TEST(Content, EveryCleanerTruckAndCityHasThePartsTheGameFindsByName) {
    ResetGlobals();
    GameDataManager& tables = GameDataManager::Instance();
    // The tables come from the compiled data. If that cannot be read, an empty text is loaded, and
    // the count at the end of the test is there to notice tables without rows.
    tables.loadAll(Resources::ReadBytes("Data/data").value_or(""));
    std::vector<std::string> missing;
    const auto add = [&missing](std::vector<std::string> more) {
        std::ranges::move(more, std::back_inserter(missing));
    };

    for (const t_cleanerBean* row : tables.t_cleanerContainer.list) {
        add(MissingParts(row->m_modelPath, {"Wiggle", "posHeadTop", "posLeftHand", "posRightHand", "posLeftShoulder",
                                            "posRightShoulder", "posProgress"}));
        // The magic cleaner is asked for "suckTran" in place of the three hand tools and the
        // speed-up effect of the others.
        if (row->m_t_id == MagicCleaner::kId) {
            add(MissingParts(row->m_modelPath, {"*suckTran"}));
        } else {
            add(MissingParts(row->m_modelPath, {"effect_speedup", "*Tools/broom", "*Tools/hammer", "*Tools/axe"}));
        }
    }
    for (const t_carBean* row : tables.t_carContainer.list) {  // Nothing reads "CarObs", so it is left out.
        add(MissingParts(row->m_modelPath, {"MoveObj",
                                            "Car",
                                            "effect_speedline",
                                            "efect_carspeed_up",
                                            "ObsTrigger",
                                            "tailCheckTrigger",
                                            "cleanerDismissTrigger",
                                            "GarbageAssigner",
                                            "GarbageActiveTrigger",
                                            "garbageDropPos",
                                            "rolePosLeft1",
                                            "rolePosLeft2",
                                            "rolePosLeft3",
                                            "rolePosRight1",
                                            "rolePosRight2",
                                            "rolePosRight3",
                                            "tempCleanerAnchorPos1",
                                            "powerCleanerAnchorPos",
                                            "goldCleanerAnchorPos",
                                            "magicCleanerAnchorPos",
                                            "birthCenter",
                                            "flyPosLeft",
                                            "flyPosRight",
                                            "cameraFollow",
                                            "cameraLook"}));
    }
    for (const t_cityBean* row : tables.t_cityContainer.list) {
        add(MissingParts(row->m_modelPath, {"pathRoot", "GarbageRoot", "CameraPosition/Start", "CameraPosition/Car",
                                            "CameraPosition/FullView"}));
    }
    EXPECT_THAT(missing, IsEmpty());
    // Loops over empty tables would find nothing missing, so a least number of cleaners and trucks
    // together is required too.
    EXPECT_GE(tables.t_cleanerContainer.list.size() + tables.t_carContainer.list.size(), 15u);
}

}  // namespace
}  // namespace kerbside
