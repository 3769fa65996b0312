/*
 * Walks a fixed table of window names and registers each with the window manager, using the name
 * itself to find everything that belongs to it.
 */
#include "game/WindowRegister.h"

#include "framework/windows/WindowManager.h"

namespace kerbside {
namespace {

// A window left out of this table isn't registered by Regist, so a new window needs its name here.
constexpr std::string_view kWindows[] = {
    WindowNames::BuildWindow,
    WindowNames::BuildDemolitionWindow,
    WindowNames::BuildingSuccessWindow,
    WindowNames::CoinPickedWindow,
    WindowNames::CurrencyFlyWindow,
    WindowNames::DailyBounsWindow,
    WindowNames::DiamondPickedWindow,
    WindowNames::GMWindow,
    WindowNames::GameFinishWindow,
    WindowNames::GarbageDealWindow,
    WindowNames::GuideWindow,
    WindowNames::JumpCityWindow,
    WindowNames::LoginWindow,
    WindowNames::MainWindow,
    WindowNames::NewMapAlertWindow,
    WindowNames::NewMapWindow,
    WindowNames::MessageBoxWindow,
    WindowNames::OfflineRewardsWindow,
    WindowNames::RateWindow,
    WindowNames::SettingWindow,
    WindowNames::ShopWindow,
    WindowNames::SkinCollectWindow,
    WindowNames::SkinWindow,
    WindowNames::SlotsWindow,
    WindowNames::ThiefWindow,
    WindowNames::TipWindow,
    WindowNames::UIChooseDiyBuildingWindow,
    WindowNames::UIProgressWindow,
    WindowNames::UpdateWindow,
};

}  // namespace

void WindowRegister::Regist(WindowManager& manager) {
    // The one name serves three times: as the key of the registration, to look up the class, and
    // as the last argument. All three must therefore agree in spelling.
    for (std::string_view name : kWindows) manager.RegisterWindowType(name, FindWindowClass(name), name);
}

}  // namespace kerbside
