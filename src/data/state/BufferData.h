#pragma once

namespace kerbside {

/// What a bought building gives: t_buildingBean's bufferType.
enum BuildingBonus : int { kBonusCoinsOnce = 1, kBonusSpeed, kBonusCleaners, kBonusDiamondOutput, kBonusOfflineIncome };

/// The bonuses that the simulation applies.
class BufferData {
public:
    /// Garbage always pays double, whatever the boost's timer holds.
    static float GetADBufferMultyCoin() { return 2; }

    // Summed over the account's buildings.
    static float GetBuildBufferMultySpeed();
    static int GetBuildBufferAddNormalCleaner();
    // Nothing pays these two.
    static int GetBuildBufferDiamondOutput();
    static float GetBuildBufferOfflineReward();
};

}  // namespace kerbside
