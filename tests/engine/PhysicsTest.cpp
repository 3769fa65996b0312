/*
 * Checks overlap queries, raycasts and falling bodies against small scenes of boxes. MakeBox puts
 * a box on a named layer, and the queries select by a mask of such layers. Except for the thrown
 * body, no frame runs between a change and the query after it, so queries must pick up moved,
 * disabled and destroyed objects by themselves.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

BoxCollider& MakeBox(Vec3 position, Vec3 size, std::string_view layer = "Default") {
    GameObject& object = GameObject::Create("box");
    object.SetPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    object.SetLayer(LayerNumber(layer));
    return box;
}

TEST(Physics, OverlapsFollowTheShapeNotItsBounds) {
    BoxCollider& plank = MakeBox(Vec3{0}, {10, 1, 1});
    plank.Owner().SetEulerAngles({0, 45, 0});
    EXPECT_TRUE(physics::CheckSphere({3, 0, -3}, 0.1f, kAllLayers));
    // The plank runs towards +x and -z, so this point lies square to it, 1.41 from its axis and
    // 0.91 from its surface: radius 0.8 misses and 1 touches. Both spheres are within the plank's
    // axis-aligned bounds, which reach 3.9.
    EXPECT_FALSE(physics::CheckSphere({1, 0, 1}, 0.8f, kAllLayers));
    EXPECT_TRUE(physics::CheckSphere({1, 0, 1}, 1, kAllLayers));
    EXPECT_FALSE(physics::CheckBox({{2, 0, 2}, Vec3{1}}, kAllLayers));
    // The second vector holds half sizes: the near corner is at (0.2, 0, 0.2), only 0.28 from the
    // axis and so inside the plank.
    EXPECT_TRUE(physics::CheckBox({{1.2f, 0, 1.2f}, Vec3{1}}, kAllLayers));
    EXPECT_TRUE(physics::CheckBox({Vec3{0}, Vec3{50}}, kAllLayers));
}

TEST(Physics, QueriesSeeTheSceneAsItIsNowInAStableOrder) {
    BoxCollider &first = MakeBox(Vec3{0}, Vec3{1}, "Garbage"), &second = MakeBox(kRight, Vec3{1}, "Garbage");
    MakeBox(Vec3{0}, Vec3{1}, "Cleaner");
    GameObject& truck = GameObject::Create("truck");
    second.Owner().SetParent(&truck);
    const auto found = [] { return physics::OverlapSphere(Vec3{0}, 2, MaskOf("Garbage")); };
    first.Owner().SetActive(false);
    EXPECT_EQ(found(), std::vector<Collider*>{&second});
    first.Owner().SetActive(true);
    // Enabling the first box again does not move it to the back of the order.
    EXPECT_EQ(found(), (std::vector<Collider*>{&first, &second}));
    truck.SetPosition({9, 0, 0});
    first.Owner().Destroy();
    EXPECT_TRUE(found().empty());
}

TEST(Physics, RaysHitTheNearestFirstHoweverLong) {
    BoxCollider &far = MakeBox({0, 0, 900}, Vec3{2}), &near = MakeBox({0, 0, 5}, Vec3{2});
    MakeBox({3, 0, 7}, Vec3{2});
    far.SetTrigger(true);
    const auto hits = physics::RaycastAll({}, physics::kUnlimited, kAllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_NEAR(hits[1].distance, 899, 0.02f);
    EXPECT_FALSE(physics::Raycast({}, 3.9f, kAllLayers));
}

TEST(Physics, AThrownBodyLandsOnItsLayersAndPassesThroughOthers) {
    MakeBox({0, -1, 0}, {100, 2, 100}, "Ground");
    MakeBox({2, 2, 0}, {1, 4, 10});
    GameObject& cleaner = GameObject::Create("cleaner");
    cleaner.AddComponent<CapsuleCollider>().SetCenter({0, 0.5f, 0});
    RigidBody& body = cleaner.AddComponent<RigidBody>();
    body.collidesWith = {"Ground"};
    body.freezeRotation = true;
    cleaner.SetPosition({0, 4.9f, 0});
    // With gravity near 9.8, the fall of 4.9 takes one second, hence the landing at x 4. On the
    // way the body crosses the box between x 1.5 and 2.5 at heights below its top of 4, so it
    // would be stopped if layers were ignored.
    body.velocity = {4, 0, 0};
    RunSeconds(2.5);
    EXPECT_NEAR(cleaner.Position().y, 0, 0.05f);
    EXPECT_NEAR(cleaner.Position().x, 4, 0.5f);

    cleaner.SetPosition({20, 3, 0});
    RunSeconds(0.2);
    EXPECT_NEAR(cleaner.Position().x, 20, 0.01f);
    body.SetKinematic(true);
    const Vec3 held = cleaner.Position();
    RunSeconds(1);
    EXPECT_EQ(cleaner.Position(), held);
}

}  // namespace
}  // namespace kerbside
