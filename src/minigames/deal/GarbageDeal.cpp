/*
 * Opens the processing scene over the city, passes the player's input to the station being visited
 * and takes it all down again. Open finds or builds the scene, hides the city's display and shows
 * the window a moment later; pressing Next or calling Unload brings the display back. Inside the
 * scene KQGarbageDealControl is the switchboard: its mtype decides which station is active, which
 * lights and background are used, and where clicks, long presses and resets go. The station
 * handles may be empty, and a call meant for an empty one does nothing.
 */
#include "minigames/deal/GarbageDeal.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"
#include "minigames/deal/Stations.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

// The camera

void GarbageDealCameraControl::Describe(Fields& fields) {
    fields("mMainCamera", mMainCamera);
    fields("mBuriedDefaultPos", mBuriedDefaultPos);
    fields("mBuriedPos", mBuriedPos);
    fields("BurningRoomDefauiltPos", BurningRoomDefauiltPos);
    fields("BurningRoomPos", BurningRoomPos);
    fields("mBurningBehindAni", mBurningBehindAni);
    fields("mCompressDefaultPos", mCompressDefaultPos);
    fields("mCompressPos", mCompressPos);
}
KERBSIDE_COMPONENT(GarbageDealCameraControl);

Camera* GarbageDealCameraControl::SceneCamera() const {
    // The result is null when no camera is set or its object has no Camera, so callers have to
    // check it.
    return mMainCamera ? mMainCamera->GetComponent<Camera>() : nullptr;
}

void GarbageDealCameraControl::SetCameraActive(bool active) {
    if (mMainCamera) mMainCamera->SetActive(active);
}

// Local position and angles are copied across, so the camera ends up at the pose only if both sit
// in the same parent space.
void GarbageDealCameraControl::MoveTo(const Handle<GameObject>& pose, float fieldOfView) {
    if (!mMainCamera || !pose) return;
    GameObject& camera = *mMainCamera;
    // Stops an earlier move, including its field of view, which is tweened on the same object; two
    // moves would pull against each other.
    tween::KillAll(camera);
    tween::MoveLocal(camera, {.to = pose->LocalPosition(), .seconds = kMoveSeconds});
    tween::RotateLocal(camera, {.to = pose->LocalEulerAngles(), .seconds = kMoveSeconds});
    // A field of view of 0 or less means that the lens keeps its present one.
    if (Camera* lens = SceneCamera(); lens && fieldOfView > 0) {
        tween::Property<float>(
            camera, {.to = fieldOfView, .seconds = kMoveSeconds}, [lens] { return lens->FieldOfView(); },
            [lens](float v) { lens->SetFieldOfView(v); });
    }
}

// The lights

void KQLightsControl::Describe(Fields& fields) {
    fields("DefaultLight", DefaultLight);
    fields("mBurnLights", mBurnLights);
    fields("mBurnNightLight", mBurnNightLight);
    fields("mCompressNightLight", mCompressNightLight);
}
KERBSIDE_COMPONENT(KQLightsControl);

void KQLightsControl::FetchGarbageDealWithType(KQGarbageDealType type) {
    const t_cityBean* city = BeanManager::Instance().GetCityBean(GameData::Instance().commonData.CurCityId());
    // A city without a record counts as day.
    const bool night = city && city->m_IsNight == 1;
    // Two helpers, because mBurnLights is a component and is switched through its owner, while the
    // other lights are plain objects.
    const auto show = [](const auto& object, bool on) {
        if (object) object->Owner().SetActive(on);
    };
    const auto showObject = [](const Handle<GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    };
    // The default light and the burn lights exclude each other: Burn has its own set, and the
    // other two stations share the default.
    showObject(DefaultLight, type != KQGarbageDealType::Burn);
    show(mBurnLights, type == KQGarbageDealType::Burn);
    if (type == KQGarbageDealType::Burn) showObject(mBurnNightLight, night);
    if (type == KQGarbageDealType::compress) showObject(mCompressNightLight, night);
    // The little lights start dark on any visit and come on through ShowLittleLights.
    if (mBurnLights) mBurnLights->HiddenAllLittleLights();
}

void KQLightsControl::ShowLittleLights() {
    if (mBurnLights) mBurnLights->ShowLittleLights();
}

void KQLightsControl::HiddenAllLights() {
    for (const auto& object : {DefaultLight, mBurnNightLight, mCompressNightLight})
        if (object) object->SetActive(false);
    if (mBurnLights) mBurnLights->Owner().SetActive(false);
}

// The scene's root

void KQGarbageDealControl::Describe(Fields& fields) {
    fields("mBuriedControl", mBuriedControl);
    fields("mBurnControl", mBurnControl);
    fields("mCompressCtl", mCompressCtl);
    fields("mLightsControl", mLightsControl);
    fields("MCameraControl", MCameraControl);
}
KERBSIDE_COMPONENT(KQGarbageDealControl);

KQGarbageControl* KQGarbageDealControl::BuriedCache() const {
    // The pool belongs to the station; without a station the result is null, which the truck's
    // Pool() passes on to its callers.
    return mBuriedControl ? mBuriedControl->cache.Get() : nullptr;
}

KQGarbageControl* KQGarbageDealControl::CompressCache() const {
    return mCompressCtl ? mCompressCtl->cache.Get() : nullptr;
}

// Makes the scene match mtype, so mtype must be set before this call. Exactly the station it names
// is switched on, and the others are switched off.
void KQGarbageDealControl::InitUI() {
    if (mBuriedControl) mBuriedControl->Owner().SetActive(mtype == KQGarbageDealType::buried);
    if (mBurnControl) mBurnControl->Owner().SetActive(mtype == KQGarbageDealType::Burn);
    if (mCompressCtl) mCompressCtl->Owner().SetActive(mtype == KQGarbageDealType::compress);
    if (MCameraControl) {
        if (Camera* camera = MCameraControl->SceneCamera()) {
            // Burn gets a dark blue background, the other two stations a light blue one.
            camera->SetBackgroundColor(mtype == KQGarbageDealType::Burn ? Color::FromHex(0x243e60)
                                                                        : Color::FromHex(0x83c6f3));
        }
    }
    if (mLightsControl) mLightsControl->FetchGarbageDealWithType(mtype);
}

// A plain click means something different at each station: at the buried one it starts the game,
// while the other two decide for themselves.
void KQGarbageDealControl::OnUIClick() {
    switch (mtype) {
    case KQGarbageDealType::buried:
        if (mBuriedControl) mBuriedControl->StartGame();
        break;
    case KQGarbageDealType::Burn:
        if (mBurnControl) mBurnControl->OnClick();
        break;
    case KQGarbageDealType::compress:
        if (mCompressCtl) mCompressCtl->OnUIClick();
        break;
    }
}

void KQGarbageDealControl::OnUILongPress() {
    switch (mtype) {
    case KQGarbageDealType::buried:
        if (mBuriedControl) mBuriedControl->OnLongPress();
        break;
    case KQGarbageDealType::Burn:
        if (mBurnControl) mBurnControl->OnLongPress();
        break;
    case KQGarbageDealType::compress:
        if (mCompressCtl) mCompressCtl->OnLongPress();
        break;
    }
}

void KQGarbageDealControl::OnPressEnd() {
    // The buried station has no branch here, so the end of a press does nothing there.
    if (mtype == KQGarbageDealType::Burn && mBurnControl) mBurnControl->OnLongPressEnd();
    if (mtype == KQGarbageDealType::compress && mCompressCtl) mCompressCtl->OnPressEnd();
}

// Resets the station of the current mtype alone; the other two keep their state.
void KQGarbageDealControl::ResetStation() {
    switch (mtype) {
    case KQGarbageDealType::buried:
        if (mBuriedControl) mBuriedControl->ResetInfo();
        break;
    case KQGarbageDealType::Burn:
        if (mBurnControl) mBurnControl->ResetUI();
        break;
    case KQGarbageDealType::compress:
        if (mCompressCtl) mCompressCtl->ResetInfo();
        break;
    }
}

// The opener

namespace GarbageDeal {

namespace {
// Far from every city, so that no piece falls among the city's own bodies.
constexpr Vec3 kScenePlace{0, 0, -4000};

/// The main window, and the labels and bars that float over the city's things.
void ShowCityDisplay(bool show) {
    WindowManager& windows = WindowManager::Instance();
    // The main window is told by message to hide or show itself, while the windows below are
    // switched through their root objects.
    windows.SendWindowMessage(WindowNames::MainWindow,
                              show ? MainWindow::kShowAfterPreview : MainWindow::kHideForPreview, {});
    for (const std::string_view name : {WindowNames::UIProgressWindow, WindowNames::CoinPickedWindow,
                                        WindowNames::DiamondPickedWindow, WindowNames::UIChooseDiyBuildingWindow}) {
        // Switching the root object leaves the window open, so it comes back as it was. Windows
        // that are not open are left alone.
        if (windows.IsWindowOpen(name)) windows.GetWindow(name)->rootObj->SetActive(show);
    }
}
}  // namespace

bool Open(int type, Action onNext) {
    // The number is the station's place in KQGarbageDealType: 0 buried, 1 Burn, 2 compress.
    if (type < 0 || type > 2) {
        log::Error("there is no processing station {}", type);
        return false;
    }
    // A scene that is still there is used again where it stands; otherwise a new one is built and
    // moved to its place.
    KQGarbageDealControl* scene = KQGarbageDealControl::Instance();
    if (!scene) {
        GameObject* root = Resources::Instantiate(kSceneModel);
        // Inactive objects are searched too, so a model whose root control is switched off is
        // still found.
        scene = root ? root->GetComponentInChildren<KQGarbageDealControl>(Search::IncludeInactive) : nullptr;
        if (!scene) {
            log::Error("the processing scene {} cannot be built", kSceneModel);
            // A model without the control is destroyed again, or it would stay behind with nothing
            // to find it by.
            if (root) root->Destroy();
            return false;
        }
        root->SetPosition(kScenePlace);
    }
    // The city's own display steps aside for the visit, and comes back when Next is pressed.
    ShowCityDisplay(false);
    // `onNext` may be empty, and it runs before the city's display returns. The scene is handed
    // over as the callback's owner.
    const Action next{scene, [onNext = std::move(onNext)] {
                          if (onNext) onNext();
                          ShowCityDisplay(true);
                      }};
    // Its stations set themselves up before their first frame; the window opens once they have.
    TimerTween::Delay(0, {scene,
                          [type, next] {
                              // The window receives the station number and the Next action as its
                              // arguments, in that order.
                              WindowManager::Instance().ShowWindow(WindowNames::GarbageDealWindow, false,
                                                                   WindowLayer::Hud, {}, {type, next});
                          }})
        .SetUseRealTime(true)
        .Start();
    // True means that the scene stands and the window is on its way; the window itself is not open
    // yet. Where Open returns false, the city's display has not been touched.
    return true;
}

void Unload() {
    WindowManager::Instance().CloseWindow(WindowNames::GarbageDealWindow, true);
    // Runs even when no scene exists, so the city's display comes back in any case.
    ShowCityDisplay(true);
    if (KQGarbageDealControl* scene = KQGarbageDealControl::Instance()) {
        // The control may sit below the model's root, since Open searches the children for it.
        // Climbing to the top destroys the whole model and not just the control's branch.
        GameObject* root = &scene->Owner();
        while (root->Parent()) root = root->Parent();
        root->Destroy();
    }
}

}  // namespace GarbageDeal

}  // namespace kerbside
