/*
 * Checks that a camera's projections agree with one another and adapt to the shape of the screen.
 * Points are projected to pixels and followed back along a ray, and the camera's matrices are
 * compared with its own viewport result. No frame has to run, because changes to the pose or the
 * screen count at once.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace kerbside {
namespace {

TEST(Camera, ScreenRaysLeadBackToThePointsThatWereProjected) {
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.Owner().SetPosition({3, 12, -9});
    camera.Owner().SetEulerAngles({40, -20, 0});
    camera.SetViewport({{0.25f, 0.5f}, {1, 1}});
    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const Vec3 point{1, 2, 3};
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w and mapping -1 to 1 onto 0 to 1 turns clip space into viewport space.
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewportPoint(point))), 1e-4f);
    }
}

TEST(Camera, ATallerScreenSeesTheSameWidth) {
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.SetFieldOfView(90);
    // With 90 degrees, the view at depth 16 reaches 16 up and, at 9:16, 9 sideways, so this is its
    // top right corner. At height 1260 the point stays at the right edge, but at 630 + 480 = 1110
    // there is room above it.
    const Vec3 topRightAt9To16{9, 16, 16};
    for (const int height : {960, 1260}) {
        Screen::SetSize(540, height);
        const Vec3 pixel = camera.WorldToScreenPoint(topRightAt9To16);
        EXPECT_NEAR(pixel.x, 540, 0.01f);
        EXPECT_NEAR(pixel.y, static_cast<float>(height) / 2 + 480, 0.01f);
    }
}

}  // namespace
}  // namespace kerbside
