#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/camera/CameraManager.h"

namespace kerbside {

/// On the world camera: carries out CameraManager's state every frame. It follows the target, turns with one finger,
/// zooms with two, orbits, and wakes the resting cleaners that are tapped.
class CameraFollow final : public Component {
public:
    /// Puts its settings in force.
    void Init();

    void Describe(Fields& fields) override;

private:
    int FrameOrder() const override { return 10; }  // After the truck has moved.
    void OnFrame() override;
    void Follow(const CameraManager& manager);
    void Turn(CameraManager& manager);
    void Pinch(CameraManager& manager);
    void HandlerForWorkRest(CameraManager& manager);

    CameraManager::CameraData settings{.maxZoom = 85,
                                       .minZoom = 55,
                                       .maxRotateY = 70,
                                       .minRotateY = 20,
                                       .speedForMove = 3,
                                       .speedForZoom = 3,
                                       .zoomSize = 70,
                                       .minRotateAngleXZ = -50,
                                       .maxRotateAngleXZ = 50};
    float rotateDamp = 5;
    Vec2 rotateAngles{0};  // The drag, in pixels a frame; it dies away after a flick.
    float pinchSpan = 0;   // Pixels between the fingers in the last frame; 0 if they were not pinching.
};

/// Tests ten times a second whether a named piece of ground lies between a camera and a point.
class CameraCarObstacleCheck final : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Camera> cam;
    Handle<GameObject> checkTrans;
    std::string targetObjName;
    Action onObstacleTrigger, onObstacleUntrigger;

private:
    static constexpr float kInterval = 0.1f;

    void OnFrame() override;
    bool IsHidden() const;

    float duration = kInterval;  // Until the next test.
};

}  // namespace kerbside
