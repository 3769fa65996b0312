/*
 * Holds the camera's mode flags and target, and carries out single turns, zooms and glides on
 * request. The steps use real time, so they don't depend on the time scale, and those that need a
 * camera or a target do nothing without it.
 */
#include "game/camera/CameraManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace kerbside {

GameObject* CameraManager::cameraControl() {
    if (!rig) rig = Scene::Get().FindWithTag("CameraControl");
    return rig.Get();
}

Camera* CameraManager::mainCamera() {
    if (!camera) camera = Camera::Main();
    return camera.Get();
}

GameObject* CameraManager::CameraObject() {
    return mainCamera() ? &camera->Owner() : nullptr;
}

// Each call, even with the same value, also restarts the sum of the player's turns from zero.
void CameraManager::SetControl(bool value) {
    currentRotateAngleXZ = 0;
    isControl = value;
}

void CameraManager::InitDistance() {
    const GameObject* eye = CameraObject();
    if (eye && targetFollow) distance = Distance(targetFollow->Position(), eye->Position());
}

void CameraManager::SetZoomCamera(float zoomData) {
    if (mainCamera()) camera->SetFieldOfView(zoomData);
}

// The old glide is killed before the target is checked, so a missing point also stops the camera.
// Turn and move last equally long; only the move carries the callback, which therefore runs once.
void CameraManager::SetCameraLook(bool isIndependentUpdate, GameObject* target, float time, Action callBack) {
    targetLook = target;
    GameObject* eye = CameraObject();
    if (eye) tween::KillAll(*eye);
    if (!eye || !target) return callBack();

    const Clock clock = isIndependentUpdate ? Clock::Real : Clock::Game;
    tween::Rotate(*eye, {.to = target->EulerAngles(), .seconds = time, .clock = clock});
    tween::Move(*eye, {.to = target->Position(), .seconds = time, .clock = clock, .onComplete = std::move(callBack)});
}

void CameraManager::Stop() {
    if (const GameObject* eye = CameraObject()) tween::KillAll(*eye);
    SetControl(false);
    isEnable = isAround = isDIY = false;
}

void CameraManager::RotateCameraAroundXZ(float rotateOffset) {
    GameObject* eye = CameraObject();
    if (!eye || !targetFollow) return;
    // Ten pixels at a speed of 3 in a frame of 0.02 seconds turn the camera by 0.6 degrees.
    eye->RotateAround(targetFollow->Position(), kUp, Time::Delta(Clock::Real) * rotateOffset * cameraData.speedForMove);
}

void CameraManager::RotateCameraAroundY(float rotateOffset) {
    GameObject* eye = CameraObject();
    if (!eye || !targetFollow) return;
    const float angle = Time::Delta(Clock::Real) * rotateOffset * cameraData.speedForMove;
    const float pitch = eye->EulerAngles().x + angle;
    // Only the limit in the direction of the turn is tested, so a camera outside the range can
    // still turn back into it. A step that would reach the limit is dropped whole: at a maximum of
    // 70, a pitch of 69.8 plus 0.6 stays at 69.8.
    if (rotateOffset > 0 ? pitch >= cameraData.maxRotateY : pitch <= cameraData.minRotateY) return;
    eye->RotateAround(targetFollow->Position(), eye->Right(), angle);
}

void CameraManager::ZoomCamera(float zoomOffset) {
    if (!mainCamera()) return;
    const float degrees = camera->FieldOfView() + Time::Delta(Clock::Real) * zoomOffset * cameraData.speedForZoom;
    camera->SetFieldOfView(std::max(std::min(degrees, cameraData.maxZoom), cameraData.minZoom));
}

bool CameraManager::IsPointerOverUIObject() const {
    return IsPointerOverInterface(Input::PointerPosition());
}

}  // namespace kerbside
