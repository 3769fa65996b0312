// The controller's camera modes.

#include "engine/core/Log.h"
#include "game/GameCenter.h"
#include "game/camera/CameraManager.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

constexpr float kSiteGlideSeconds = 2;

/// Every mode starts from here: running, out of the player's hands, and not orbiting.
CameraManager& TakeOver() {
    CameraManager& camera = CameraManager::Instance();
    camera.SetEnable(true);
    camera.SetControl(false);
    camera.SetAround(false);
    camera.SetDIY(false);
    return camera;
}

/// Ends a glide by following `point` under the player's control, unless another mode has taken over meanwhile.
void HandBack(const Handle<GameObject>& point, bool isDIY) {
    CameraManager& camera = CameraManager::Instance();
    // A glide's end may come after another mode has set a new target or begun to orbit; giving
    // control back then would break that mode.
    if (camera.targetFollow != point || camera.isAround) return;
    // The distance has to be measured before control returns, because following pulls the camera
    // to exactly that distance. It is taken from where the glide ended.
    camera.InitDistance();
    camera.SetControl(true);
    camera.SetDIY(isDIY);
}

// A site's camera points are looked up below the trigger the truck is at, so without a truck or a
// trigger there is no point.
GameObject* SitePoint(const Handle<Player>& truck, std::string_view name) {
    const GameObject* trigger = truck ? truck->TargetTrigger() : nullptr;
    return trigger ? trigger->Find(name) : nullptr;
}

}  // namespace

GameObject* GameCenter::GetCameraPosition(std::string_view cameraPositionName) const {
    const GameObject* points = cityScene ? cityScene->Find("CameraPosition") : nullptr;
    return points ? points->Find(cameraPositionName) : nullptr;
}

void GameCenter::SwitchCameraToNormal(bool isIndependentUpdate, float time, Action callBack) {
    log::Info("SwitchCameraToNormal");
    // Keeps the point this glide was started for, so that HandBack can compare it with the target
    // of the moment of arrival.
    const auto onArrived = [point = cameraLookTrans, callBack = std::move(callBack)] {
        // The caller's action goes first: if it switches the camera to another target or into
        // orbit, HandBack notices and leaves that mode alone.
        callBack();
        HandBack(point, false);
    };
    CameraManager& camera = TakeOver();
    // The target must be set before the glide: with no point to glide to, the callback runs inside
    // SetCameraLook, and HandBack would compare against the old target.
    camera.SetCameraFollow(cameraLookTrans.Get());
    camera.SetCameraLook(isIndependentUpdate, cameraLookTrans.Get(), time, {this, onArrived});
}

void GameCenter::SwitchCameraToDIY(float timeDelay) {
    log::Info("SwitchCameraToDIY");
    if (player) StartRoutine(*player, GlideToSiteAfter(timeDelay));
}

Routine GameCenter::GlideToSiteAfter(float seconds) {
    co_await WaitSeconds{seconds};
    // A site that was found finished is already being circled.
    if (!player->TargetTrigger() || CameraManager::Instance().isAround) co_return;

    const Handle<GameObject> point = SitePoint(player, "cameraFollow");
    CameraManager& camera = TakeOver();
    camera.SetCameraFollow(point.Get());
    // The camera glides to one point but afterwards follows another, "cameraFollow", and its
    // distance is measured from that one.
    camera.SetCameraLook(false, SitePoint(player, "cameraLook"), kSiteGlideSeconds,
                         {this, [point] { HandBack(point, true); }});
}

void GameCenter::SwitchCameraToSide() {
    log::Info("SwitchCameraToSide");
    // Sets the target without a glide and without giving control back, so the camera stays where
    // it is until another mode moves it.
    TakeOver().SetCameraFollow(SitePoint(player, "cameraFollow"));
}

void GameCenter::SwitchCameraToBuildingFinish() {
    log::Info("SwitchCameraToBuildingFinish");
    GameObject* point = SitePoint(player, "cameraFinishTarget");
    if (!point && player && player->TargetTrigger()) {
        log::Error("error ,{} has no cameraFinishTarget", player->TargetTrigger()->Name());
    }
    // Has to be read before TakeOver, which clears the flag. An orbit under way thus goes on, now
    // around the finish point; with no such point it stands still, since turning needs a target.
    const bool wasAround = CameraManager::Instance().isAround;
    CameraManager& camera = TakeOver();
    camera.SetCameraFollow(point);
    camera.SetAround(wasAround);
}

void GameCenter::SwitchCameraToAround(GameObject* targetFollow) {
    log::Info("SwitchCameraToAround");
    CameraManager& camera = TakeOver();
    camera.SetCameraFollow(targetFollow);
    camera.SetAround(true);
}

void GameCenter::SwitchCameraToStart(bool isIndependentUpdate, float time, Action callBack) {
    log::Info("SwitchCameraToStart");
    // The follow target is left as it was and control isn't handed back on arrival; the caller's
    // action decides what comes next. In a city without this point the action runs at once.
    TakeOver().SetCameraLook(isIndependentUpdate, GetCameraPosition("Start"), time, std::move(callBack));
}

void GameCenter::SwitchCameraToLookCar(bool isIndependentUpdate, float time, Action callBack) {
    log::Info("SwitchCameraToLookCar");
    TakeOver().SetCameraLook(isIndependentUpdate, GetCameraPosition("Car"), time, std::move(callBack));
}

void GameCenter::SwitchCameraToFullView(bool isIndependentUpdate, float time, Action callBack) {
    log::Info("SwitchCameraToFullView");
    TakeOver().SetCameraLook(isIndependentUpdate, GetCameraPosition("FullView"), time, std::move(callBack));
}

void GameCenter::SwitchCameraToFinish(const Action& onComplete) {
    log::Info("SwitchCameraToFinish");
    onComplete();
}

}  // namespace kerbside
