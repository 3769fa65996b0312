/*
 * Renders small scenes in a real 180 by 320 window and judges them by the pixels that come out. A
 * test puts objects over a green lawn and calls Draw, which renders one frame and keeps a copy of
 * its pixels in the fixture. Seen then looks up the colour at a world point in that stored copy,
 * so a change to the scene shows only after another Draw.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"
#include "support/Frames.h"
#include "support/Shapes.h"

namespace kerbside {
namespace {

constexpr Color kGrass = Color::FromHex(0x8fd463), kRed{1, 0, 0}, kBlue{0, 0, 1};

Mat4 At(Vec3 position) {
    return ComposeMatrix(position, kNoRotation, Vec3{1});
}

float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// A lawn seen from above, really drawn.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Global<GlWindow>();
        Screen::SetSize(180, 320);
        camera.Owner().SetPosition({0, 16, -14});
        camera.Owner().LookAt(Vec3{0});
        // Centred half a unit down, the one-unit-thick box has its top at height 0, the plane that
        // ShadowOf projects onto.
        scenery.Place(BoxMesh({400, 1, 400}, kGrass), At({0, -0.5f, 0}));
    }

    static MeshRenderer& Add(std::shared_ptr<const Mesh> mesh, Vec3 position) {
        auto& renderer = GameObject::Create("thing").AddComponent<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        renderer.Owner().SetPosition(position);
        return renderer;
    }

    FrameStats Draw() {
        const FrameStats stats = Renderer::Get().DrawFrame();
        picture = Renderer::Get().ReadPixels();
        return stats;
    }

    // Picture rows count from the top but screen y from the bottom, so the row is flipped. Screen
    // pixel (90, 160) lies in row 320 - 1 - 160 = 159 and starts at byte 4 * (159 * 180 + 90) =
    // 114840.
    Color Seen(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const size_t at = 4 * ((picture.height - 1 - ToInt(pixel.y)) * picture.width + ToInt(pixel.x));
        return Color::FromHex(picture.rgba.at(at) << 16 | picture.rgba.at(at + 1) << 8 | picture.rgba.at(at + 2));
    }

    // Slides the point along the sun's direction down to height 0. With a direction of (1, -3, 0),
    // the point (-3, 3, -3) lands at (-2, 0, -3). The height is divided by sun.y, so the direction
    // must not be level.
    static Vec3 ShadowOf(Vec3 point) {
        const Vec3 sun = Lighting::Current().SunDirection();
        return point - sun * (point.y / sun.y);
    }

    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    StaticScenery& scenery = GameObject::Create("scenery").AddComponent<StaticScenery>();
    Picture picture;
};

TEST_F(Drawing, SunlitSurfacesKeepTheirColourAndShadowsAreNeverBlack) {
    // The last caster hangs at height 20, above the camera at 16: it is outside the picture, yet
    // its shadow must fall on the visible lawn.
    const Vec3 moving{-3, 3, -3}, fixed{-3, 3, 2}, outOfSight{-16, 20, -16};
    Add(BoxMesh({2, 0.2f, 2}, kGrass), moving);
    for (const Vec3 place : {fixed, outOfSight}) scenery.Place(BoxMesh({2, 0.2f, 2}, kGrass), At(place));
    Draw();

    for (const Vec3 lit : {Vec3{3, 0, -5}, moving, fixed}) EXPECT_LT(Difference(Seen(lit), kGrass), 0.03f);
    for (const Vec3 caster : {moving, fixed, outOfSight}) EXPECT_NEAR(Seen(ShadowOf(caster)).g / kGrass.g, 0.7f, 0.08f);
}

TEST_F(Drawing, MaterialValuesChangeOnlyTheirOwnObject) {
    const auto slab = BoxMesh({3, 0.1f, 3});
    // Half-transparent blue gives the midpoint with the lawn, so green drops from 0.83 to about
    // 0.42. Additive red pushes the lawn's red past 1, where it is cut off, and leaves green and
    // blue as they were.
    const struct {
        Vec3 place;
        Material material;
        Color expected;
    } cases[] = {
        {{-2, 0.1f, 4}, {}, {}},
        {{2, 0.1f, 4}, {.color = kRed}, kRed},
        {{-2, 0.1f, 0}, {.tintColor = kBlue.WithAlpha(0.5f)}, Mix(kGrass, kBlue, 0.5f)},
        {{2, 0.1f, 0}, {.dissolveAmount = 0.95f}, kGrass},
        {{-2, 0.1f, -4}, {.color = kBlue, .dissolveAmount = 0.01f}, kBlue},
        {{2, 0.1f, -4}, {.color = kRed, .blend = Blend::Additive, .unlit = true}, {1, kGrass.g, kGrass.b}},
    };
    // A scale of -1 on one axis reverses the winding of the triangles, so back-face culling would
    // hide the visible sides if the renderer did not allow for it.
    for (const float mirror : {1.0f, -1.0f}) {
        std::vector<MeshRenderer*> slabs;
        for (const auto& each : cases) {
            slabs.push_back(&Add(slab, each.place));
            slabs.back()->GetMaterial() = each.material;
            slabs.back()->Owner().SetLocalScale({mirror, 1, 1});
        }
        Draw();
        for (const auto& each : cases) {
            EXPECT_LT(Difference(Seen(each.place), each.expected), 0.04f) << &each - cases << " at scale " << mirror;
        }
        // The next round puts its slabs in the same places, so these must go first.
        for (MeshRenderer* each : slabs) each->Owner().Destroy();
    }
}

TEST_F(Drawing, ACrowdTakesAFewCallsAndWhatIsUnseenTakesNothing) {
    const FrameStats bare = Draw();
    const auto common = BoxMesh(Vec3{0.2f});
    for (int i = 0; i < 300; ++i) {
        const int row = i / 20, column = i % 20;
        const Vec3 place{static_cast<float>(column) * 0.3f - 3, 1, static_cast<float>(row) * 0.3f};
        // Of the two visible boxes in each round, this one shares its mesh and can be instanced,
        // while the next has a mesh of its own and can only be merged.
        Add(common, place);
        Add(BoxMesh(Vec3{0.2f}), place + kUp);
        Add(common, place + kRight * 100.0f);
        scenery.Place(common, At(place - kForward * 100.0f));
    }
    const FrameStats crowded = Draw();
    EXPECT_EQ(crowded.drawCalls - bare.drawCalls, 4);  // One instanced and one merged, in each pass.
    // Two passes, 600 visible boxes and 12 triangles a box; the 600 boxes moved 100 units away
    // must add nothing.
    EXPECT_EQ(crowded.triangles - bare.triangles, 2 * 600 * 12);
}

TEST_F(Drawing, ALaterCameraDrawsItsOwnLayerOverTheFirst) {
    // This box sits exactly on the line from the camera to the origin, so it hides the red box
    // there unless that one is drawn later without regard to depth.
    Add(BoxMesh(Vec3{3}, kBlue, Glow::Always), {0, 4, -3.5f});
    Add(BoxMesh(Vec3{1}, kRed, Glow::Always), Vec3{0}).Owner().SetLayer(LayerNumber("Preview"));
    camera.SetCullingMask(~MaskOf("Preview"));
    Camera& preview = *camera.Owner().Clone().GetComponent<Camera>();
    preview.SetCullingMask(MaskOf("Preview"));
    // Clearing depth alone keeps the first camera's colours and lets the red box cover the nearer
    // blue one.
    preview.SetClearMode(ClearMode::Depth);

    preview.SetDepth(1);
    Draw();
    EXPECT_EQ(Seen(Vec3{0}), kRed);
    EXPECT_EQ(Seen({1.2f, 4, -3.5f}), kBlue);
    preview.SetDepth(-1);
    Draw();
    EXPECT_EQ(Seen(Vec3{0}), kBlue);
}

TEST_F(Drawing, TheLatestLightingHoldsAndLampsShineAtNight) {
    const Vec3 lamp{0, 0.1f, 0}, lawn{3, 0, -4};
    Add(BoxMesh({2, 0.1f, 2}, kGrass, Glow::AtNight), lamp);
    GameObject::Create("day").AddComponent<Lighting>();
    auto& night = GameObject::Create("night").AddComponent<Lighting>();
    night.Settings() = {.ambientStrength = 0.2f, .sunStrength = 0, .nightGlow = 1};
    Draw();
    EXPECT_LT(Seen(lawn).g, 0.4f);
    EXPECT_GT(Seen(lamp).r, 0.9f);

    night.SetEnabled(false);
    Draw();
    for (const Vec3 point : {lamp, lawn}) EXPECT_LT(Difference(Seen(point), kGrass), 0.03f);
}

TEST_F(Drawing, LinesAndParticlesShowWhereTheyAre) {
    auto& line = GameObject::Create("beam").AddComponent<LineRenderer>();
    line.SetPosition(0, {-3, 2, -4});
    line.SetPosition(1, {3, 2, -4});
    line.SetWidth(1, 1);
    line.GetMaterial().color = kBlue;
    auto& drop = GameObject::Create("drop").AddComponent<ParticleSystem>();
    drop.Owner().SetPosition({0, 6, 3});
    // With gravity 8 the drop falls 8 / 2 * 1 * 1 = 4 units in one second, from height 6 to the 2
    // at which it is looked for.
    drop.Settings() = {.burst = 1, .life = Vec2{9}, .gravity = 8, .shape = Stamp::Disc, .colors = {kRed}};
    drop.Stop();
    drop.Play();
    RunSeconds(1);
    Draw();
    EXPECT_LT(Difference(Seen({0, 2, -4}), kBlue), 0.1f);
    EXPECT_LT(Difference(Seen({0, 2, 3}), kRed), 0.03f);
}

TEST_F(Drawing, AMeshOutlivesTheContextThatDrewIt) {
    const Vec3 place{0, 1, 0};
    Add(BoxMesh(Vec3{2}, kRed), place).GetMaterial().unlit = true;
    Draw();
    // Anything the meshes held on the graphics card goes with this context, so the next Draw must
    // upload the box and the lawn afresh.
    DropGlobal<GlWindow>();
    DropGlobal<Renderer>();
    Global<GlWindow>();
    Draw();
    EXPECT_EQ(Seen(place), kRed);
    EXPECT_LT(Difference(Seen({-3, 0, -4}), kGrass), 0.03f);
}

}  // namespace
}  // namespace kerbside
