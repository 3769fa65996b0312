/*
 * Feeds small tables, .kerb rows and app files to the content build and compares the rows or error
 * messages that come out. The table tests go through Compiled, which evaluates the sources and
 * fills Tables from them, while the app.json test drives a Build directly. Mistakes in the sources
 * are gathered in the build, so a test reads them afterwards, and one that expects rows first
 * asserts that there are none.
 */
#include <gmock/gmock.h>

#include "contentc/tables/Tables.h"

namespace kerbside::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The tables of a few source files, with none of the other steps run.
struct Compiled {
    Compiled(std::initializer_list<Build::Files::value_type> sources) : build(sources), tables(Evaluated(build)) {}

    static Build& Evaluated(Build& build) {
        // An empty list would run every step. A name that no step bears runs none, yet the sources
        // are still evaluated.
        build.Run({"no step"});
        return build;
    }

    // Has to stay above tables: members are initialised in order of declaration, and tables is
    // made from the evaluated build.
    Build build;
    Tables tables;
};

TEST(TableCompiler, ExpandsRangesFormulasAndQuotes) {
    // Ids 2 to 4 share one formula: pow gives 4, 8 and 16, and max lifts the 4 to 5. The comment,
    // the blank line and the carriage return must leave no trace in the rows.
    const Compiled result({
        {"tables/earnLevel.csv", "# Coins.\nt_id, coinBase\n\n1, 3\r\n2-4, =max(5, pow(2, id))\n"},
        {"tables/language.csv", "t_id, CN, EN\n7, 好, \"Yes, \"\"boss\"\"\\n\"\n8, 12, \"=1\""},
    });
    ASSERT_THAT(result.build.Errors(), ElementsAre());
    const GameDataManager& rows = result.tables.Rows();
    std::vector<int> coins;
    for (const t_earnLevelBean* row : rows.t_earnLevelContainer.list) coins.push_back(row->m_coinBase);
    EXPECT_THAT(coins, ElementsAre(3, 5, 8, 16));
    // Inside quotes, a doubled quote becomes one and a backslash with n becomes a line break.
    // Quoting also keeps "=1" from being worked out as a formula.
    EXPECT_EQ(rows.t_languageContainer.GetBean(7)->m_EN, "Yes, \"boss\"\n");
    EXPECT_EQ(rows.t_languageContainer.GetBean(8)->m_EN, "=1");
    EXPECT_EQ(rows.t_languageContainer.GetBean(8)->m_CN, "12");
}

TEST(TableCompiler, RowStatementsTakeFreeIdsAndRepeatsMerge) {
    const Compiled result({
        {"tables/decoration_part.csv", "t_id, partName\n4, urn"},
        {"town.kerb", "for name in [\"lamp\", \"bench\", \"lamp\"]\n    row \"decoration_part\" partName=name\n"},
    });
    ASSERT_THAT(result.build.Errors(), ElementsAre());
    const auto& parts = result.tables.Rows().t_decoration_partContainer;
    // Since urn holds 4, the new names go on from there and bench gets 6. The second lamp merges
    // with the first, so there are three rows and not four.
    ASSERT_EQ(parts.list.size(), 3u);
    EXPECT_EQ(parts.GetBean(6)->m_partName, "bench");
}

TEST(TableCompiler, NamesTheLineOfEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"2, 1.5", "whole number"}, {"2, =pow(10, 10)", "out of range"},
        {"2, many", "coinBase"},    {"2, 1, 1", "3 cells"},
        {"1, 6", "taken by"},       {"3-2, 1", "range of ids"},
        {"2, =level", "level"},     {"2, \"open", "never closed"},
    };
    for (const auto& [line, problem] : cases) {
        const Compiled result({{"tables/earnLevel.csv", std::string("t_id, coinBase\n1, 5\n") + line}});
        // ElementsAre admits exactly one error, so a bad line must not set off others.
        EXPECT_THAT(result.build.Errors(),
                    ElementsAre(testing::AllOf(StartsWith("tables/earnLevel.csv:3: "), HasSubstr(problem))));
    }
    EXPECT_THAT(Compiled({{"tables/idle.csv", "t_id, rewards\n1, 5"}}).build.Errors(),
                ElementsAre(HasSubstr("no column rewards")));
    EXPECT_THAT(Compiled({{"tables/idol.csv", "t_id"}}).build.Errors(), ElementsAre(HasSubstr("no table")));
}

TEST(TableCompiler, RefusesAnAppFileThatTheGameCannotRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n \"productName\": \"K\",\n \"version\": \"1\"\n}}", "app.json:4: this is not JSON"},
        {"{\n \"productName\": \"K\",\n \"version\": 1\n}", "app.json:3: \"version\" is not a text"},
        {"{\"version\": \"1\"}", "app.json:1: there is no \"productName\""},
        {"[]", "app.json:1: this is not one object"},
    };
    for (const auto& [source, error] : cases) {
        Build build(Build::Files{{"app.json", source}});
        build.Run({"CopyAppInfo"});
        EXPECT_THAT(build.Errors(), ElementsAre(StartsWith(error))) << source;
    }
    Build good(Build::Files{{"app.json", "{\"productName\": \"K\", \"version\": \"1\"}"}});
    // The message is evaluated only when Run fails, and then there is at least one error for
    // front() to return.
    EXPECT_TRUE(good.Run({"CopyAppInfo"})) << good.Errors().front();
}

TEST(TableCompiler, RefusesRowsThatWouldBreakTheGame) {
    const struct {
        std::string table, csv, problem;
    } cases[] = {
        {"city", "t_id, cityName\n1, ../escape", "2: cityName names a save file"},
        {"city", "t_id, nextCityId\n5, 6", "2: city 5 must lead to city 1"},
        {"city", "t_id, bigCityId, SpeedMaxLv\n1, 1, 2", "2: cityLevel has no prices for level 1"},
        {"building", "t_id, name\n1, mill_trigger", "2: a site's name"},
        {"garbage", "t_id, type, weight\n1, 3, 2", "2: only litter and trees"},
        {"cleaner", "t_id, power\n500, 2", "2: skins and the golden cleaner have power 1"},
        {"car", "t_id, modelPath\n1, Cars/van\n2, Cars/caravan", "2: the model's name \"van\" occurs"},
        {"slots", "t_id, type\n1, 3", "2: row 1 is given without a draw"},
        {"quest", "t_id, aim_value\n1-2, 10", "2: aims must strictly ascend"},
        {"shop", "t_id, price_dollar\n1, 0\n9, 0", "3: row 1, and no other, is free"},
        {"language", "t_id, EN, CN\n1-21, a, b", "1: the language table needs row 22"},
        {"car", "t_id, modelPath:model\n1, Cars/ghost", "2: modelPath names \"Cars/ghost\""},
        {"shop", "t_id, icon:sprite=Shop\n1, ghost", "2: icon names \"ghost\""},
    };
    for (const auto& each : cases) {
        const std::string file = "tables/" + each.table + ".csv";
        Compiled result({{file, each.csv}});
        CheckTableRules(result.tables, result.build);
        result.tables.CheckReferences(result.build);
        // So small a table may break other rules as well, so Contains looks for the expected
        // message among all that were reported.
        EXPECT_THAT(result.build.Errors(), Contains(StartsWith(file + ":" + each.problem)));
    }
}

}  // namespace
}  // namespace kerbside::content
