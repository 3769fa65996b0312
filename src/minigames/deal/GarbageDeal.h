#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "minigames/deal/DealPieces.h"

namespace kerbside {

class Camera;
class KQBurnLightCtl;
class KQGarBageBuriedController;
class KQGarbageBurnControl;
class KQGarbageCompressCtl;

/// The camera of the processing scene and its poses. Each move takes 2 s.
class GarbageDealCameraControl final : public Component {
public:
    static constexpr float kMoveSeconds = 2;

    void SetCameraActive(bool active);
    void MoveToBuriedDefaultPos() { MoveTo(mBuriedDefaultPos, 70); }
    void MoveToBuriedPos() { MoveTo(mBuriedPos, 75); }
    void MoveCamerToBurningRoomDefaultPos() { MoveTo(BurningRoomDefauiltPos, 70); }
    void MoveCamerToBurningRoom() { MoveTo(BurningRoomPos, 0); }
    void MoveToBurningRoomBehind() { MoveTo(mBurningBehindAni, 0); }
    void MoveToCompressDefaultPos() { MoveTo(mCompressDefaultPos, 70); }
    void MoveToCompressPos() { MoveTo(mCompressPos, 0); }
    Camera* SceneCamera() const;

    void Describe(Fields& fields) override;

    Handle<GameObject> mMainCamera;
    Handle<GameObject> mBuriedDefaultPos, mBuriedPos, BurningRoomDefauiltPos, BurningRoomPos, mBurningBehindAni,
        mCompressDefaultPos, mCompressPos;

private:
    /// A field of view of 0 leaves it as it is.
    void MoveTo(const Handle<GameObject>& pose, float fieldOfView);
};

/// The light of each station: the day's light, the furnace's own, and a night light for the furnace and the press.
class KQLightsControl final : public Component {
public:
    void FetchGarbageDealWithType(KQGarbageDealType type);
    void ShowLittleLights();
    void HiddenAllLights();

    void Describe(Fields& fields) override;

    Handle<GameObject> DefaultLight;
    Handle<KQBurnLightCtl> mBurnLights;
    Handle<GameObject> mBurnNightLight, mCompressNightLight;
};

/// The root of the processing scene and its three stations. The processing window talks to the stations through it.
class KQGarbageDealControl final : public Component {
public:
    /// The scene's root while it exists.
    static KQGarbageDealControl* Instance() { return instance.Get(); }

    void InitUI();
    void OnUIClick();
    void OnUILongPress();
    void OnPressEnd();
    /// Puts the running station back to its start, with nothing of it running.
    void ResetStation();

    KQGarbageControl* BuriedCache() const;
    KQGarbageControl* CompressCache() const;

    void Describe(Fields& fields) override;

    Handle<KQGarBageBuriedController> mBuriedControl;
    Handle<KQGarbageBurnControl> mBurnControl;
    Handle<KQGarbageCompressCtl> mCompressCtl;
    Handle<KQLightsControl> mLightsControl;
    Handle<GarbageDealCameraControl> MCameraControl;
    KQGarbageDealType mtype = KQGarbageDealType::buried;

private:
    void OnLoaded() override { instance = this; }
    void OnCreated() override { instance = this; }

    static inline Handle<KQGarbageDealControl> instance;
};

namespace GarbageDeal {

inline constexpr std::string_view kSceneModel = "Scenes/GarbageDeal";

/// Builds the processing scene, once, far from the city; lets it start on the next frame and then opens the processing
/// window on the station `type`, with `onNext` run when its Next button is pressed. A type other than 0, 1 or 2 is
/// logged and opens nothing. False when nothing opens.
bool Open(int type, Action onNext = {});
/// Takes the processing scene down, with every piece and worker in it.
void Unload();

}  // namespace GarbageDeal

}  // namespace kerbside
