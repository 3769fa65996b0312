/*
 * Plays the game by commands until certain sites are owned, then checks the crew's speed and
 * number before and after a restart. The helpers read the global managers afresh on each call, so
 * the same checks serve both sides of the restart.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "game/GameCenter.h"
#include "playtest/Session.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/CleanerManager.h"

namespace kerbside {
namespace {

constexpr std::string_view kSpeedSite = "starling_filling_station";

bool Owns(std::string_view site) {
    return std::ranges::count(GameData::Instance().commonData.DataSource().OwnBuildings, site) > 0;
}

int NormalCleaners() {
    // The cast leaves cleaners of other kinds out of the count.
    return static_cast<int>(std::ranges::count_if(CleanerManager::Instance().allCleaner, [](const auto& cleaner) {
        return dynamic_cast<const NormalCleaner*>(cleaner.get()) != nullptr;
    }));
}

int CleanerLevel(playtest::Session& game) {
    return nlohmann::json::parse(game.Run("state"))["cleanerLv"];
}

/// The crew's speed over what its speed level gives.
float SpeedFactor() {
    // Dividing by the table's speed for the current level cancels any upgrades bought along the
    // way, so a plain crew gives 1.
    const int level = GameData::Instance().CurrentWorld().SpeedLv();
    return CleanerManager::Instance().CrewSpeed() / BeanManager::Instance().GetSpeedBean(level)->m_cleanerSpeed;
}

// False while no city is loaded. The building must be active and its demolition object absent or
// switched off.
bool Stands(std::string_view site) {
    const GameObject* city = GameCenter::Instance().cityScene.Get();
    const GameObject* building = city ? city->Find(fmt::format("DIY_Building/{}", site)) : nullptr;
    const GameObject* old = city ? city->Find(fmt::format("DIY_Building/{0}_container/{0}_demolition", site)) : nullptr;
    return building && building->IsActiveSelf() && !(old && old->IsActiveSelf());
}

// By touches alone through two worlds: the cleaners' bunkhouse of city 3 and the filling station of city 5 are knocked
// clear, bought and kept.
TEST(BuyPlay, TheBunkhouseAndTheFillingStationKeepPayingAfterARestart) {
    playtest::Session game{{.tutorialDone = true}};
    game.Run("play cities 4");
    ASSERT_TRUE(Owns("millbrook_farm_shop") && Owns("oakridge_bunkhouse") && Owns("kingsbridge_savings_bank"));
    ASSERT_FALSE(Owns(kSpeedSite));
    EXPECT_FLOAT_EQ(SpeedFactor(), 1);
    // Stops as soon as the site is owned; the limit of 300 rounds keeps a stuck game from looping
    // for ever, and the assertion after it then fails.
    for (int tries = 0; tries < 300 && !Owns(kSpeedSite); ++tries) game.Run("play 2");
    ASSERT_TRUE(Owns(kSpeedSite));
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(SpeedFactor(), 1.1f);
    EXPECT_EQ(NormalCleaners(), CleanerLevel(game) + 1);

    game.Restart();
    game.Wait(20);
    EXPECT_TRUE(Stands(kSpeedSite));
    EXPECT_FLOAT_EQ(SpeedFactor(), 1.1f);
    EXPECT_EQ(NormalCleaners(), CleanerLevel(game) + 1);
}

}  // namespace
}  // namespace kerbside
