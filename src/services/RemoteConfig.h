#pragma once

#include <string>

#include "engine/core/Payload.h"

namespace kerbside {

/// The tuning values that a remote provider could override. Times are in seconds, prices in diamonds.
enum class RemoteConfig {
    LimitedRewardDiamondCount,
    LimitedRewardGoldRatio,
    LimitedRewardSpaceTime,
    CloseButtonShowTime,
    DoubleCoinShowDuration,
    DiamondPickedMaxCountPerMinute,
    FbRequestLimit,
    FirstGameNoInsAdTime,
    InsAdDuration,
    RateShowTime,
    RateShowMaxCount,
    JumpCityCaust,
    SlotsWatchAdCD,
    ThiefRowCount,
    ThiefRowTime,
    SlotsUseDiamond,
    ChooseDIYBuildingAnimationTime,
};

namespace RemoteConfigUtil {

/// The provider's text for the entry if there is one, else the built-in int or float.
Value GetConfigValue(RemoteConfig config);
/// The value as a number: what readers want. A provider's text that is no such number gives the built-in value.
int GetInt(RemoteConfig config);
float GetFloat(RemoteConfig config);
/// The entry's key, which is its name.
std::string GetConfigStr(RemoteConfig config);

}  // namespace RemoteConfigUtil
}  // namespace kerbside
