#pragma once

namespace kerbside {

/// What the reward pop-up is paying.
enum class OffLineRewardType { Offline, GiftDiamond, GigtCoin, LevelUp };

}  // namespace kerbside
