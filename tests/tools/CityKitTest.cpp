#include <gmock/gmock.h>

#include "contentc/Build.h"
#include "contentc/Disk.h"

namespace kerbside::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real kit, sites and garbage, with one small city of two bakeries in place of the real ones.
Build::Files Town(const std::string& secondSite) {
    Build::Files files;
    for (const std::string& path : ListFiles(KERBSIDE_CONTENT_FOLDER)) {
        const bool realCity =
            path.starts_with("cities/") && !path.starts_with("cities/kit/") && path != "cities/themes.kerb";
        if (!realCity) files[path] = ReadFile(std::string(KERBSIDE_CONTENT_FOLDER "/") + path).value_or("");
    }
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
        EXPECT_THAT(Errors("repair({...inn, " + change + "}, .75, litter=0, heavy=0, blots=0, work=30)"),
                    ElementsAre(HasSubstr(problem)))
            << change;
    }
}

}  // namespace
}  // namespace kerbside::content
