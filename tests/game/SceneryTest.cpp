/*
 * Checks small scripts attached to scene objects. Each test builds an object, adds the component,
 * and reads back its sprite, scale, position or physics parts, in three cases after running
 * simulated frames. The clip test runs no frames: it calls the playable directly and looks at the
 * container's children at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "sites/scenery/SceneScripts.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

// Each frame's page as a digit, '-' before the first; 60 frames make a second.
TEST(SequenceAnim, TurnsAPageEveryThreeHundredthsOfASecondAndStartsOver) {
    const Sprite pages[3];
    const struct {
        // A frame lasts about 0.0167 seconds, so 0.03 seconds are passed on every second frame and
        // each page stays for two: "001122", then page 0 again. With no pages the image must stay
        // without a sprite for all 12 frames.
        int pageCount;
        std::string shown;
    } cases[] = {{3, "--0011220011"}, {0, "------------"}};
    for (const auto& each : cases) {
        GameObject& object = GameObject::Create("flag");
        Image& image = object.AddComponent<Image>();
        SequenceAnim& book = object.AddComponent<SequenceAnim>();
        for (int i = 0; i < each.pageCount; ++i) book.sprites.push_back(&pages[i]);
        std::string shown;
        for (size_t frame = 0; frame < each.shown.size(); ++frame) {
            RunFrames(1);
            const Sprite* page = image.GetSprite();
            // The pages lie in one array, so subtracting its start from the sprite's pointer gives
            // the page index.
            shown += page ? static_cast<char>('0' + (page - pages)) : '-';
        }
        EXPECT_EQ(shown, each.shown) << each.pageCount;
    }
}

TEST(SceneScripts, AGrowingObjectStandsAtFullSizeAfterASecond) {
    GameObject& object = GameObject::Create("tree");
    // The scale of 3 must not matter: after half a second the object stands near 0.5, not near
    // half of 3.
    object.SetLocalScale(Vec3{3});
    object.AddComponent<BuildingAnim>();
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalScale().x, 0.5f, 0.03f);
    RunSeconds(0.6);
    EXPECT_EQ(object.LocalScale(), Vec3{1});
}

TEST(SceneScripts, ASnappingObjectReturnsToItsParentsOriginEveryThreeTenths) {
    GameObject& parent = GameObject::Create("mast");
    GameObject& object = GameObject::Create("flag", &parent);
    object.AddComponent<ForceIdentity>();
    object.SetLocalPosition({2, 0, 0});
    // The two checks stand on either side of the 0.3 second mark, at 0.25 and 0.35 seconds.
    RunSeconds(0.25);
    EXPECT_EQ(object.LocalPosition(), (Vec3{2, 0, 0}));
    RunSeconds(0.1);
    EXPECT_EQ(object.LocalPosition(), Vec3{0});
}

TEST(SceneScripts, AClipLetsTheChildrenOfItsContainerFall) {
    GameObject& container = GameObject::Create("wall");
    GameObject& loose = GameObject::Create("brick", &container);
    GameObject& heavy = GameObject::Create("beam", &container);
    // This child already has a body. The clip must keep it, mass 9 included, and add just the
    // missing collider, while the grandchild "mortar" gets no body.
    heavy.AddComponent<RigidBody>().mass = 9;
    GameObject& below = GameObject::Create("mortar", &loose);

    MovieAsset& asset = GameObject::Create("clip").AddComponent<MovieAsset>();
    asset.m_Fail = &container;
    asset.CreatePlayable()->OnBehaviourPlay();
    for (const GameObject* piece : {&loose, &heavy}) {
        EXPECT_TRUE(piece->GetComponent<RigidBody>() && piece->GetComponent<BoxCollider>()) << piece->Name();
    }
    EXPECT_EQ(heavy.GetComponent<RigidBody>()->mass, 9);
    EXPECT_FALSE(below.GetComponent<RigidBody>());
}

}  // namespace
}  // namespace kerbside
