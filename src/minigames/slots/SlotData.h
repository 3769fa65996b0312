#pragma once

#include "data/tables/Beans.h"
#include "engine/core/Callback.h"

namespace kerbside {

/// What a row of the slot table gives: its `type` column.
enum class RewardItemType { Gold = 1, Diamond, SkinPart, ManSkin, CarSkin1, CarSkin2, None };

inline RewardItemType RewardOf(const t_slotsBean& row) {
    return static_cast<RewardItemType>(row.m_type);
}

/// One drawn result of the slot machine. In a Payload it is `Value::Of(result)`.
struct SlotData {
    const t_slotsBean* row = nullptr;
    int idx = 0;                          // Where the reels stop.
    const t_boxBean* skinInfo = nullptr;  // The piece of a SkinPart result.

    RewardItemType Type() const { return RewardOf(*row); }
};

/// Takes a result back once it has been shown. In a Payload it is `Value::Of(callback)`.
using SlotCallback = Callback<const SlotData&>;

}  // namespace kerbside
