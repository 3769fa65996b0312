#pragma once

#include "data/tables/Columns.h"

// The rows of the 23 tables. A table's id and the order of its columns are the packed file's format. Rows stay for the
// whole run, so a pointer to one may be kept. Columns marked "spare" are stored but steer nothing.

namespace kerbside::Data::Beans {

// clang-format off

// Cities and progress.

KERBSIDE_ROW(city, 1315128441,
    (int, t_id),
    (String, modelPath),
    (int, defaultCarId),
    (String, cityName),          // Names the city's save file.
    (int, nextCityId),           // A smaller id marks the world's last city.
    (int, showName),             // Spare.
    (String, cityIcon),          // Spare.
    (int, finishReward),         // Diamonds.
    (int, blotCount),
    (int, garbageCount),
    (String, garbageDIYArea),    // Spare.
    (int, garbageDIYAreaCount),  // Repair sites that must have been started before the sites can count as cleared.
    (int, garbageDealType),      // Spare.
    (int, EarnMaxLv),
    (int, SpeedMaxLv),
    (int, CleanerMaxLv),
    (int, WayStartIndex),        // The child of "pathRoot" where the road starts.
    (String, BgColor),           // Spare.
    (int, IsNight),
    (int, bigCityId),            // The world.
    (int, DecorationNumber),     // Decorations that must be set to finish the city.
    (int, EarningTime),          // Seconds until the map pays EarningCount diamonds.
    (int, EarningCount));

/// The coins that raise each of a world's three levels from `level` to the next.
KERBSIDE_ROW(cityLevel, 345099019,
    (int, t_id),
    (int, cityId),  // The world.
    (int, level),
    (int, earn),
    (int, speed),
    (int, cleaner));

/// By earning level.
KERBSIDE_ROW(earnLevel, 536650092,
    (int, t_id),
    (int, coinBase));  // Coins for each unit of a piece's weight, before multipliers.

/// By speed level.
KERBSIDE_ROW(speed, 111436366,
    (int, t_id),
    (float, carSpeed),
    (float, cleanerSpeed),
    (float, cleanSpeedAdd));  // Work-speed factor; 0 counts as 1.

/// By the sum of the world's three levels, less 2.
KERBSIDE_ROW(levelup, 761893002,
    (int, t_id),
    (int, levelcount),  // Spare.
    (int, bonus));      // The unit in which rewards pay coins.

/// By the sum of the world's three levels, less 2.
KERBSIDE_ROW(idle, 1593885121,
    (int, t_id),
    (int, reward),     // Coins for each minute away.
    (int, levelSum));  // Spare.

/// By player level.
KERBSIDE_ROW(roleLevel, 673817656,
    (int, t_id),
    (int, time));  // Seconds that it takes to reach the level.

// Buildings and decorations.

KERBSIDE_ROW(building, 169528489,
    (int, t_id),
    (String, name),
    (int, price),         // Diamonds.
    (int, bufferType),    // A BuildingBonus, and the id of its buildingBuffer row.
    (int, garbageCount),  // Spare.
    (int, belongCityId),
    (float, addSpeed));   // Work-speed factor at this site; 0 counts as 1.

/// By BuildingBonus.
KERBSIDE_ROW(buildingBuffer, 240276262,
    (int, t_id),
    (float, value),
    (String, iconName),
    (String, des),  // Spare.
    (String, AtlasName));

KERBSIDE_ROW(decoration, 2031785686,
    (int, t_id),
    (String, belongAreaName),
    (String, decorationName),  // Spare, like the rest.
    (String, iconName),
    (int, unlockType));

/// A variant of a decoration.
KERBSIDE_ROW(decoration_part, 694573949,
    (int, t_id),
    (String, iconName),
    (String, partName),
    (int, priceType),    // 0 free, 1 diamonds, 2 an advert.
    (int, price),
    (int, bufferType));  // Spare.

// Cleaners, trucks and garbage.

/// Ids below 50 are the normal cleaner's skins; 200 is the temporary, 300 the power, 400 the magic and 500 the golden one.
KERBSIDE_ROW(cleaner, 2138643952,
    (int, t_id),
    (String, modelPath),
    (String, des),              // Spare.
    (String, icon),             // The sprite in the skin list, and the skin's key in the account.
    (int, weight),              // In the draw of the jackpot skin.
    (int, slotsIcon),           // The name of its sprite in the slot machine.
    (int, fragments),           // Pieces that unlock it.
    (float, baseMultySpeed),
    (float, clickMultySpeed),   // Speed factor after a tap, for speedTime seconds.
    (float, speedTime),
    (float, maxSpeed),          // Times baseMultySpeed.
    (int, power),
    (float, aniBaseSpeed),      // The speed at which the walk plays at its own rate.
    (float, suckGarbageSpeed),  // How fast the magic cleaner pulls a piece in.
    (int, rarity),              // Spare.
    (String, background),
    (float, coinExtraGot),      // Coin factor.
    (float, timeMaxWork),       // Seconds of work between rests.
    (float, timeMinWork),
    (float, timeRest),
    (float, speedTimeRest));    // Seconds of speed-up after being woken.

KERBSIDE_ROW(car, 923199601,
    (int, t_id),
    (String, modelPath),
    (String, icon),            // The sprite in the skin list, and the skin's key in the account.
    (int, fragments),
    (float, baseMultySpeed),
    (float, maxSpeed),
    (float, carDashSpeed),
    (float, clickMultySpeed),  // Spare.
    (int, rarity),             // Spare.
    (String, background));

KERBSIDE_ROW(garbage, 1959649713,
    (int, t_id),
    (String, name),
    (int, weight),                // The power that it needs, and a factor of its worth.
    (int, type),                  // 0 litter, 1 tree to cut, 2 plant, 3 blot, 4 sundry, 5 heavy piece.
    (float, time_clean),          // Seconds of work, or of the move into place.
    (float, priority),            // Lower goes first.
    (int, anim),                  // 1: a plant plays its growth.
    (float, time_clean_add_max),  // Cap of the work-speed factor; 0 counts as 1.
    (int, clean_anim),            // How cleaners work on a blot or a tree, 0 to 3.
    (float, speed_rate));         // Speed factor while it is carried; 0 counts as 1.

// Boosts, rewards, mini-games and the shop.

/// Ids: 0 magic cleaner, 1 temporary cleaners, 2 power cleaner, 3 speed, 4 and 5 double coins, 6 no rest, 7 golden cleaner.
KERBSIDE_ROW(adBuffer, 2053149087,
    (int, t_id),
    (float, time),
    (String, iconName),
    (String, des),      // Spare.
    (String, AtlasName),
    (int, unlockType),  // 0 at once; after unlockValue 1 rests, 2 cleaner levels, 3 seconds.
    (int, unlockValue));

/// Advert placements. All spare.
KERBSIDE_ROW(ad, 1902935773,
    (int, t_id),
    (String, androidId),
    (String, iosId),
    (int, adType),
    (String, openKey),
    (String, probabilityKey));

/// A skin piece that the slot machine can give.
KERBSIDE_ROW(box, 280438265,
    (int, t_id),
    (String, des),     // Spare.
    (int, skin_type),  // 1 cleaner, 2 truck.
    (int, skin_id),
    (int, weight),
    (String, anim_skinname));

KERBSIDE_ROW(slots, 1930333955,
    (int, t_id),
    (String, des),    // Spare.
    (float, weight),
    (String, icon),   // "none": no picture. "0" on a truck: the truck's own icon.
    (int, type),      // 1 gold, 2 diamonds, 3 skin piece, 4 cleaner skin, 5 and 6 truck skins, 7 nothing.
    (float, value));  // Coin units, diamonds, or the truck's id.

/// By reel position, from 1.
KERBSIDE_ROW(thief, 1021862320,
    (int, t_id),
    (String, des),  // Spare.
    (float, rate),
    (int, weight));

KERBSIDE_ROW(quest, 1258479818,
    (int, t_id),
    (String, des),     // Spare.
    (int, quest_text),
    (int, type),       // 1: "$0" and "$1" in the text stand for the count and the aim.
    (int, aim_value),  // Pieces collected over all cities.
    (int, rewards));   // Diamonds.

/// By day; day 7 also takes row 8.
KERBSIDE_ROW(sign, 1718427392,
    (int, t_id),
    (String, des), // Spare.
    (String, icon),  // Spare.
    (int, type),   // 2 diamonds, 4 cleaner skin 40.
    (float, value));

KERBSIDE_ROW(shop, 1432076357,
    (int, t_id),
    (String, des),          // Spare.
    (float, price_dollar),  // 0 marks the daily free diamonds. Types 5 and 6 are priced in diamonds.
    (String, icon),
    (int, type),            // Up to 2 one-time items, 3 diamond packs, 5 coins, 6 speed-ups.
    (float, value),         // Diamonds, coin units or seconds.
    (int, languageId),
    (int, isTag),
    (int, TagLanId),
    (String, IAPID),        // Spare, like the rest.
    (String, IAPGPID),
    (int, IAPType));

/// By LanguageType.
KERBSIDE_ROW(language, 670122293,
    (int, t_id),
    (String, EN),
    (String, CN),
    (String, des));  // Spare.

// clang-format on

}  // namespace kerbside::Data::Beans

namespace kerbside {
using namespace Data::Beans;
}
