/*
 * Checks how the truck's buffers turn into its speed and speed lines. One truck is set up from a
 * few table rows, with litter lying under its assigner, and goes through all the cases in turn.
 * Each case swaps the buffers, moves the litter into or out of reach, lets a frame pass and
 * updates the truck by hand, then reads the speed that reached FollowPath.
 */
#include "sites/truck/Player.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "game/GameCenter.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/truck/FollowPath.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

// The box reaches 5 units to each side of the object, so two boxes at the same place overlap and
// moving one by 100 parts them. As a trigger it reports contact without pushing.
GameObject& AddBox(std::string name, GameObject& parent, std::string_view layer) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.SetLayer(LayerNumber(layer));
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(Vec3{10});
    box.SetTrigger(true);
    return object;
}

TEST(Truck, SpeedUpsAddTheirMultiplesUnderTheCapAndTheDashIgnoresBoth) {
    LogCapture log;
    GameDataManager& tables = GameDataManager::Instance();
    tables.t_cityContainer.Add({.m_t_id = 1, .m_cityName = "test", .m_bigCityId = 1});
    tables.t_carContainer.Add({.m_t_id = 1, .m_baseMultySpeed = 1, .m_maxSpeed = 14, .m_carDashSpeed = 15});
    tables.t_speedContainer.Add({.m_t_id = 1, .m_carSpeed = 2});
    tables.t_garbageContainer.Add({.m_t_id = 1, .m_name = "bag", .m_weight = 1});
    GameData::Instance().Init();
    GameCenter::Instance().SetEnabled(false);  // The test steps the truck.

    // Litter on a verge under the truck's assigner keeps it from dashing.
    GameObject& verge = AddBox("verge", GameObject::Create("GarbageRoot"), "GarbageAreaNormal");
    GameObject& bag = GameObject::Create("bag&verge&1", &verge);
    GameObject::Create("wiggle", &bag);
    GarbageManager::Instance().InitGarbage("verge", bag, false);
    GameObject& model = GameObject::Create("Truck");
    AddBox("GarbageAssigner", model, "GarbageAssigner");
    const FollowPath& follower = model.AddComponent<FollowPath>();
    const Owned<Player> truck = Entity::Create<Player>(model);
    truck->Update(0);
    ASSERT_EQ(truck->fsm.CurStateType(), StateType::PlayerMove);

    using enum BufferID;
    // The base speed of 2 is multiplied by 1 plus the sum of the multiples: ShopDoubleSpeed adds
    // 2, giving 6, and ADSpeedUp adds 3 more, giving 12. The dash runs at its own 15, above the
    // cap of 14.
    const struct {
        std::vector<BufferID> buffers;
        bool isLitterInReach;
        float speed;
        bool showsSpeedLines;
    } cases[] = {
        {{}, true, 2, false},
        {{ShopDoubleSpeed}, true, 6, true},
        {{ADSpeedUp, ShopDoubleSpeed}, true, 12, true},
        {{SpeedLevelChange, ShopDoubleSpeed}, true, 12, true},
        {{ShopDoubleSpeed, ShopFiveTimesSpeed}, true, 14, true},  // 16, capped.
        {{TemporaryStop, ShopDoubleSpeed}, true, 0, false},
        {{ShopDoubleSpeed, ShopFiveTimesSpeed}, false, 15, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.buffers) + (each.isLitterInReach ? "" : " dashing"));
        // The truck is shared by the cases, so buffers from the one before would add to this sum.
        for (const BufferID id : {TemporaryStop, SpeedLevelChange, ADSpeedUp, ShopDoubleSpeed, ShopFiveTimesSpeed}) {
            truck->RemoveBuffer(id);
        }
        for (const BufferID id : each.buffers) truck->AddBuffer(id)->totalTime = 1;
        verge.SetPosition(each.isLitterInReach ? Vec3{0} : Vec3{100, 0, 0});
        // The frame lets the physics notice the moved litter before the truck decides whether to
        // dash.
        RunFrames(1);
        truck->Update(0);
        EXPECT_EQ(follower.speed, each.speed);
        EXPECT_EQ(truck->whetherShowSpeedlineEff, each.showsSpeedLines);
    }
}

}  // namespace
}  // namespace kerbside
