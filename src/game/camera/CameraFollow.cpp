/*
 * Turns touches and the modes held in CameraManager into camera movement, frame by frame. While
 * the player has control, the camera first follows its target, then turns and zooms around it; an
 * automatic orbit runs on its own flag. The limits and speeds are set here but applied by
 * CameraManager, so Init must hand them over before they count. A second component, independent of
 * the first, reports whether a point is hidden by a piece of ground.
 */
#include "game/camera/CameraFollow.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/util/PhysicsExt.h"
#include "simulation/cleaner/CleanerManager.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

constexpr float kOrbitOffset = 3;

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    fields("speedForMove", settings.speedForMove);
    fields("speedForZoom", settings.speedForZoom);
    fields("maxZoom", settings.maxZoom);
    fields("minZoom", settings.minZoom);
    fields("maxRotateY", settings.maxRotateY);
    fields("minRotateY", settings.minRotateY);
    fields("rotateDamp", rotateDamp);
    fields("zoomSize", settings.zoomSize);
    fields("minRotateAngleXZ", settings.minRotateAngleXZ);
    fields("maxRotateAngleXZ", settings.maxRotateAngleXZ);
}

void CameraFollow::Init() {
    CameraManager::Instance().SetCameraData(settings);
}

void CameraFollow::OnFrame() {
    CameraManager& manager = CameraManager::Instance();
    // A flick dies away on game time but turns on real time, so in a pause it would spin the camera for ever.
    if (!manager.isControl || Time::Scale() == 0) rotateAngles = Vec2{0};
    if (!manager.isEnable) return;

    if (manager.isControl) {
        Follow(manager);
        Turn(manager);
        Pinch(manager);
    }
    if (manager.isAround) manager.RotateCameraAroundXZ(kOrbitOffset);
    HandlerForWorkRest(manager);
}

void CameraFollow::Follow(const CameraManager& manager) {
    const GameObject* target = manager.targetFollow.Get();
    if (!target) return;
    GameObject& eye = Owner();
    // The wanted place lies `distance` behind the target along the camera's own line of sight. The
    // height is then put back to the present one, so following moves the camera only horizontally.
    Vec3 wanted = target->Position() - eye.Forward() * manager.distance;
    wanted.y = eye.Position().y;
    eye.SetPosition(Lerp(eye.Position(), wanted, Time::Delta()));
    if (!manager.isDIY) eye.SetRotation(Lerp(eye.Rotation(), target->Rotation(), Time::Delta()));
}

void CameraFollow::Turn(CameraManager& manager) {
    if (Input::TouchCount() == 1 && !manager.IsPointerOverUIObject()) {
        rotateAngles = Input::Touches().front().delta;
        MainWindow::Send(MainWindow::kShowCameraReset);
    }
    // The drag shrinks by a share of itself each frame: with a damping of 5 and a frame of 0.02
    // seconds, 100 pixels become 90, then 81. A finger still down overwrites it with the new delta
    // first.
    rotateAngles = Lerp(rotateAngles, Vec2{0}, Time::Delta() * rotateDamp);
    manager.RotateCameraAroundXZ(rotateAngles.x);
    manager.currentRotateAngleXZ += rotateAngles.x;
    manager.RotateCameraAroundY(-rotateAngles.y);
}

void CameraFollow::Pinch(CameraManager& manager) {
    // Taking the old span and leaving 0 means that each early return below also ends the pinch, so
    // the next one can't be measured against a stale span.
    const float lastSpan = std::exchange(pinchSpan, 0);
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2 || std::ranges::any_of(touches, IsPointerOverInterface, &Touch::position)) return;

    MainWindow::Send(MainWindow::kShowCameraReset);
    pinchSpan = glm::distance(touches[0].position, touches[1].position);
    // Fingers spreading from 100 to 120 pixels give -20, which narrows the field of view and so
    // zooms in. The first frame of a pinch has no earlier span and only records one.
    if (lastSpan > 0 && touches[1].phase != TouchPhase::Began) manager.ZoomCamera(lastSpan - pinchSpan);
}

void CameraFollow::HandlerForWorkRest(CameraManager& manager) {
    if (Input::TouchCount() != 1 || !manager.mainCamera()) return;
    CleanerManager::Instance().HandlerForWorkRest(
        manager.mainCamera()->ScreenPointToRay(Input::Touches().front().position));
}

void CameraCarObstacleCheck::Describe(Fields& fields) {
    fields("cam", cam);
    fields("checkTrans", checkTrans);
    fields("targetObjName", targetObjName);
}

void CameraCarObstacleCheck::OnFrame() {
    // One of the two actions runs at every test, not just when the answer changes, so their
    // handlers must bear repetition.
    if (duration < 0) {
        (IsHidden() ? onObstacleTrigger : onObstacleUntrigger)();
        duration = kInterval;
    }
    duration -= Time::Delta();
}

bool CameraCarObstacleCheck::IsHidden() const {
    if (!cam || !checkTrans) return false;
    const Vec3 from = cam->Owner().Position(), to = checkTrans->Position();
    const auto hit =
        physics::Raycast({from, Normalized(to - from)}, Distance(from, to), MaskOf(LayerConfig::groundLayer()));
    // Only the hit that the ray reports is compared, so another piece of ground in front of the
    // named one gives false.
    return hit && hit->collider->Owner().Name() == targetObjName;
}

KERBSIDE_COMPONENT(CameraFollow);
KERBSIDE_COMPONENT(CameraCarObstacleCheck);

}  // namespace kerbside
