/*
 * Builds a small street in code, so that tests of cleaners, pieces and repair sites need no real
 * city. The constructor fills the data tables, lays the ground and one garbage area, and hands a
 * truck to GameCenter; helpers then add pieces, cleaners and a site. A test adds its pieces first,
 * registers the city with Pieces().Init(city), and then runs frames until a condition holds. The
 * managers and tables are singletons, so what the fixture puts there is seen by the code under
 * test as well.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/events/EventDispatcher.h"
#include "game/GameCenter.h"
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/CleanerManager.h"
#include "simulation/garbage/GarbageEditorSetting.h"
#include "simulation/garbage/GarbageKinds.h"
#include "simulation/garbage/GarbageManager.h"
#include "sites/repair/FixBuild.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {

/// Flat ground with a truck that stands at the origin, and one garbage area around it.
class TestStreet : public testing::Test, public Object {
protected:
    TestStreet() {
        AddTables();
        GameData::Instance().Init();
        // The box is 2 high with its centre at -1, which puts the top of the ground at y 0. AddBox
        // makes triggers, so the ground has to be made solid here.
        AddBox("Ground", city, "Ground", {400, 2, 400}, {0, -1, 0}).SetTrigger(false);
        // The name must match the middle part of the piece names and the truck's target, or the
        // pieces would not belong to this area.
        area = &AddBox("yard", GameObject::Create("GarbageRoot", &city), "GarbageAreaDIY", {60, 4, 60}).Owner();
        area->AddComponent<GarbageEditorSetting>();

        GameObject& model = GameObject::Create("Truck");
        AddPoint("birthCenter", model, {0, 3, 0});
        AddPoint("flyPosLeft", model, {-4, 0, 0});
        AddPoint("flyPosRight", model, {4, 0, 0});
        AddBox("cleanerDismissTrigger", model, "CleanerDismissTrigger", {2, 4, 4});
        // Reaches 10 to either side of the truck along x and z.
        AddBox("GarbageAssigner", model, "GarbageAssigner", {20, 4, 20});
        truck = Entity::Create<Player>(model);
        truck->targetBuidingName = "yard";
        // The fixture keeps ownership of the truck; GameCenter gets just the pointer.
        GameCenter::Instance().player = truck.get();
        GameCenter::Instance().cityScene = &city;
        GameCenter::Instance().SetEnabled(false);  // The truck is not stepped.
        // The fixture is itself an Object so that it can be named as the owner of this listener.
        EventDispatcher::Instance().AddListener(EventID::OnGarbageDestroy, this, [this] { ++collected; });
    }

    static GarbageManager& Pieces() { return GarbageManager::Instance(); }
    static CleanerManager& Crew() { return CleanerManager::Instance(); }

    static GameObject& AddPoint(std::string name, GameObject& parent, Vec3 position) {
        GameObject& point = GameObject::Create(std::move(name), &parent);
        point.SetLocalPosition(position);
        return point;
    }

    // The box is a trigger unless the caller changes that, so bodies pass through it.
    static BoxCollider& AddBox(std::string name, GameObject& parent, std::string_view layer, Vec3 size,
                               Vec3 position = Vec3{0}) {
        GameObject& object = AddPoint(std::move(name), parent, position);
        object.SetLayer(LayerNumber(layer));
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return box;
    }

    /// Pieces are numbered from 1. They count once the city has been registered.
    GameObject& AddPiece(std::string_view row, Vec3 position) {
        // The name carries the table row, the area and the index: the first bag is "bag&yard&1".
        // The count goes up before it is used, which makes the indexes start at 1.
        const std::string name = fmt::format("{}&yard&{}", row, ++pieceCount);
        GameObject& piece = AddBox(name, *area, "Garbage", Vec3{1}, position).Owner();
        GameObject::Create("wiggle", &piece);
        // Two places to work from, one unit to either side of the piece.
        GameObject& points = GameObject::Create("workerPos", &piece);
        AddPoint("pos0", points, {-1, 0, 0});
        AddPoint("pos1", points, {1, 0, 0});
        return piece;
    }

    // The row picks the entry of the cleaner table, and the power is set against the weight of a
    // piece. T must derive from Cleaner; another kind than the normal one is named explicitly, as
    // in AddCleaner<GoldCleaner>(row).
    template <class T = NormalCleaner>
    T& AddCleaner(int row = 1, int power = 1) {
        GameObject& model = GameObject::Create("Cleaner");
        auto& capsule = model.AddComponent<CapsuleCollider>();
        capsule.SetShape(0.4f, 1.7f);
        // Half of the height 1.7, so that the capsule's foot is at the model's origin.
        capsule.SetCenter({0, 0.85f, 0});
        // Colliding with the ground alone lets cleaners pass through one another.
        model.AddComponent<RigidBody>().collidesWith = {"Ground"};
        // The crew list owns the cleaner, so the returned reference ends when the list is cleared.
        Cleaner& cleaner = *Crew().allCleaner.emplace_back(Entity::Create<T>(model, power, row));
        cleaner.anchorTran = &AddPoint("anchor", *truck->obj, {0, 0, -5});
        return static_cast<T&>(cleaner);
    }

    /// Puts the truck into its repair state, at a site that is still being cleared.
    FixBuild& ArriveAtSite() {
        // A site is found by its path, the target's name with "_fix" under "DIY_Building". The
        // truck's target must therefore be "yard" when this is called.
        auto& site =
            GameObject::Create("yard_fix", &GameObject::Create("DIY_Building", &city)).AddComponent<FixBuild>();
        site.carryPosition = &AddPoint("parts", site.Owner(), {6, 0, 6});
        site.objLine = &AddPoint("queue", site.Owner(), {-8, 0, 6});
        site.listRestObj = {&AddPoint("seat", site.Owner(), {-8, 0, 8})};
        // The repair state is entered by way of the move state, and the site with its points has
        // to stand before that.
        truck->fsm.PerformTransition(TransitionType::PlayerToMove);
        truck->fsm.PerformTransition(TransitionType::PlayerToFix);
        return site;
    }

    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition isMet, int seconds = 30) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is called once more for the result, so a condition with side effects runs them again.
        // The default of 30 seconds is at most 1800 frames.
        for (int frame = 0; frame < seconds * 60 && !isMet(); ++frame) RunFrames(1);
        return isMet();
    }
    [[nodiscard]] static bool RunUntilIn(const Entity& entity, StateType state) {
        return RunUntil([&] { return entity.fsm.CurStateType() == state; });
    }

    // Declared first, so it is in place before the other members are built and outlives them.
    LogCapture log;
    GameObject& city = GameObject::Create("City");
    Handle<GameObject> area;
    Owned<Player> truck;
    int collected = 0;

private:
    static void AddTables() {
        GameDataManager& tables = GameDataManager::Instance();
        tables.t_cityContainer.Add({.m_t_id = 1, .m_cityName = "test", .m_bigCityId = 1});
        tables.t_carContainer.Add({.m_t_id = 1});
        tables.t_speedContainer.Add({.m_t_id = 1, .m_cleanerSpeed = 2});
        tables.t_speedContainer.Add({.m_t_id = 2, .m_cleanerSpeed = 4});
        // Row 1 is what AddCleaner uses by default. Equal bounds of 900 fix the work time, so no
        // run depends on chance.
        tables.t_cleanerContainer.Add({.m_t_id = 1,
                                       .m_baseMultySpeed = 1,
                                       .m_clickMultySpeed = 1.5f,
                                       .m_speedTime = 1,
                                       .m_maxSpeed = 20,
                                       .m_aniBaseSpeed = 3,
                                       .m_suckGarbageSpeed = 10,
                                       .m_timeMaxWork = 900,
                                       .m_timeMinWork = 900,
                                       .m_timeRest = 10});
        // The rows are kept apart by what tests compare: the leaf ranks behind the bag by its
        // priority, and the sofa and the oak weigh 2, more than one cleaner of power 1 can match.
        // Rows that give no seconds take 1.
        const struct {
            const char* name;
            int type, weight;
            float priority, seconds = 1;
        } rows[] = {{"bag", kLitter, 1, 1},
                    {"leaf", kLitter, 1, 2},
                    {"sofa", kLitter, 2, 1},
                    {"weed", kTree, 1, 1},
                    {"oak", kTree, 2, 1},
                    {"rose", kPlant, 1, 1},
                    {"stain", kBlot, 1, 1},
                    {"bench", kSundry, 1, 1},
                    {"beam", kBuildingPart, 1, 1},
                    {"brick", kBuildingPart, 1, 1, 0.1f}};  // Slides in faster than it is lifted.
        // Row ids follow the order of the list, from 1.
        int rowId = 0;
        for (const auto& row : rows) {
            tables.t_garbageContainer.Add({.m_t_id = ++rowId,
                                           .m_name = row.name,
                                           .m_weight = row.weight,
                                           .m_type = row.type,
                                           .m_time_clean = row.seconds,
                                           .m_priority = row.priority});
        }
    }

    // Also the index of the piece added last.
    int pieceCount = 0;
};

}  // namespace kerbside
