#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/timers/TimerTween.h"
#include "minigames/deal/DealPieces.h"

namespace kerbside {

class Animator;
class AudioSource;
class MeshRenderer;
class SpriteRenderer;
class KQBuriedManControl;

/// Holds, pauses and lets go of the one sound that the furnace and the press keep playing while they are held.
namespace HeldSound {
/// Plays `name` as the held sound, or resumes it when it is paused, or plays it again once it has ended. A sound that
/// has ended may have given its source to another sound; that one is left alone, and `name` begins afresh.
void Hold(AudioSourceType name);
void Pause();
/// Lets the held sound play out, and forgets it.
void Forget();
/// Stops the held sound and forgets it.
void Stop();
}  // namespace HeldSound

// The press

class KQGarbageCompressGarMove final : public KQGarbageBuriedBase {
public:
    void Begin() override;
    void FollowTheCar();
    void RestInfo() override;
    void Describe(Fields& fields) override;

    Handle<GameObject> mGarbage;
    Handle<Animator> Ani;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnAnimationEnded(const Value& name);

    Vec3 garbageDefatePos{0};
};

class KQGarbageCompressCarRecircle final : public KQGarbageBuriedBase {
public:
    void Begin() override;
    void RestInfo() override;
    void Describe(Fields& fields) override;

    Handle<GameObject> mCar, mStart;
    Handle<Animator> ani;

private:
    void OnStart() override;
    void OnDestroyed() override;
    void OnAnimationEnded(const Value& name);
};

class KQGarbageCompressCtl final : public Component {
public:
    enum class CompressStep { None, Dupming, CompressDown, CompressUp, MovingGarbage };

    void ResetInfo();
    void OnUIClick();
    void OnLongPress();
    void OnPressEnd();
    void OnGarbageMoveEnd();
    CompressStep currentStep() const { return _currentStep; }

    void Describe(Fields& fields) override;

    Handle<KqGarbageBuriedDumping> mDumping;
    Handle<KQGarbageControl> cache;
    Handle<Animator> ani;
    Handle<KQGarbageCompressGarMove> mGarbage;
    Handle<KQGarbageCompressCarRecircle> mCarReCircle;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnGarbageDumpingEnded();
    void OnUpAndDownAnimationEnded(const Value& name);
    void OnGarbageCompressEnd();

    CompressStep _currentStep = CompressStep::None;
};

// The landfill

class KqGarbageBuriedBridge final : public KQGarbageBuriedBase {
public:
    void Begin() override { RestInfo(); }
    void RestInfo() override;
    void OnLongPress();
    void OnPressEnd();
    void Describe(Fields& fields) override;

    std::vector<Handle<MeshRenderer>> items;
    std::vector<Handle<GameObject>> paths;
    Handle<GameObject> StartPos, Car, Carwheel, EndPos;
    int total = 8;

private:
    void OnDriven();
    void OnArrived();

    Handle<tween::Tween> _animation, park;
    int _currentIdx = 0;
};

/// One worker of the crew: runs up and cheers, or carries a piece to the furnace.
class KQBuriedManItem final : public Component {
public:
    void StartAnimation(Vec3 target, Vec3 lookAt, float distanceUnits, Action done, bool last);
    void StartAnimationOnBuried(Vec3 target, Vec3 throwPoint, Vec3 returnPoint, float distanceUnits,
                                KQGarbageBuriedItem& piece, Action done, bool last);
    void Ended();
    void StopAll();
    void Describe(Fields& fields) override;

    Handle<Animator> mAnimator;
    Handle<GameObject> HeadPos;
    float perDistanceTime = 0.3f;

private:
    void OnPhysicsStep() override;
    void Play(std::string_view clip, float speed = 1) const;

    Handle<tween::Tween> _moveAnimation, turn, fly;
    Handle<Timer> wait;
    float distanceCount = 0;
    Action _callBack;
};

class KQBuriedManControl final : public Component {
public:
    static KQBuriedManControl* Instance() { return instance.Get(); }

    void StartAnimation();
    void StartBurnAnimation();
    KQBuriedManItem& FetchMan();
    void Clear();

    void Describe(Fields& fields) override;

    Handle<GameObject> Path;
    Handle<KQBuriedManItem> DefaultMan;
    Handle<GameObject> LookAtPos, leftStart, RightStart, BurnLeftStart, BurnRightStart, ManEndPos, garDesPos;
    Handle<KQGarbageControl> mGarbageControl;

private:
    void OnCreated() override;
    void OnAnimationEnded();
    void FetchGarbageCallBack(KQGarbageBuriedItem& piece);
    void OnBurnAnimationEnded();

    std::vector<Vec3> Paths;
    std::vector<Handle<KQBuriedManItem>> _UnUsedMan, _OnUseMan;
    Handle<Timer> carriers;
    int garbageCount = 0, _burnTotalCount = 10, _burnCallBackCount = 0, _callBackCount = 0;
    bool carrying = false;
    static inline Handle<KQBuriedManControl> instance;
};

class KqGarbageBuriedSuccess final : public KQGarbageBuriedBase {
public:
    void Begin() override;
    void RestInfo() override;
    /// Only clears the crew; the furnace never asks for it.
    void BeginBurn() { RestInfo(); }
    void Describe(Fields& fields) override;

    Handle<KQBuriedManControl> _mControl;
};

class KQGarBageBuriedController final : public Component {
public:
    enum class BuriedStep { None, Begin, StartDumping, StartBridge, StartSuc };

    void ResetInfo();
    void StartGame();
    void OnLongPress();
    BuriedStep currentStep() const { return _currentStep; }

    void Describe(Fields& fields) override;

    Handle<KqGarbageBuriedDumping> mDumping;
    Handle<KqGarbageBuriedBridge> mBridge;
    Handle<KqGarbageBuriedSuccess> mSuccess;
    Handle<KQGarbageControl> cache;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnDumpingEnd();
    void OnBridgeEnd();

    BuriedStep _currentStep = BuriedStep::None;
};

// The furnace

/// A bubble that rises over a little light; the two of one light take turns.
class KQLaughItem final : public Component {
public:
    void DoAnimation();
    void Describe(Fields& fields) override;

    float mDelay = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAnimationEnded(const Value& payload);
    void SetAlpha(float alpha) const;
    void StopTweens();

    Vec3 defaultPos{0};
    Handle<SpriteRenderer> _renderer;
    Handle<tween::Tween> _tweener, _tweener1, rise;
    bool isSend = false;
};

/// The bubbles of the lit room as one group, which the station can show or hide; nothing drives it.
class KQLaughControl final : public Component {
public:
    void ShowLaughs() { Owner().SetActive(true); }
    void ResetUI() { Owner().SetActive(false); }
    const std::vector<Handle<KQLaughItem>>& Laughs() const { return laughs; }

private:
    void OnCreated() override;

    std::vector<Handle<KQLaughItem>> laughs;  // On its direct children, as they were when it was created.
};

/// Marks the furnace crew's root in the scene; it has no behaviour of its own.
class KQBurnManControl final : public Component {};

class KQBurnLightCtl final : public Component {
public:
    void ShowLittleLights();
    void HiddenAllLittleLights();
    void Describe(Fields& fields) override;

    Handle<GameObject> lights;
    Handle<KQLaughItem> mDefaultItem;

private:
    void OnCreated() override;

    std::vector<Handle<GameObject>> littleLights;
    Handle<Timer> lightUp;
};

class KQBuringRoom final : public KQGarbageBuriedBase {
public:
    static constexpr int TotalCount = 50;

    void Begin() override;
    void RestInfo() override;
    void BeginCloseDoor();
    void OnFire(bool fire);
    // The crew's carrying, started and cleared by hand; the room's own Begin starts it, so nothing calls these.
    void StartPushGarbage();
    void OnManEnded();
    int BurnSteps() const { return _current; }
    void Describe(Fields& fields) override;

    Handle<GameObject> mDoor;
    Handle<Animator> mAnimator;
    Handle<KQBuriedManControl> mManControl;
    Handle<GameObject> mFireEffect;
    float xAngle = -160.4f;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    bool BurnStep();

    Handle<Timer> burning;
    std::vector<Handle<KQGarbageBuriedItem>> burnt;
    bool _isFire = false, watchingDoor = false, doorShut = false;
    int _current = 0;
};

class KQGarbageBurnControl final : public Component {
public:
    enum class BurnType { None, OnDumping, OnFire, Success };

    void ResetUI();
    void OnClick();
    void OnLongPress();
    void OnLongPressEnd();
    BurnType currentStep() const { return _currentSetp; }
    void Describe(Fields& fields) override;

    Handle<KQBuringRoom> mBuringRoom;
    Handle<GameObject> mLightArea, mBlackArea;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDoorClose();
    void OnFireEnded();
    void OnSuccessEnded();

    BurnType _currentSetp = BurnType::None;
};

}  // namespace kerbside
