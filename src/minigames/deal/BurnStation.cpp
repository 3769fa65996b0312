// The furnace: the crew carries a load in, the door shuts, the player holds the fire until the load has burnt away, and
// the room lights up.

#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/events/EventManager.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/deal/Stations.h"

namespace kerbside {

namespace {

// Yields null both when there is no scene instance and when its camera handle is empty, so callers
// test the result before they move the camera.
GarbageDealCameraControl* SceneCamera() {
    KQGarbageDealControl* scene = KQGarbageDealControl::Instance();
    return scene ? scene->MCameraControl.Get() : nullptr;
}

}  // namespace

// The bubbles

void KQLaughItem::Describe(Fields& fields) {
    fields("mDelay", mDelay);
}
KERBSIDE_COMPONENT(KQLaughItem);

// The resting position is stored here because every run starts from it and returns to it. All
// bubbles listen to the same notification key, so OnAnimationEnded has to sort out which messages
// concern this one.
void KQLaughItem::OnCreated() {
    defaultPos = Owner().LocalPosition();
    _renderer = Owner().GetComponent<SpriteRenderer>();
    EventManager::Instance().AddObserver(NotificationKey::OnGarbageBurnLaughAnimationEndedKey, this,
                                         &KQLaughItem::OnAnimationEnded);
}

// A bubble with a delay of 0 starts by itself. One with any other delay stays transparent until a
// bubble under the same parent reports its progress.
void KQLaughItem::OnEnabled() {
    SetAlpha(0);
    if (mDelay == 0) DoAnimation();
}

void KQLaughItem::OnDisabled() {
    StopTweens();
}

void KQLaughItem::OnDestroyed() {
    StopTweens();
    EventManager::Instance().RemoveAllObserver(this);
}

void KQLaughItem::StopTweens() {
    tween::Kill(_tweener);
    tween::Kill(_tweener1);
    tween::Kill(rise);
}

void KQLaughItem::SetAlpha(float alpha) const {
    if (_renderer) _renderer->GetMaterial().color.a = alpha;
}

// One run lasts 1.3 s: 0.3 s fading in, then 1 s rising by 1.5 units. At 0.6 of the rise, about
// 0.9 s after the start, it notifies the other bubble, which begins while this one is still
// fading. That one sends its own message about 0.9 s later, when this one has finished, so the two
// keep taking turns.
void KQLaughItem::DoAnimation() {
    StopTweens();
    SetAlpha(0);
    Owner().SetLocalPosition(defaultPos);
    _tweener = tween::Value(
        *this,
        {.seconds = 0.3f,
         .ease = Ease::Linear,
         .onComplete = {this,
                        [this] {
                            rise = tween::Value(*this,
                                                {.seconds = 1,
                                                 .ease = Ease::Linear,
                                                 .onComplete = {this,
                                                                [this] {
                                                                    Owner().SetLocalPosition(defaultPos);
                                                                    isSend = false;
                                                                }}},
                                                [this](float v) {
                                                    Owner().SetLocalPosition(defaultPos + Vec3{0, 1.5f * v, 0});
                                                    // The update runs many times after 0.6 is passed, so
                                                    // isSend limits the message to one per rise.
                                                    if (v >= 0.6f && !isSend) {
                                                        isSend = true;
                                                        EventManager::Instance().PostNotification(
                                                            NotificationKey::OnGarbageBurnLaughAnimationEndedKey,
                                                            Value::Of(std::map<std::string, Value>{
                                                                {"par", Owner().Parent()}, {"delay", mDelay}}));
                                                    }
                                                });
                            // The 0.7 s delay plus the 0.3 s fade equals the 1 s rise, so the
                            // bubble turns fully transparent just as it reaches the top and is put
                            // back unseen.
                            _tweener1 = tween::Value(*this, {.seconds = 0.3f, .delay = 0.7f, .ease = Ease::Linear},
                                                     [this](float v) { SetAlpha(1 - v); });
                        }}},
        [this](float v) { SetAlpha(v); });
}

// A bubble receives its own message too. The parent comparison keeps the pairs of different lights
// apart, and the delay comparison stops a bubble from restarting itself. A payload without either
// key is ignored.
void KQLaughItem::OnAnimationEnded(const Value& payload) {
    if (!IsRunning()) return;
    const auto record = payload.As<std::map<std::string, Value>>();
    const auto parent = record.find("par"), delay = record.find("delay");
    if (parent == record.end() || delay == record.end()) return;
    if (parent->second.AsObject<GameObject>() == Owner().Parent() && delay->second.AsFloat() != mDelay) DoAnimation();
}

// The little lights

void KQBurnLightCtl::Describe(Fields& fields) {
    fields("lights", lights);
    fields("mDefaultItem", mDefaultItem);
}
KERBSIDE_COMPONENT(KQBurnLightCtl);

KERBSIDE_COMPONENT(KQLaughControl);
KERBSIDE_COMPONENT(KQBurnManControl);

void KQLaughControl::OnCreated() {
    for (GameObject* child : Owner().Children()) {
        if (KQLaughItem* laugh = child->GetComponent<KQLaughItem>()) laughs.emplace_back(laugh);
    }
}

// Every light gets two clones of the template, with delays 0 and 0.9. They are parented to the
// light because KQLaughItem finds its partner by comparing parents, and their delays must differ
// for the same reason.
void KQBurnLightCtl::OnCreated() {
    littleLights.clear();
    if (!lights) return;
    for (GameObject* light : lights->Children()) {
        if (mDefaultItem) {
            for (const float delay : {0.0f, 0.9f}) {
                GameObject& bubble = mDefaultItem->Owner().Clone(light);
                bubble.SetLocalPosition(Vec3{0});
                // Set before the bubble is activated, since KQLaughItem::OnEnabled reads it to
                // decide whether to start.
                bubble.GetComponent<KQLaughItem>()->mDelay = delay;
                bubble.SetActive(true);
            }
        }
        littleLights.emplace_back(light);
    }
}

// With three lights, they come on at 0, 0.1 and 0.2 s and the ended notification follows at 0.3 s.
// With none, the notification goes out at once and no timer is started.
void KQBurnLightCtl::ShowLittleLights() {
    TimerTween::Cancel(lightUp);
    // Each light comes on and is followed by 0.1 s; after the last of these the room is lit.
    auto shown = std::make_shared<size_t>(0);
    // The count lives behind a shared pointer because the timer holds its own copy of this lambda.
    // The direct call below and the timer's calls must advance the same count.
    const auto next = [this, shown] {
        if (*shown >= littleLights.size()) {
            EventManager::Instance().PostNotification(NotificationKey::OnGarbageBurningEndedKey);
            return false;
        }
        // The count moves on even if the handle is empty, so a light that is gone costs one step
        // but doesn't hold up the rest.
        if (const auto& light = littleLights[(*shown)++]) light->SetActive(true);
        return true;
    };
    if (next()) lightUp = TimerTween::Repeat(0.1f, {this, next}).Start();
}

// The timer is cancelled first. Otherwise it would go on switching lights on after they were
// hidden, and would still post the ended notification.
void KQBurnLightCtl::HiddenAllLittleLights() {
    TimerTween::Cancel(lightUp);
    for (const auto& light : littleLights)
        if (light) light->SetActive(false);
}

// The room

void KQBuringRoom::Describe(Fields& fields) {
    fields("mDoor", mDoor);
    fields("mAnimator", mAnimator);
    fields("mManControl", mManControl);
    fields("mFireEffect", mFireEffect);
    fields("xAngle", xAngle);
}
KERBSIDE_COMPONENT(KQBuringRoom);

// Sends the crew without resetting the room, unlike Begin.
void KQBuringRoom::StartPushGarbage() {
    if (mManControl) mManControl->StartBurnAnimation();
}

void KQBuringRoom::OnManEnded() {
    if (mManControl) mManControl->Clear();
}

// The crew posts this key once every load of the run is accounted for, and that is what shuts the
// door.
void KQBuringRoom::OnCreated() {
    EventManager::Instance().AddObserver(NotificationKey::OnGarbageBurningGarBageSuccessKey, this,
                                         &KQBuringRoom::BeginCloseDoor);
}

void KQBuringRoom::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// The reset has to come before the crew starts, because RestInfo clears the crew and would call
// the carriers off again.
void KQBuringRoom::Begin() {
    DispatchSound(AudioSourceType::sound_fire1);
    RestInfo();
    if (mManControl) mManControl->StartBurnAnimation();
}

void KQBuringRoom::RestInfo() {
    // Must run before the two fields are zeroed below. A burn that was let go midway has _isFire
    // false but _current above 0, so both are tested to catch its paused sound.
    if (_isFire || _current > 0) HeldSound::Stop();
    TimerTween::Cancel(burning);
    if (mFireEffect) mFireEffect->SetActive(false);
    // The animator is switched off before the angle is written, so that the door clip no longer
    // poses the door.
    if (mAnimator) mAnimator->SetEnabled(false);
    if (mDoor) mDoor->SetLocalEulerAngles({xAngle, 0, 0});
    _current = 0;
    _isFire = false;
    watchingDoor = doorShut = false;
    if (mManControl) {
        mManControl->Clear();
        if (mManControl->mGarbageControl) mManControl->mGarbageControl->HiddenAll();
    }
    if (KQGarbageDealControl* scene = KQGarbageDealControl::Instance();
        scene && scene->mLightsControl && scene->mLightsControl->mBurnLights)
        scene->mLightsControl->mBurnLights->HiddenAllLittleLights();
}

// Without an animator there is nothing to wait for, so doorShut is set directly and the next
// OnFrame carries on as if the clip had ended.
void KQBuringRoom::BeginCloseDoor() {
    if (!mAnimator) {
        doorShut = true;
        return;
    }
    mAnimator->SetEnabled(true);
    mAnimator->SetSpeed(1);
    mAnimator->Play("DoorAnimation", 0);
    DispatchSound(AudioSourceType::sound_fire2_1);
    watchingDoor = true;
}

// The doorShut block stands before the check that sets the flag, which puts one frame between the
// end of the clip and the reaction to it. The crew is cleared only then, with the door already
// closed.
void KQBuringRoom::OnFrame() {
    if (doorShut) {  // The frame after the door came to rest.
        doorShut = false;
        if (mManControl) mManControl->Clear();
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageBurningCloseDoorKey);
    }
    // The state is checked along with the time, so that the time of some other clip isn't taken
    // for the door's. A normalized time of 1 means the clip has played through once.
    if (watchingDoor && mAnimator && mAnimator->IsInState("DoorAnimation") && mAnimator->NormalizedTime() >= 1) {
        watchingDoor = false;
        doorShut = true;
    }
}

// Letting go cancels the timer but keeps _current, so the next hold carries on from the amount
// already burnt.
void KQBuringRoom::OnFire(bool fire) {
    if (!fire) {
        if (mFireEffect) mFireEffect->SetActive(false);
        _isFire = false;
        TimerTween::Cancel(burning);
        HeldSound::Pause();
        return;
    }
    // Called before the _isFire test on purpose: repeated calls during one hold then keep the
    // sound going without starting a second burn.
    HeldSound::Hold(AudioSourceType::sound_fire2_2);
    if (_isFire) return;
    if (mFireEffect) mFireEffect->SetActive(true);
    _isFire = true;
    // The pieces in use are gathered afresh at the start of each hold.
    burnt.clear();
    if (mManControl && mManControl->mGarbageControl)
        for (KQGarbageBuriedItem* piece : mManControl->mGarbageControl->FetchOnUseItems()) burnt.emplace_back(piece);
    // The first step is taken at once and the rest every 0.1 s. If that first step already
    // finishes the burn, no timer is started.
    if (BurnStep()) burning = TimerTween::Repeat(0.1f, {this, &KQBuringRoom::BurnStep}).Start();
}

// Returns true while there is more to burn. Steps 1 to TotalCount raise the dissolve amount, and
// the one after that finishes the burn. If TotalCount were 20, step 5 would give 0.25, step 20
// would give 1, and step 21 would end it, which leaves the last dissolve its 0.1 s to complete.
bool KQBuringRoom::BurnStep() {
    ++_current;
    if (_current <= TotalCount) {
        const float amount = static_cast<float>(_current) / TotalCount;
        for (const auto& piece : burnt) {
            if (!piece) continue;
            // The tween lasts as long as the timer's interval, so the separate steps join into one
            // steady dissolve.
            for (MeshRenderer* surface : piece->Materials())
                tween::MaterialFloat(*surface, "_DissolveAmount", {.to = amount, .seconds = 0.1f});
        }
        PostDealProgress(amount);
        return true;
    }
    EventManager& bus = EventManager::Instance();
    bus.PostNotification(NotificationKey::OnGarbageBurningFireEndedKey);
    if (mManControl && mManControl->mGarbageControl) mManControl->mGarbageControl->HiddenAll();
    if (KQGarbageDealControl* scene = KQGarbageDealControl::Instance(); scene && scene->mLightsControl)
        scene->mLightsControl->ShowLittleLights();
    // Lets go of the sound without stopping it. Since _isFire and _current are cleared below, a
    // later RestInfo leaves it alone too.
    HeldSound::Forget();
    bus.PostNotification(NotificationKey::OnGarbageDealStepEndKey);
    if (mFireEffect) mFireEffect->SetActive(false);
    _isFire = false;
    _current = 0;
    return false;
}

// The station

void KQGarbageBurnControl::Describe(Fields& fields) {
    fields("mBuringRoom", mBuringRoom);
    fields("mLightArea", mLightArea);
    fields("mBlackArea", mBlackArea);
}
KERBSIDE_COMPONENT(KQGarbageBurnControl);

// These three notifications move the station on after the first click: door shut, fire ended, last
// little light shown.
void KQGarbageBurnControl::OnCreated() {
    if (mBuringRoom) mBuringRoom->InitUserInterface(*this);
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnGarbageBurningCloseDoorKey, this, &KQGarbageBurnControl::OnDoorClose);
    bus.AddObserver(NotificationKey::OnGarbageBurningFireEndedKey, this, &KQGarbageBurnControl::OnFireEnded);
    bus.AddObserver(NotificationKey::OnGarbageBurningEndedKey, this, &KQGarbageBurnControl::OnSuccessEnded);
}

void KQGarbageBurnControl::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// Setting the step back to None is what allows OnClick to start another run.
void KQGarbageBurnControl::ResetUI() {
    _currentSetp = BurnType::None;
    if (mBuringRoom) mBuringRoom->RestInfo();
    if (mLightArea) mLightArea->SetActive(false);
    if (mBlackArea) mBlackArea->SetActive(true);
}

// Accepted only from None, so further clicks during or after a run do nothing until ResetUI.
void KQGarbageBurnControl::OnClick() {
    if (_currentSetp != BurnType::None) return;
    _currentSetp = BurnType::OnDumping;
    if (mBuringRoom) mBuringRoom->Begin();
}

// Holding has no effect until OnDoorClose has set the OnFire step.
void KQGarbageBurnControl::OnLongPress() {
    if (_currentSetp == BurnType::OnFire && mBuringRoom) mBuringRoom->OnFire(true);
}

// After the burn has finished the step is Success, so a late release is ignored. BurnStep has by
// then put the fire out itself.
void KQGarbageBurnControl::OnLongPressEnd() {
    if (_currentSetp == BurnType::OnFire && mBuringRoom) mBuringRoom->OnFire(false);
}

void KQGarbageBurnControl::OnDoorClose() {
    _currentSetp = BurnType::OnFire;
    if (GarbageDealCameraControl* camera = SceneCamera()) camera->MoveCamerToBurningRoom();
}

void KQGarbageBurnControl::OnFireEnded() {
    _currentSetp = BurnType::Success;
    if (GarbageDealCameraControl* camera = SceneCamera()) camera->MoveToBurningRoomBehind();
    if (mLightArea) mLightArea->SetActive(true);
    if (mBlackArea) mBlackArea->SetActive(false);
}

// Comes after the little lights have all had their turn, so the whole deal is reported finished
// only once the room is lit.
void KQGarbageBurnControl::OnSuccessEnded() {
    EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealAllStepEndedKey);
}

}  // namespace kerbside
