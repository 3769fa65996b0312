/*
 * Checks how agents walk over a baked surface, and the geometry of a closed road. The fixture
 * builds a yard of boxes and bakes it before a test body runs; agents are then created outside the
 * yard, given destinations and moved by running frames. Where an agent ends up is compared exactly
 * with the destination it reports itself, and only loosely with the point that was asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Road.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

/// A yard with a wall across it, a platform up a ramp, and a roof that nobody can reach.
class Navigation : public testing::Test {
protected:
    Navigation() {
        AddBox({0, -0.5f, 0}, {60, 1, 60}, true);
        AddBox({0, 1, 0}, {10, 2, 2}, false);
        AddBox({20, 2.9f, 10}, {6, 0.2f, 6}, true);
        // Half of 8.6 times the sine of 20.5 degrees is 1.5, so the top of the ramp climbs from
        // about y 0 near z -1 to y 3 near z 7, where the platform begins.
        AddBox({20, 1.4f, 3}, {3, 0.2f, 8.6f}, true).SetEulerAngles({-20.5f, 0, 0});
        AddBox({-20, 5, 0}, {6, 0.2f, 6}, true);
        // Baking must follow the last AddBox, since it works from the boxes under the yard.
        EXPECT_TRUE(yard.AddComponent<NavSurface>().Load(BakeNavMesh(yard)));
    }

    GameObject& AddBox(Vec3 position, Vec3 size, bool walkable) {
        GameObject& object = GameObject::Create("box", &yard);
        object.SetPosition(position);
        NavBox& box = object.AddComponent<NavBox>();
        box.size = size;
        box.walkable = walkable;
        return object;
    }

    static NavAgent& AddAgent(Vec3 position, float speed) {
        GameObject& object = GameObject::Create("cleaner");
        object.SetPosition(position);
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.speed = speed;
        return agent;
    }

    GameObject& yard = GameObject::Create("yard");
};

TEST_F(Navigation, AnAgentWalksRoundAWallAndStopsExactlyAtAnySpeed) {
    for (float speed : {3.0f, 20.0f}) {
        NavAgent& agent = AddAgent({0, 2, -6}, speed);
        EXPECT_NEAR(agent.Owner().Position().y, 0, 0.02f);
        for (int frame = 0; frame < 420; ++frame) {
            agent.SetDestination({0, 0, 6});
            RunFrames(1);
            const Vec3 at = agent.Owner().Position();
            ASSERT_FALSE(std::abs(at.x) < 5 && std::abs(at.z) < 1) << "inside the wall";
            ASSERT_LE(at.z, 6.001f);
        }
        EXPECT_EQ(agent.Owner().Position(), agent.Destination());
        EXPECT_LT(Distance(agent.Destination(), {0, 0, 6}), 0.02f);
    }
}

TEST_F(Navigation, TheDestinationIsAtOnceTheNearestReachablePoint) {
    // The expected points keep 0.3 from an obstacle: the wall's face is at z 1, giving 1.3, and
    // the yard ends at z 30, giving 29.7. No ramp leads to the roof, so its nearest reachable
    // point is on the ground below.
    const struct {
        const char* what;
        Vec3 asked, reached;
        float within;
    } cases[] = {
        {"inside the wall", {0, 0, 0.5f}, {0, 0, 1.3f}, 0.5f},
        {"off the edge", {0, 0, 90}, {0, 0, 29.7f}, 0.5f},
        {"on the platform", {20, 3, 11}, {20, 3, 11}, 0.1f},
        {"on the roof", {-20, 5.1f, 0}, {-20, 0, 0}, 4},
    };
    NavAgent& agent = AddAgent({0, 0, -6}, 10);
    for (const auto& test : cases) {
        agent.SetDestination(test.asked);
        const Vec3 promised = agent.Destination();
        EXPECT_LT(Distance(promised, test.reached), test.within) << test.what;
        RunSeconds(10);
        EXPECT_EQ(agent.Owner().Position(), promised) << test.what;
    }
}

TEST_F(Navigation, ACrowdAlwaysReachesAPointThatItShares) {
    std::vector<NavAgent*> crowd;
    crowd.reserve(40);
    const auto anywhere = [] {
        return Vec3{Random::Range(-25.0f, 25.0f), Random::Range(0.0f, 4.0f), Random::Range(-12.0f, 14.0f)};
    };
    for (int i = 0; i < 40; ++i) crowd.push_back(&AddAgent(Flat(anywhere()), Random::Range(6.0f, 20.0f)));
    for (int round = 0; round < 12; ++round) {
        const Vec3 goal = anywhere();
        for (NavAgent* agent : crowd) agent->SetDestination(goal);
        // The slowest agents, at speed 6, can cover 84 units in this time, while the area's
        // diagonal is about 56, which leaves room for detours.
        RunSeconds(14);
        for (NavAgent* agent : crowd) ASSERT_EQ(agent->Owner().Position(), agent->Destination()) << "round " << round;
    }
}

TEST(Road, AClosedRoadWrapsAndFindsItsNearestDistance) {
    std::vector<Vec3> points;
    points.reserve(8);
    for (int i = 0; i < 8; ++i) points.push_back(FromEuler({0, 45.0f * static_cast<float>(i), 0}) * kForward * 10.0f);
    const Road road(points);
    // This is the circumference for radius 10. Straight lines between the eight points would give
    // only 61.2 and fail, so the road has to curve through them.
    EXPECT_NEAR(road.Length(), 62.8f, 0.3f);
    EXPECT_LT(Distance(road.PointAt(road.Length() * 1.25f), {10, 0, 0}), 0.01f);
    EXPECT_LT(Distance(road.RotationAt(road.Length() / 4) * kForward, -kForward), 0.01f);
    EXPECT_NEAR(road.NearestDistance({0, 0, -14}), road.Length() / 2, 0.1f);
}

}  // namespace
}  // namespace kerbside
