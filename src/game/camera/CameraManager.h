#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"
#include "framework/base/Singleton.h"

namespace kerbside {

class Camera;

/// What the world camera is doing, and its elementary moves. GameCenter sets the modes; CameraFollow carries them out.
class CameraManager final : public SingletonComponent<CameraManager> {
public:
    struct CameraData {
        float maxZoom = 0, minZoom = 0;        // Field of view, in degrees.
        float maxRotateY = 0, minRotateY = 0;  // Pitch, in degrees.
        float speedForMove = 0;                // Degrees a second for each pixel of drag.
        float speedForZoom = 0;                // Degrees a second for each pixel of pinch.
        float zoomSize = 0;
        float minRotateAngleXZ = 0, maxRotateAngleXZ = 0;
    };

    /// The rig: the object tagged "CameraControl".
    GameObject* cameraControl();
    Camera* mainCamera();

    void SetCameraData(const CameraData& value) { cameraData = value; }
    void SetCameraFollow(GameObject* target) { targetFollow = target; }
    void SetDIY(bool value) { isDIY = value; }
    void SetAround(bool value) { isAround = value; }
    void SetEnable(bool value) { isEnable = value; }
    void SetControl(bool value);
    /// Keeps the camera as far from the followed point as it is now.
    void InitDistance();
    void SetZoomCamera(float zoomData);

    /// Glides to the point's pose, in place of any glide under way. With no point, `callBack` runs at once.
    void SetCameraLook(bool isIndependentUpdate, GameObject* target, float time, Action callBack);
    /// Ends any glide without its callback and leaves the camera at rest.
    void Stop();

    void RotateCameraAroundXZ(float rotateOffset);
    void RotateCameraAroundY(float rotateOffset);
    void ZoomCamera(float zoomOffset);
    bool IsPointerOverUIObject() const;

    Handle<GameObject> targetFollow, targetLook;
    float distance = 0;
    bool isAround = false;   // Orbits by itself.
    bool isControl = false;  // Follows, and answers drags and pinches.
    bool isDIY = false;      // Keeps its own rotation while it follows.
    bool isEnable = false;
    float currentRotateAngleXZ = 0;
    CameraData cameraData;

private:
    GameObject* CameraObject();

    Handle<GameObject> rig;
    Handle<Camera> camera;
};

}  // namespace kerbside
