/*
 * Gives window layers and windows one shared spelling, as compile-time string views that callers
 * pass to WindowManager. A layer constant picks the container in which a window is placed; a
 * window constant is the key under which it is opened, looked up and closed. The literals last as
 * long as the program, so a map such as WindowManager's layerDic can use the views as keys without
 * owning any text.
 */
#pragma once

#include <string_view>

namespace kerbside {

/// The containers under "Canvas/SafeArea". The scene decides which draws over which.
namespace WindowLayer {

constexpr std::string_view Hidden = "hidden";  // Holds the cached windows.
constexpr std::string_view Hud3D = "hud3d";
constexpr std::string_view Basic = "basic";
constexpr std::string_view Hud = "hud";
constexpr std::string_view Msg = "msg";
constexpr std::string_view SceneChange = "scenechange";
constexpr std::string_view Top = "top";
// Spelled with a capital, unlike the other layers; a lower-case copy would be a different key.
constexpr std::string_view Guide = "Guide";

// A layer added above is not part of this list until it is named here too.
constexpr std::string_view LayerList[] = {Hidden, Hud3D, Basic, Hud, Msg, SceneChange, Top, Guide};

}  // namespace WindowLayer

/// A window's name is also that of its class and of its model under "Window/".
namespace WindowNames {

// Renaming a window means changing its constant, its class and its model together.
constexpr std::string_view BuildWindow = "BuildWindow";
constexpr std::string_view BuildDemolitionWindow = "BuildDemolitionWindow";
constexpr std::string_view BuildingSuccessWindow = "BuildingSuccessWindow";
constexpr std::string_view CoinPickedWindow = "CoinPickedWindow";
constexpr std::string_view CurrencyFlyWindow = "CurrencyFlyWindow";
constexpr std::string_view DailyBounsWindow = "DailyBounsWindow";
constexpr std::string_view DiamondPickedWindow = "DiamondPickedWindow";
constexpr std::string_view GMWindow = "GMWindow";
constexpr std::string_view GameFinishWindow = "GameFinishWindow";
constexpr std::string_view GarbageDealWindow = "GarbageDealWindow";
constexpr std::string_view GuideWindow = "GuideWindow";
constexpr std::string_view JumpCityWindow = "JumpCityWindow";
constexpr std::string_view LoginWindow = "LoginWindow";
constexpr std::string_view MainWindow = "MainWindow";
constexpr std::string_view NewMapAlertWindow = "NewMapAlertWindow";
constexpr std::string_view NewMapWindow = "NewMapWindow";
constexpr std::string_view MessageBoxWindow = "MessageBoxWindow";
constexpr std::string_view OfflineRewardsWindow = "OfflineRewardsWindow";
constexpr std::string_view RateWindow = "RateWindow";
constexpr std::string_view SettingWindow = "SettingWindow";
constexpr std::string_view ShopWindow = "ShopWindow";
constexpr std::string_view SkinCollectWindow = "SkinCollectWindow";
constexpr std::string_view SkinWindow = "SkinWindow";
constexpr std::string_view SlotsWindow = "SlotsWindow";
constexpr std::string_view ThiefWindow = "ThiefWindow";
constexpr std::string_view TipWindow = "TipWindow";
constexpr std::string_view UIChooseDiyBuildingWindow = "UIChooseDiyBuildingWindow";
constexpr std::string_view UIProgressWindow = "UIProgressWindow";
constexpr std::string_view UpdateWindow = "UpdateWindow";

}  // namespace WindowNames
}  // namespace kerbside
