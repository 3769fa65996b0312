/*
 * Builds the content with a small test city in it, and checks which sites are refused and what an
 * edit does to the garbage. Town puts the files together round a second site; Errors collects the
 * messages of a build, while GarbageOf evaluates one and gathers the pieces from the city's model.
 * The last test edits the city's source text and compares the garbage area by area with that of
 * the unedited town.
 */
#include <gmock/gmock.h>

#include <map>
#include <string_view>

#include "contentc/Build.h"
#include "contentc/Disk.h"

namespace kerbside::content {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real kit, sites and garbage, with one small city of two bakeries in place of the real ones.
Build::Files Town(const std::string& secondSite) {
    Build::Files files;
    for (const std::string& path : ListFiles(KERBSIDE_CONTENT_FOLDER)) {
        const bool realCity =
            path.starts_with("cities/") && !path.starts_with("cities/kit/") && path != "cities/themes.kerb";
        // A file that cannot be read goes in empty instead of stopping the test here.
        if (!realCity) files[path] = ReadFile(std::string(KERBSIDE_CONTENT_FOLDER "/") + path).value_or("");
    }
    // The second site is pasted in as source text, so it must be a whole expression that can stand
    // in the list after the bakery.
    files["cities/01_test.kerb"] =
        "city 1 \"test\" world=1 next=1 theme=county corners=[(-18, 0), (150, 0), (150, -44), (-18, -44)],\n"
        "    sites=[repair(bakery, .3, litter=12, work=20), " +
        secondSite +
        "],\n"
        "    roadside={kinds=[\"bag\"], count=4, spacing=16}\n";
    return files;
}

std::vector<std::string> Errors(const std::string& secondSite) {
    Build build(Town(secondSite));
    build.Run({"no step"});
    return build.Errors();
}

TEST(CityKit, RefusesSitesWhoseDecorationsCannotBeChosen) {
    // The plain inn must pass first, so that an error below can be put down to the change.
    ASSERT_THAT(Errors("repair(inn, .75, litter=20, work=30)"), IsEmpty());
    const std::string slot = "decoration(\"sign\", door_planters, (0, 0, 7.9))";
    const std::pair<std::string, std::string> cases[] = {
        {"decorations=[" + slot + "]", "needs two to four decorations"},
        {"decorations=[" + slot + ", " + slot + "]", "has two decorations called sign"},
        {"decorations=[decoration(\"a\", fountains, (-3, 0, 5)), decoration(\"b\", door_planters, (0, 8, 12))]",
         "opens its chooser where the camera does not look"},
        {"litter=[], trees=[], heavy=[], blots=[]", "would never open"},
    };
    for (const auto& [change, problem] : cases) {
        // The change follows ...inn, so its fields replace the inn's own. ElementsAre with a
        // single matcher also demands that no second error comes along.
        EXPECT_THAT(Errors("repair({...inn, " + change + "}, .75, litter=0, heavy=0, blots=0, work=30)"),
                    ElementsAre(HasSubstr(problem)))
            << change;
    }
}

/// Each garbage area of the compiled city, with its pieces in the order of work: name, place and turn.
using Pieces = std::map<std::string, std::vector<std::string>>;

void AddPieces(const Statement& node, std::vector<std::string>& out) {
    for (const Statement& child : node.Children()) {
        // The kind is tested first, so the name is read from nodes only.
        const bool isPiece = child.kind == "node" && child.At<std::string>(0).find('&') != std::string::npos;
        if (isPiece) {
            const Value* at = Find(child.named, "at");
            const Value* rot = Find(child.named, "rot");
            // A missing place or turn is written as "-", so gaining or losing one shows up as a
            // difference.
            out.push_back(child.At<std::string>(0) + " at " + (at ? at->ToText() : "-") + " rot " +
                          (rot ? rot->ToText() : "-"));
        }
        // Pieces are searched too, so nested ones are found at any depth, each parent before its
        // children; the comparison relies on this steady order.
        AddPieces(child, out);
    }
}

Pieces GarbageOf(Build::Files files) {
    Build build(std::move(files));
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded and
    // the walk goes on.
    EXPECT_TRUE(build.Evaluate()) << testing::PrintToString(build.Errors());
    Pieces pieces;
    for (const Statement* model : build.Statements("model")) {
        if (model->At<std::string>(0) != "Prefabs/Cities/test") continue;
        for (const Statement& node : model->Children()) {
            if (node.kind != "node" || node.At<std::string>(0) != "GarbageRoot") continue;
            for (const Statement& area : node.Children()) {
                const Value* at = Find(area.named, "at");
                // The key holds the area's place if it has one, so an area that moves counts as
                // lost, not as changed. Areas with the same key share one list.
                std::vector<std::string>& out = pieces[area.At<std::string>(0) + (at ? " at " + at->ToText() : "")];
                AddPieces(area, out);
            }
        }
    }
    return pieces;
}

// Saves name a collected piece by its area, kind and place in the order of work, so a change elsewhere in the city
// must leave all of that alone, or a reloaded city finds collected litter lying there again.
TEST(CityKit, GarbageDependsOnItsOwnSiteAlone) {
    const Build::Files town = Town("repair(inn, .75, litter=20, work=30)");
    // Each edit starts from a fresh copy of the town, so edits do not add up. It replaces the
    // first match only, and the text must occur: replace throws on npos.
    const auto edited = [&](std::string_view from, std::string_view to) {
        Build::Files files = town;
        std::string& city = files["cities/01_test.kerb"];
        city.replace(city.find(from), from.size(), to);
        return files;
    };
    const Pieces before = GarbageOf(town);
    // Without enough areas and pieces to compare, the loops below would pass without proving
    // anything.
    ASSERT_THAT(before.size(), Gt(3u));
    ASSERT_THAT(before.at("test_inn").size(), Gt(20u));

    const struct {
        std::string_view change;
        Build::Files files;
        std::string_view changedArea;  // Empty if none may change.
        bool sitesOnly;                // Whether the roadside areas may be laid out anew.
    } cases[] = {
        {"other trees and houses", edited("theme=county", "theme={...county, trees=[@bush], house=@low_town_house}"),
         "", false},
        {"more litter at the inn", edited("litter=20", "litter=26"), "test_inn", false},
        {"more litter at the bakery", edited("litter=12", "litter=18"), "test_bakery", false},
        {"a site between them", edited("repair(inn", "repair(school, .52, litter=10, work=20), repair(inn"), "", true},
    };
    for (const auto& [change, files, changedArea, sitesOnly] : cases) {
        const Pieces after = GarbageOf(files);
        // A new site may bring areas of its own, so the count is compared only when the sites stay
        // the same.
        if (!sitesOnly) {
            EXPECT_EQ(after.size(), before.size()) << change;
        }
        for (const auto& [area, pieces] : before) {
            if (sitesOnly && area.starts_with("road")) continue;
            ASSERT_TRUE(after.contains(area)) << change << " lost " << area;
            if (area == changedArea) {
                // The edited area has to differ, which shows that the edit reached the garbage at
                // all.
                EXPECT_NE(after.at(area), pieces) << change;
            } else {
                EXPECT_EQ(after.at(area), pieces) << change << " changed " << area;
            }
        }
    }
}

}  // namespace
}  // namespace kerbside::content
