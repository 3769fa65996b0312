#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace kerbside {

class GameObject;

// Records that go with notifications: post `Value::Of(CurrencyArrived{1, 50})`, read `value.As<CurrencyArrived>()`.

struct CurrencyArrived {
    int type = 0;  // 1 coins, 2 diamonds.
    int amount = 0;
};

struct ShopPurchaseEnded {
    int id = 0;  // The shop row.
    int isSuccess = 0;
};

struct SkinSelected {
    int id = 0;
    int type = 0;  // The kind of skin item.
};

struct BurnLaughEnded {
    Handle<GameObject> par;
    float delay = 0;
};

/// The keys of the EventManager. Those without a note carry nothing.
namespace NotificationKey {

/// The animation's name.
constexpr std::string_view OnAnimationEndedKey = "OnAnimationEndedKey";
constexpr std::string_view OnGarbageBuriedDumpingSuccessKey = "OnGarbageBuriedDumpingSuccessKey";
constexpr std::string_view OnGarbageBuriedBridgeSuccessKey = "OnGarbageBuriedBridgeSuccessKey";
constexpr std::string_view OnGarbageBuriedSuccessEndKey = "OnGarbageBuriedSuccessEndKey";
constexpr std::string_view OnGarbageBurningGarBageSuccessKey = "OnGarbageBurningGarBageSuccessKey";
constexpr std::string_view OnGarbageBurningCloseDoorKey = "OnGarbageBurningCloseDoorKey";
constexpr std::string_view OnGarbageBurningFireEndedKey = "OnGarbageBurningFireEndedKey";
constexpr std::string_view OnGarbageBurningEndedKey = "OnGarbageBurningEndedKey";
constexpr std::string_view OnGarbageCompressDumpingSuccessKey = "OnGarbageCompressDumpingSuccessKey";
constexpr std::string_view OnGarbageCompressCarMoveEndKey = "OnGarbageCompressCarMoveEndKey";
constexpr std::string_view OnGarbageDealStepStartKey = "OnGarbageDealStepStartKey";
constexpr std::string_view OnGarbageDealStepEndKey = "OnGarbageDealStepEndKey";
/// The step's progress, a float.
constexpr std::string_view OnGarbageDealStepKey = "OnGarbageDealStepKey";
constexpr std::string_view OnGarbageDealAllStepEndedKey = "OnGarbageDealAllStepEndedKey";
/// A BurnLaughEnded.
constexpr std::string_view OnGarbageBurnLaughAnimationEndedKey = "OnGarbageBurnLaughAnimationEndedKey";
/// A SkinSelected.
constexpr std::string_view OnSkinWindowSelectKey = "OnSkinWindowSelectKey";
/// The slot row that was won.
constexpr std::string_view OnSlotsEndedKey = "OnSlotsEndedKey";
constexpr std::string_view OnSlotsBeginKey = "OnSlotsBeginKey";
constexpr std::string_view OnGetSKinKey = "OnGetSKinKey";
/// A CurrencyArrived.
constexpr std::string_view OnGetDiamondAnimationEnd = "OnGetDiamondAnimationEnd";
/// A CurrencyArrived.
constexpr std::string_view OnGetCoinAnimationEnd = "OnGetCoinAnimationEnd";
constexpr std::string_view OnShopWindowCanGetFreeDiamond = "OnShopWindowCanGetFreeDiamond";
constexpr std::string_view OnShopWindowCannotGetFreeDiamond = "OnShopWindowCannotGetFreeDiamond";
constexpr std::string_view OnShopItemBuyButtonTap = "OnShopItemBuyButtonTap";
/// A ShopPurchaseEnded.
constexpr std::string_view OnShopItemBuyPurchesEnd = "OnShopItemBuyPurchesEnd";
/// The id of the finished city.
constexpr std::string_view OnGameFinishNotification = "OnGameFinishNotification";
constexpr std::string_view OnCityWindowCanGetReward = "OnCityWindowCanGetReward";
constexpr std::string_view OnCityUnlockNotification = "OnCityUnlockNotification";
constexpr std::string_view OnCityUnLockHiddenKey = "OnCityUnLockHiddenKey";
constexpr std::string_view OnCityCanGetRewardHiddenKey = "OnCityCanGetRewardHiddenKey";
constexpr std::string_view UnlockNewWorld = "UnlockNewWorld";
constexpr std::string_view NewMapDiamondFlyEnd = "NewMapDiamondFlyEnd";

}  // namespace NotificationKey
}  // namespace kerbside
