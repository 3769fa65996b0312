#pragma once

/// What the numbers in the tables' type and id columns stand for.
namespace kerbside::TableKinds {

/// t_slotsBean's type.
enum : int { kSlotGold = 1, kSlotDiamonds, kSlotPiece, kSlotJackpot, kSlotTruck1, kSlotTruck2, kSlotBlank };
/// t_boxBean's skin_type.
enum : int { kCleanerSkin = 1, kTruckSkin };
/// t_shopBean's type.
enum : int { kShopLastOneTime = 2, kShopCoins = 5, kShopSpeedUp };
/// t_signBean's type.
enum : int { kSignDiamonds = 2, kSignSkin = 4 };

/// Cleaner rows below this id are skins.
constexpr int kFirstSpecialCleanerId = 50;
/// The skin that the daily bonus gives.
constexpr int kSignInCleanerId = 40;

}  // namespace kerbside::TableKinds
