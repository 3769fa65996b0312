/*
 * Checks the parts of building sites as they are repaired, decorated, raised and torn down. Each
 * test builds a small tree of objects, attaches the component to its root and drives it directly;
 * animations and falling pieces then need RunSeconds before their outcome can be read. Results are
 * mostly read from the tree itself, through Shown for active parts and Standing for pieces not yet
 * falling. Speed levels and chosen decorations pass through the shared game data.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "sites/build/BuildingAnim.h"
#include "sites/build/Demolition.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/FixDecoration.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

// Numbers the names from 0, which is how the decoration test comes by lamp0 and lamp1. A count of
// 0 gives an empty list.
std::vector<Handle<GameObject>> AddChildren(GameObject& parent, int count, const std::string& prefix = "part") {
    std::vector<Handle<GameObject>> children;
    children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) children.emplace_back(&GameObject::Create(prefix + std::to_string(i), &parent));
    return children;
}

/// A 1 for each object that is active and a 0 for each that is not.
std::string Shown(const std::vector<Handle<GameObject>>& objects) {
    std::string marks;
    for (const auto& object : objects) marks += object->IsActiveSelf() ? '1' : '0';
    return marks;
}

/// The pieces below `root` that are neither falling nor riding on a falling piece.
int Standing(const GameObject& root) {
    int count = 0;
    for (const GameObject* child : root.Children()) {
        // Skipping a piece with a body also skips everything below it, which is how riding pieces
        // are left out.
        if (!child->GetComponent<RigidBody>()) count += 1 + Standing(*child);
    }
    return count;
}

TEST(FixBuild, ShowsOneStageAndTheLastOnlyWhenFinished) {
    GameObject& root = GameObject::Create("site");
    FixBuild& site = root.AddComponent<FixBuild>();
    site.listBuilding = AddChildren(root, 5);
    // The cases fit the whole part of progress times 4, the last index: 0.24 gives 0.96 and stays
    // at stage 0, 0.99 gives 3.96 and stays at 3, and only 1 reaches 4.
    const std::pair<float, std::string> cases[] = {
        {0, "10000"}, {0.24f, "10000"}, {0.5f, "00100"}, {0.99f, "00010"}, {1, "00001"}};
    for (const auto& [progress, shown] : cases) {
        site.ChangeState(progress, false);
        EXPECT_EQ(Shown(site.listBuilding), shown) << progress;
    }
}

TEST(FixBuild, WorkRateIsTheSpeedLevelsCappedByTheSite) {
    // The base rate is 0.1 a second, multiplied by the smaller of bonus and cap, where 0 counts as
    // 1. So 3 capped at 2 takes 0.2, while 0.8 takes just 0.08, less than no bonus at all. Work
    // left stops at 0.
    const struct {
        float bonus, cap, seconds, workLeft;
    } cases[] = {{0, 0.5f, 1, 0.9f}, {2, 0, 1, 0.9f}, {0.8f, 1, 1, 0.92f}, {3, 2, 1, 0.8f}, {1, 1, 99, 0}};
    int level = 0;
    for (const auto& each : cases) {
        GameDataManager::Instance().t_speedContainer.Add({.m_t_id = ++level, .m_cleanSpeedAdd = each.bonus});
        GameData::Instance().CurrentWorld().SetSpeedLv(level);
        FixBuild& site = GameObject::Create("site").AddComponent<FixBuild>();
        site.maxTimeForFixAddRate = each.cap;
        site.ChangePro(each.seconds);
        EXPECT_FLOAT_EQ(site.workPro, each.workLeft) << level;
    }
}

TEST(FixBuild, CarriedPartsFindTheirLayerAndBadRowsAreRefused) {
    GameObject& root = GameObject::Create("site");
    // Kept inactive until the lists are filled and read, so that activation finds them complete.
    root.SetActive(false);
    FixBuild& site = root.AddComponent<FixBuild>();
    site.listLayerHeight = {0.5f, 1.2f, 2.4f};
    // A row holds the first item, the last item and an index into listLayerHeight. Item 7 lies in
    // 6 to 10, so index 2 gives 2.4. Item 11 has index 3, past the three heights, and falls back
    // to 0.1.
    site.listLayerItems = {"0,5,1", "6, 10, 2", "11,12,3", "13,14", "15,16,0,0"};
    EXPECT_EQ(ReadFields(site, {}).size(), 3u);
    root.SetActive(true);

    EXPECT_EQ(site.GetLayerHeight(5, true), 1.2f);
    EXPECT_EQ(site.GetLayerHeight(7, true), 2.4f);
    EXPECT_EQ(site.GetLayerHeight(11, true), 0.1f);
    EXPECT_EQ(site.GetLayerHeight(7, false), 0.5f);
    EXPECT_EQ(site.GetLayerHeight(2.4f, true), 1.2f);
}

TEST(FixDecoration, ALaterChoiceReplacesTheEarlierOne) {
    GameData::Instance().curCityData = std::make_unique<CityData>();
    GameObject& root = GameObject::Create("bakery_fix");
    FixDecoration& site = root.AddComponent<FixDecoration>();
    site.listDecorationData = {{.name = "lamp", .listPart = AddChildren(root, 2, "lamp")},
                               {.name = "pond", .listPart = AddChildren(root, 1, "pond")}};

    site.SetDecorationPart("bakery", "lamp", "lamp0");
    site.SetDecorationPart("bakery", "lamp", "lamp1");
    EXPECT_EQ(Shown(site.listDecorationData[0].listPart), "01");
    // The pond has no choice yet; replacing the lamp's part does not make up for it.
    EXPECT_FALSE(site.CheckIsAllSet());
    site.SetDecorationPart("bakery", "pond", "pond0");
    EXPECT_TRUE(site.CheckIsAllSet());

    const auto& saved = GameData::Instance().curCityData->dataModel().fixDecorations;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].listDecoration, (std::vector<FixDecorationPartBean>{{"lamp", "lamp1"}, {"pond", "pond0"}}));
}

TEST(BuildingAnim, ReportsItsEndOnceAfterItsLastPart) {
    // The first count is taken after 1.3 seconds and the second a second later. Four parts are
    // still rising at the first, no parts must still report an end, and a building that already
    // stood never reports one.
    const struct {
        int parts;
        bool isAlreadyBuilt;
        int endsAtOnce, endsLater;
    } cases[] = {{4, false, 0, 1}, {0, false, 1, 1}, {4, true, 0, 0}};
    for (const auto& each : cases) {
        GameObject& building = GameObject::Create("shop");
        building.SetActive(false);
        const auto parts = AddChildren(building, each.parts);
        int ends = 0;
        building.AddComponent<BuildingAnim1_1>().StartAnimation(each.isAlreadyBuilt, {&building, [&] { ++ends; }});
        RunSeconds(1.3);
        EXPECT_EQ(ends, each.endsAtOnce);
        RunSeconds(1);
        EXPECT_EQ(ends, each.endsLater);
        EXPECT_EQ(Shown(parts), std::string(each.parts, '1'));
        EXPECT_EQ(building.LocalScale(), Vec3{1});
    }
}

TEST(Demolition, PiecesFallInProportionToTheLifeLostAlsoWhenTheyAreNested) {
    for (const bool isNested : {false, true}) {
        GameObject& root = GameObject::Create("old");
        // Both shapes hold 100 pieces: 100 flat ones, or 20 blocks with 4 each, since a block
        // counts as a piece too.
        for (const auto& piece : AddChildren(root, isNested ? 20 : 100)) AddChildren(*piece, isNested ? 4 : 0);
        DemolitionBuild& building = root.AddComponent<DemolitionBuild>();
        building.buildLife = building.buildLifeMax = 20;
        BuildDemolitionManager& manager = BuildDemolitionManager::Instance();
        // Both rounds share this one manager, so it has to be pointed at each round's own building
        // before the hits.
        manager.demolitionBuild = &building;

        manager.PlayDemolition(0.05f);
        manager.PlayDemolition(0.95f);
        RunSeconds(2);
        EXPECT_EQ(building.GetLife(), 11);
        // 55 of the 100 pieces are kept; a falling block takes its four pieces down with it, so it may be a few less.
        const int standing = Standing(root);
        EXPECT_TRUE(isNested ? standing > 50 && standing <= 55 : standing == 55) << standing;

        // Life must stop at 0, and by then no piece may remain under the root.
        for (int hit = 0; hit < 2; ++hit) manager.PlayDemolition(0.95f);
        RunSeconds(2);
        EXPECT_EQ(building.GetLife(), 0);
        EXPECT_EQ(root.ChildCount(), 0);
    }
}

}  // namespace
}  // namespace kerbside
