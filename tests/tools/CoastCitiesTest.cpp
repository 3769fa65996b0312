#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/StaticScenery.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

constexpr const char* kCoastCities[] = {"shell_bay", "dune_point", "coral_quay", "port_sunny", "palm_harbour"};

/// The ground across the road from a plot, in the plot's frame (x along the road, +z away from it), over which the
/// camera swings round the site and lies back on a drag.
constexpr float kSwingLeft = -17, kSwingRight = 23, kSwingNear = -11, kSwingFar = -49;
/// Taller than a row of beach huts or a parasol, lower than any house of the street.
constexpr float kLowEnough = 4.5f;

struct Frame {
    Vec3 origin;
    Quat rotation;
    Vec3 Local(Vec3 point) const { return glm::inverse(rotation) * (point - origin); }
};

/// Each repair site's plot frame, found from its queue point, which stands at (-2.2, 0, 1.8) in it.
std::vector<Frame> PlotFrames(GameObject& city) {
    std::vector<Frame> frames;
    city.Visit([&](const GameObject& object) {
        if (object.Name() != "queue") return;
        const Quat rotation = object.Rotation();
        frames.push_back({object.Position() - rotation * Vec3(-2.2f, 0, 1.8f), rotation});
    });
    return frames;
}

// Nothing tall stands between the camera and the work: where it swings round a coast site there are only huts,
// grass and parasols, and the street there is not left bare.
TEST(CoastCities, KeepTallSceneryOutOfTheCameraSwingRoundEachSite) {
    LogCapture log;
    playtest::Session game;
    for (const char* title : kCoastCities) {
        GameObject* city = Resources::InstantiateInactive(std::string("Prefabs/Cities/") + title);
        ASSERT_NE(city, nullptr) << title;
        const std::vector<Frame> frames = PlotFrames(*city);
        ASSERT_GE(frames.size(), 3u) << title;
        const StaticScenery* scenery = city->Find<StaticScenery>("Scenery");
        ASSERT_NE(scenery, nullptr) << title;
        std::vector<int> lowPieces(frames.size()), tallPieces(frames.size());
        for (const StaticScenery::Placement& placement : scenery->Placements()) {
            const Vec3 at{placement.matrix[3]};
            const float height = placement.mesh->GetBounds().max.y * glm::length(Vec3(placement.matrix[1]));
            for (size_t i = 0; i < frames.size(); ++i) {
                const Vec3 local = frames[i].Local(at);
                const bool inSwing =
                    local.x > kSwingLeft && local.x < kSwingRight && local.z < kSwingNear && local.z > kSwingFar;
                if (inSwing) ++(height < kLowEnough ? lowPieces : tallPieces)[i];
            }
        }
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(tallPieces[i], 0) << title << " site " << i;
            EXPECT_GT(lowPieces[i], 5) << title << " site " << i;
        }
        city->Destroy();
    }
}

}  // namespace
}  // namespace kerbside
