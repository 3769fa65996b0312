/*
 * Checks the loaded tables against rules that go beyond the form of a single cell: required rows,
 * counting ids, unique names, ranges, and references from one table to another. CheckTableRules
 * makes one Rules object and runs its checks in turn. They read typed rows and hand each broken
 * rule to the Build, with its place in the source, then go on to the next, so that one run can
 * list many mistakes. The tables themselves are not changed.
 */
#include <set>
#include <utility>

#include "contentc/tables/Tables.h"
#include "data/state/BufferData.h"
#include "data/tables/Kinds.h"
#include "framework/text/Language.h"

namespace kerbside::content {
namespace {

using namespace TableKinds;
using Data::Containers::Table;

// Cities are numbered through both worlds: 1 to 5 are in the first and 6 to 10 in the second. A
// message in CheckCities spells out the 10, so change them together.
constexpr int kWorldCount = 2, kCitiesInWorld = 5;
constexpr int kSpecialCleanerIds[] = {200, 300, 400, 500}, kGoldenCleanerId = 500;

// Holds only references, so the tables and the build must outlive it.
class Rules {
public:
    Rules(const Tables& source, Build& target) : tables(source), data(source.Rows()), build(target) {}

    void CheckCities();
    void CheckLevels();
    void CheckSites();
    void CheckGarbage();
    void CheckSkins();
    void CheckSlots();
    void CheckRewards();
    void CheckShop();
    void CheckTexts();

private:
    template <class Row>
    void Require(bool holds, const Row* row, std::string_view rule) {
        // A null row stands for the table as a whole and is looked up as id -1. The text of the
        // rule is built by the caller even when the rule holds, so its arguments must be valid in
        // both cases.
        if (!holds) build.Report(tables.WhereIs(Row::kTableName, row ? row->m_t_id : -1), rule);
    }

    /// Reports the first id of the range that has no row.
    template <class Row>
    void RequireRows(const Table<Row>& table, int first, int last) {
        // Stops at the first gap, since an empty table would otherwise give one report for each
        // id.
        for (int id = first; id <= last; ++id) {
            if (!table.GetBean(id))
                return Require<Row>(false, nullptr, fmt::format("the {} table needs row {}", table.Name(), id));
        }
    }

    /// At least one row, and ids 1, 2, 3... in file order.
    template <class Row>
    void RequireCountingIds(const std::vector<const Row*>& rows) {
        Require<Row>(!rows.empty(), nullptr, fmt::format("the {} table needs rows", Row::kTableName));
        int next = 1;
        for (const Row* row : rows) {
            // One missing id puts all the later ones off, so only the first is reported.
            if (row->m_t_id != next++) return Require(false, row, "ids must run 1, 2, 3...");
        }
    }

    // The caller owns the set and so decides which tables share their names. An empty name is
    // refused without being added.
    template <class Row>
    void RequireNewName(std::set<std::string>& taken, const Row* row, const std::string& name) {
        Require(!name.empty() && taken.insert(name).second, row,
                fmt::format("the name \"{}\" is empty or taken", name));
    }

    // For ids that point into the language table.
    template <class Row>
    void RequireText(const Row* row, int id) {
        Require(data.t_languageContainer.GetBean(id) != nullptr, row, fmt::format("there is no text {}", id));
    }

    /// The skin window shows every preview model whose name occurs in the chosen skin's path.
    template <class Row>
    void RequireDistinctModels(const std::vector<const Row*>& skins) {
        for (const Row* skin : skins) {
            // With no slash in the path, rfind gives npos, and adding 1 wraps to 0, so the whole
            // path is the name.
            const std::string name = skin->m_modelPath.substr(skin->m_modelPath.rfind('/') + 1);
            for (const Row* other : skins) {
                // The test works in one direction: "Van" occurs in "Trucks/VanBig", but not the
                // other way round. So each skin is held against all the others, and the one with
                // the shorter name gets the report.
                Require(other == skin || other->m_modelPath.find(name) == name.npos, skin,
                        fmt::format("the model's name \"{}\" occurs in \"{}\"", name, other->m_modelPath));
            }
        }
    }

    void CheckPrices(const t_cityBean& city);

    const Tables& tables;
    const GameDataManager& data;
    Build& build;
};

// An empty name passes here, and RequireNewName catches it. The letter is unsigned because isalnum
// isn't defined for negative values, and the limit of 128 keeps the locale from adding letters.
bool IsPlainFileName(const std::string& name) {
    return name != "CommonData" && std::ranges::all_of(name, [](unsigned char letter) {
               return (letter < 128 && std::isalnum(letter)) || letter == '_' || letter == '-';
           });
}

void Rules::CheckCities() {
    RequireRows(data.t_cityContainer, 1, kWorldCount * kCitiesInWorld);
    std::set<std::string> names;
    for (const t_cityBean* city : data.t_cityContainer.list) {
        const int id = city->m_t_id;
        if (id < 1 || id > kWorldCount * kCitiesInWorld) {
            Require(false, city, "the map has room for cities 1 to 10");
            // The sums below only make sense for ids in range.
            continue;
        }
        // City 5 gives world 1 and city 6 world 2. The next city is one further, but the last
        // leads back to the first of its world: 5 to 1, and 10 to 6.
        const int world = (id - 1) / kCitiesInWorld + 1;
        const int next = id % kCitiesInWorld == 0 ? id + 1 - kCitiesInWorld : id + 1;
        Require(city->m_bigCityId == world, city, fmt::format("city {} belongs to world {}", id, world));
        Require(city->m_nextCityId == next, city, fmt::format("city {} must lead to city {}", id, next));
        RequireNewName(names, city, city->m_cityName);
        Require(IsPlainFileName(city->m_cityName), city, "cityName names a save file: use letters, digits, - and _");
        Require(data.t_carContainer.GetBean(city->m_defaultCarId) != nullptr, city, "defaultCarId names no truck");
        Require(city->m_garbageCount > 0, city, "garbageCount must be above 0");
        Require(city->m_DecorationNumber > 0, city, "DecorationNumber must be above 0");
        Require(std::min({city->m_EarnMaxLv, city->m_SpeedMaxLv, city->m_CleanerMaxLv}) >= 1, city,
                "the highest levels must be 1 or more");
        CheckPrices(*city);
    }
}

// The m_cityId of a price row is compared with the city's world, so the cities of a world share
// their prices. The highest level itself needs no row: a highest level of 5 asks for 1 to 4. Only
// the first gap is reported.
void Rules::CheckPrices(const t_cityBean& city) {
    const auto& prices = data.t_cityLevelContainer.list;
    for (int level = 1; level < std::max({city.m_EarnMaxLv, city.m_SpeedMaxLv, city.m_CleanerMaxLv}); ++level) {
        const auto isForLevel = [&](const auto* row) {
            return row->m_cityId == city.m_bigCityId && row->m_level == level;
        };
        if (std::ranges::none_of(prices, isForLevel)) {
            return Require(false, &city, fmt::format("cityLevel has no prices for level {} of this world", level));
        }
    }
}

void Rules::CheckLevels() {
    // Starting at 1 asks for the first row of each table even when there are no cities.
    int earning = 1, speed = 1, cleaners = 1;
    for (const t_cityBean* city : data.t_cityContainer.list) {
        earning = std::max(earning, city->m_EarnMaxLv);
        speed = std::max(speed, city->m_SpeedMaxLv);
        cleaners = std::max(cleaners, city->m_CleanerMaxLv);
    }
    // Progress starts at 1 when all three levels are 1, hence the 2: levels of 10, 8 and 5 give
    // 21. The maxima may come from different cities, so this can be more than any one city
    // reaches. The sums saturate because the levels come straight from the table and could
    // overflow an int.
    const int highestProgress = SaturatingAdd(SaturatingAdd(earning, speed), cleaners - 2);
    RequireRows(data.t_earnLevelContainer, 1, earning);
    RequireRows(data.t_speedContainer, 1, speed);
    RequireRows(data.t_levelupContainer, 1, highestProgress);
    RequireRows(data.t_idleContainer, 1, highestProgress);
    RequireCountingIds(data.t_roleLevelContainer.list);

    for (const t_cityLevelBean* row : data.t_cityLevelContainer.list) {
        Require(std::min({row->m_earn, row->m_speed, row->m_cleaner}) > 0, row, "prices must be above 0");
    }
    for (const t_earnLevelBean* row : data.t_earnLevelContainer.list)
        Require(row->m_coinBase > 0, row, "coinBase must be above 0");
    for (const t_speedBean* row : data.t_speedContainer.list) {
        Require(row->m_carSpeed > 0 && row->m_cleanerSpeed > 0, row, "speeds must be above 0");
    }
    for (const t_roleLevelBean* row : data.t_roleLevelContainer.list)
        Require(row->m_time > 0, row, "time must be above 0");
}

void Rules::CheckSites() {
    // Two sets, so a site and a decoration part may have the same name.
    std::set<std::string> sites, parts;
    for (const t_buildingBean* building : data.t_buildingContainer.list) {
        const std::string& name = building->m_name;
        RequireNewName(sites, building, name);
        // The first test looks for either character, the second for the whole word.
        Require(name.find_first_of("&/") == name.npos && name.find("_trigger") == name.npos, building,
                "a site's name may not hold &, / or _trigger");
        Require(building->m_price > 0, building, "price must be above 0");
        // The range and the row are checked apart, because a buildingBuffer row can exist for a
        // type outside the range.
        Require(building->m_bufferType >= kBonusCoinsOnce && building->m_bufferType <= kBonusCleaners, building,
                "bufferType must be 1, 2 or 3: nothing pays the others");
        Require(data.t_buildingBufferContainer.GetBean(building->m_bufferType) != nullptr, building,
                "bufferType has no buildingBuffer row");
        Require(data.t_cityContainer.GetBean(building->m_belongCityId) != nullptr, building,
                "belongCityId names no city");
    }
    for (const t_decoration_partBean* part : data.t_decoration_partContainer.list) {
        RequireNewName(parts, part, part->m_partName);
        Require(part->m_priceType >= 0 && part->m_priceType <= 2, part, "priceType must be 0, 1 or 2");
        // Only priceType 1 is a price in diamonds. For the other two the price isn't checked.
        Require(part->m_priceType != 1 || part->m_price > 0, part, "a price in diamonds must be above 0");
    }
}

void Rules::CheckGarbage() {
    constexpr int kLitter = 0, kTree = 1, kLastType = 5;
    std::set<std::string> names;
    for (const t_garbageBean* kind : data.t_garbageContainer.list) {
        RequireNewName(names, kind, kind->m_name);
        Require(kind->m_name.find_first_of("&/") == std::string::npos, kind, "a name may not hold & or /");
        Require(kind->m_type >= kLitter && kind->m_type <= kLastType, kind, "type must be 0 to 5");
        Require(kind->m_weight >= 1, kind, "weight must be 1 or more");
        // The order of the types matters here: litter is 0 and trees are 1, so all above that must
        // weigh exactly 1.
        Require(kind->m_type <= kTree || kind->m_weight == 1, kind, "only litter and trees may weigh more than 1");
        // Litter alone may have no cleaning time.
        Require(kind->m_type == kLitter || kind->m_time_clean > 0, kind, "time_clean must be above 0");
    }
}

void Rules::CheckSkins() {
    for (const int id : kSpecialCleanerIds) RequireRows(data.t_cleanerContainer, id, id);
    // Skins and trucks share this set, so an icon's name must be unique across both tables.
    // Special cleaners are left out of it.
    std::set<std::string> icons;
    std::vector<const t_cleanerBean*> skins;
    for (const t_cleanerBean* cleaner : data.t_cleanerContainer.list) {
        const bool isSkin = cleaner->m_t_id < kFirstSpecialCleanerId;
        if (isSkin) {
            skins.push_back(cleaner);
            RequireNewName(icons, cleaner, cleaner->m_icon);
        }
        // The condition covers both tests before the question mark: skins and cleaner 500 need a
        // power of exactly 1, and the rest at least 1.
        Require(isSkin || cleaner->m_t_id == kGoldenCleanerId ? cleaner->m_power == 1 : cleaner->m_power >= 1, cleaner,
                "skins and the golden cleaner have power 1, the others at least that");
        Require(std::min({cleaner->m_baseMultySpeed, cleaner->m_maxSpeed, cleaner->m_aniBaseSpeed}) > 0, cleaner,
                "speeds must be above 0");
        Require(cleaner->m_timeMinWork > 0 && cleaner->m_timeMinWork <= cleaner->m_timeMaxWork, cleaner,
                "timeMinWork must be above 0 and at most timeMaxWork");
    }
    // Done before the last skin is taken off the list, so that its model is compared too.
    RequireDistinctModels(skins);
    const t_cleanerBean* lastSkin = skins.empty() ? nullptr : skins.back();
    Require(lastSkin && lastSkin->m_t_id == kSignInCleanerId, lastSkin, "the last skin must be 40");
    // The sign-in skin has a fixed id, which may leave a gap after the others. Without it the rest
    // must count 1, 2, 3... and there must be at least one.
    if (lastSkin) skins.pop_back();
    RequireCountingIds(skins);

    RequireCountingIds(data.t_carContainer.list);
    RequireDistinctModels(data.t_carContainer.list);
    for (const t_carBean* truck : data.t_carContainer.list) {
        RequireNewName(icons, truck, truck->m_icon);
        Require(std::min({truck->m_baseMultySpeed, truck->m_maxSpeed, truck->m_carDashSpeed}) > 0, truck,
                "speeds must be above 0");
    }
}

void Rules::CheckSlots() {
    constexpr int kBlankRow = 7;
    // Together these two ask for rows 1 to 7 in file order. The test in the loop then refuses an
    // eighth, as it is neither below 7 nor equal to it.
    RequireRows(data.t_slotsContainer, 1, kBlankRow);
    RequireCountingIds(data.t_slotsContainer.list);
    for (const t_slotsBean* row : data.t_slotsContainer.list) {
        // Relies on the order of the slot types: the prizes run from kSlotGold to just before
        // kSlotBlank.
        const bool isPrize = row->m_type >= kSlotGold && row->m_type < kSlotBlank;
        Require(row->m_t_id < kBlankRow ? isPrize : row->m_t_id == kBlankRow && row->m_type == kSlotBlank, row,
                "the reel is six prizes and then the blank");
        Require(row->m_t_id != 1 || row->m_type != kSlotPiece, row,
                "row 1 is given without a draw, so it cannot be a piece");
        const bool isTruck = row->m_type == kSlotTruck1 || row->m_type == kSlotTruck2;
        Require(!isTruck || data.t_carContainer.GetBean(ToInt(row->m_value)), row, "value names no truck");
    }
    for (const t_boxBean* piece : data.t_boxContainer.list) {
        const int id = piece->m_skin_id;
        const bool isCleaner = id < kFirstSpecialCleanerId && data.t_cleanerContainer.GetBean(id);
        const bool isTruck = data.t_carContainer.GetBean(id);
        // Reads as a choice: a cleaner skin needs a cleaner below the special ids, and anything
        // else must be a truck skin with an existing truck. An unknown skin_type fails.
        Require(piece->m_skin_type == kCleanerSkin ? isCleaner : piece->m_skin_type == kTruckSkin && isTruck, piece,
                "skin_type and skin_id name no skin");
    }
}

void Rules::CheckRewards() {
    RequireRows(data.t_adBufferContainer, 0, 7);
    for (const t_adBufferBean* boost : data.t_adBufferContainer.list) {
        const bool doublesCoins = boost->m_t_id == 4 || boost->m_t_id == 5;
        // Comparing the two conditions checks the rule both ways: a long name in row 4 fails, and
        // so does a short one in row 3.
        Require(doublesCoins == (boost->m_iconName.size() <= 3), boost,
                "iconName has at most 3 characters in rows 4 and 5, and more in the others");
    }

    RequireRows(data.t_signContainer, 1, 8);
    for (const t_signBean* day : data.t_signContainer.list) {
        Require(day->m_type == kSignDiamonds || (day->m_type == kSignSkin && day->m_t_id <= 6), day,
                "a day gives diamonds (2) or, up to day 6, the skin (4)");
    }
    // With the rule above, this puts the one skin somewhere in the days up to 6.
    Require<t_signBean>(std::ranges::count(data.t_signContainer.list, kSignSkin, &t_signBean::m_type) == 1, nullptr,
                        "exactly one day gives the skin");

    RequireCountingIds(data.t_thiefContainer.list);
    for (const t_thiefBean* cell : data.t_thiefContainer.list) {
        Require(cell->m_rate > 0 && cell->m_weight > 0, cell, "rate and weight must be above 0");
    }

    RequireCountingIds(data.t_questContainer.list);
    int lastAim = 0;
    for (const t_questBean* quest : data.t_questContainer.list) {
        // The last aim is replaced even when the rule fails, so each aim is held against the one
        // just before it: 10, 5, 7 reports only the 5. The first must be above 0.
        Require(quest->m_aim_value > std::exchange(lastAim, quest->m_aim_value), quest, "aims must strictly ascend");
        RequireText(quest, quest->m_quest_text);
    }
}

void Rules::CheckShop() {
    constexpr int kFirstCoinPack = 9, kFirstSpeedUp = 12, kLastSpeedUp = 14;
    // Row 1 and rows 9 to 14 must exist. Others may be there, and are checked in the loop if they
    // are.
    RequireRows(data.t_shopContainer, 1, 1);
    RequireRows(data.t_shopContainer, kFirstCoinPack, kLastSpeedUp);
    for (const t_shopBean* item : data.t_shopContainer.list) {
        const int id = item->m_t_id;
        Require(id == 1 ? item->m_price_dollar == 0 : item->m_price_dollar > 0, item, "row 1, and no other, is free");
        if (id >= kFirstSpeedUp && id <= kLastSpeedUp) {
            // Row 12 must last 900 seconds, and rows 13 and 14 must last 1800.
            Require(item->m_type == kShopSpeedUp && item->m_value == (id == kFirstSpeedUp ? 900 : 1800), item,
                    "rows 12 to 14 are speed-ups (6) of 900, 1800 and 1800 seconds, as their titles say");
        } else if (id >= kFirstCoinPack && id < kFirstSpeedUp) {
            Require(item->m_type == kShopCoins, item, "rows 9 to 11 are coin packs (5)");
        } else {
            // Rows outside 9 to 14 get their title from the language table, so its id must exist.
            RequireText(item, item->m_languageId);
        }
        // Stands outside the branches because a row of any kind can have a tag.
        if (item->m_isTag == 1) RequireText(item, item->m_TagLanId);
    }
}

void Rules::CheckTexts() {
    // Each pair is the first and last id of a run, both included, and a run with gaps gives one
    // report.
    for (const auto& [first, last] : kLanguageIdRuns) RequireRows(data.t_languageContainer, first, last);
    for (const t_languageBean* text : data.t_languageContainer.list) {
        Require(!text->m_EN.empty() && !text->m_CN.empty(), text, "a text needs both EN and CN");
    }
}

}  // namespace

void CheckTableRules(const Tables& tables, Build& build) {
    Rules rules(tables, build);
    // The checks share no results, so their order only decides the order of the reports.
    rules.CheckCities();
    rules.CheckLevels();
    rules.CheckSites();
    rules.CheckGarbage();
    rules.CheckSkins();
    rules.CheckSlots();
    rules.CheckRewards();
    rules.CheckShop();
    rules.CheckTexts();
}

}  // namespace kerbside::content
