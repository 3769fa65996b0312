/*
 * Walks the building bonuses, advert boosts and shop offers in the tables, looks up each picture
 * by atlas and name, and fails with the list of those not found.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "data/BeanManager.h"
#include "data/tables/GameDataManager.h"
#include "engine/ui/Sprite.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

// The content build checks the pictures of columns with a fixed atlas; these rows name their atlas, or the code does.
TEST(TheTables, NameOnlyPicturesThatExistInTheAtlasesTheyAreLookedUpIn) {
    playtest::Session game;
    const BeanManager& beans = BeanManager::Instance();
    std::vector<std::string> missing;
    const auto picture = [&](std::string_view atlas, std::string_view name) {
        // Misses are gathered instead of asserted on the spot, so one run names them all.
        if (!FindSprite(atlas, name)) missing.push_back(fmt::format("{} in {}", name, atlas));
    };
    for (const t_buildingBean* building : GameDataManager::Instance().t_buildingContainer.list) {
        // A building whose buffer type has no row names no picture to look up, so it is skipped.
        if (const t_buildingBufferBean* bonus = beans.GetBuildingBufferBean(building->m_bufferType)) {
            picture("SpriteAtlas/" + bonus->m_AtlasName, bonus->m_iconName);
        }
    }
    for (const t_adBufferBean* boost : beans.GetADBufferBeans()) {
        picture("SpriteAtlas/" + boost->m_AtlasName, boost->m_iconName);
    }
    for (const t_shopBean* offer : GameDataManager::Instance().t_shopContainer.list) {
        picture("SpriteAtlas/Shop", offer->m_icon);
    }
    EXPECT_THAT(missing, ElementsAre());
}

}  // namespace
}  // namespace kerbside
