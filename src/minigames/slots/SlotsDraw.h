#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/BeanManager.h"
#include "engine/core/Math.h"
#include "framework/util/RandomExt.h"
#include "minigames/slots/SlotsParts.h"

namespace kerbside::slots {

/// What the slot machine and the older slot panel have in common: the weighted draw, where the reels stop and how a
/// prize is paid. Each keeps its own queue pump and reels.

inline constexpr int kMostQueued = 100;  // A single spin beyond this many waiting is refused.

/// How a reel is sent off: after `delay` seconds, for `circles` whole turns of its pictures (the older panel's
/// columns count them; the strip turns a fixed distance).
struct ReelStart {
    float delay;
    int circles;
};
/// Left to right. A losing spin stops the reels apart, so they are sent off further apart.
inline constexpr std::array<ReelStart, 3> kWinningStarts{{{0, 3}, {0.1f, 3}, {0.3f, 4}}};
inline constexpr std::array<ReelStart, 3> kLosingStarts{{{0, 3}, {0.2f, 3}, {0.5f, 4}}};

/// The first row whose running sum of weights passes a uniform draw below the total; null if none weighs anything.
template <class Row, class Weight>
const Row* WeightedPick(const Rows<Row>& rows, Weight weightOf) {
    int sum = 0;
    for (const Row* row : rows) sum += std::max(weightOf(*row), 0);
    const int r = sum > 0 ? RandomExt::GenerateValue(0, sum) : 0;
    int running = 0;
    for (const Row* row : rows) {
        const int weight = weightOf(*row);
        if (weight <= 0) continue;
        running += weight;
        if (running > r) return row;
    }
    return nullptr;
}

/// Logs that the table has nothing to give.
std::optional<SlotData> NothingToGive();

/// Draws one of the candidates by the whole part of its weight, or the last one when none weighs anything; it stops
/// the reels where `placeOf` shows its picture. None, with a log line, when there is no candidate.
template <class Place>
std::optional<SlotData> DrawFrom(const Rows<t_slotsBean>& candidates, Place placeOf) {
    if (candidates.empty()) return NothingToGive();
    const t_slotsBean* row = WeightedPick(candidates, [](const t_slotsBean& r) { return ToInt(r.m_weight); });
    if (!row) row = candidates.back();
    return SlotData{row, placeOf(*row), nullptr};
}
/// False, with a log line, once a single spin would find more than kMostQueued waiting.
bool MayQueue(size_t queued);

/// Three different places below `places` where the reels of a losing spin stop; 0 where none is left.
std::array<int, 3> LosingStops(int places);

/// Flies the coins or diamonds of a Gold or Diamond result from `from` to the screen's counter, to be credited when
/// they land. Coins are the current coin unit times the whole part of the value. False for other kinds.
bool PayCurrency(const SlotsScreen* screen, const GameObject* from, const t_slotsBean& row);

/// Makes the truck of a truck row owned. Null, with a log line, when the table has no such truck.
const t_carBean* UnlockTruck(const t_slotsBean& row);

/// Opens the skin-won pop-up, which calls `collected` when the player collects. False if it did not open, so that
/// the caller ends the result itself.
bool ShowSkinWon(const SlotData& record, const std::string& name, SlotCallback collected);

}  // namespace kerbside::slots
