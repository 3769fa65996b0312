// The press: a truck tips its load, the player holds the press down, and the block is driven away.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundsManger.h"
#include "minigames/deal/GarbageDeal.h"
#include "minigames/deal/Stations.h"

namespace kerbside {

namespace HeldSound {

namespace {
// Null when there is no sound manager or when it holds no sound at the moment.
AudioSource* Held() {
    SoundsManger* sounds = SoundsManger::Instance();
    return sounds ? sounds->mCanControlAudio.Get() : nullptr;
}
}  // namespace

// May be called over and over during a hold, as nothing happens while the sound is playing. The
// paused case is tested before the not-playing one, so that a paused clip goes on from where it
// was instead of starting over.
void Hold(AudioSourceType name) {
    AudioSource* held = Held();
    if (!held) {
        DispatchSound(name);  // The player keeps it as the held sound.
    } else if (held->IsPaused()) {
        held->Resume();
    } else if (!held->IsPlaying()) {
        // The manager needs no test here, since Held found a source through it just above.
        SoundsManger::Instance()->mCanControlAudio.Replay();  // A hold longer than the clip starts it again.
    }
}

void Pause() {
    if (AudioSource* held = Held(); held && held->IsPlaying()) held->Pause();
}

// The sound itself plays on and only the reference is dropped. The next Hold then dispatches a new
// one.
void Forget() {
    if (SoundsManger* sounds = SoundsManger::Instance()) sounds->mCanControlAudio = {};
}

// The source has to be stopped first, because after Forget it can no longer be reached from here.
void Stop() {
    if (AudioSource* held = Held()) held->Stop();
    Forget();
}

}  // namespace HeldSound

namespace {

void Enable(const Handle<Animator>& animator, bool on) {
    if (animator) animator->SetEnabled(on);
}

// The animator may have been disabled at the end of an earlier clip, so it is enabled again. The
// start time of 0 makes a clip that has already played begin anew.
void PlayFromStart(const Handle<Animator>& animator, std::string_view clip) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->SetSpeed(1);
    animator->Play(clip, 0);
}

}  // namespace

// The block

void KQGarbageCompressGarMove::Describe(Fields& fields) {
    fields("mGarbage", mGarbage);
    fields("Ani", Ani);
}
KERBSIDE_COMPONENT(KQGarbageCompressGarMove);

// Taken before any clip has moved the block, so RestInfo can put it back.
void KQGarbageCompressGarMove::OnCreated() {
    if (mGarbage) garbageDefatePos = mGarbage->LocalPosition();
}

void KQGarbageCompressGarMove::OnStart() {
    EventManager::Instance().AddObserver(NotificationKey::OnAnimationEndedKey, this,
                                         &KQGarbageCompressGarMove::OnAnimationEnded);
}

void KQGarbageCompressGarMove::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

void KQGarbageCompressGarMove::Begin() {
    PlayFromStart(Ani, "GarbageMove");
}

void KQGarbageCompressGarMove::FollowTheCar() {
    PlayFromStart(Ani, "GarBageFllowCarAni");
}

// The animator goes off before the position is written, as its clip would otherwise move the block
// again.
void KQGarbageCompressGarMove::RestInfo() {
    Enable(Ani, false);
    if (mGarbage) mGarbage->SetLocalPosition(garbageDefatePos);
}

// Animation ends all arrive under one key, so the text decides whether this one belongs to the
// block. The first ends its own move and hands over to the press, the second ends the whole deal.
void KQGarbageCompressGarMove::OnAnimationEnded(const Value& name) {
    const std::string ended = name.AsText();
    if (ended == "MoveEnd") {
        // Must come before the call to the press, which leads back to FollowTheCar and enables the
        // animator for the next clip.
        Enable(Ani, false);
        if (mCopPressParent) mCopPressParent->OnGarbageMoveEnd();
    }
    if (ended == "FollowEnded") {
        Enable(Ani, false);
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealAllStepEndedKey);
    }
}

// The car

void KQGarbageCompressCarRecircle::Describe(Fields& fields) {
    fields("mCar", mCar);
    fields("mStart", mStart);
    fields("ani", ani);
}
KERBSIDE_COMPONENT(KQGarbageCompressCarRecircle);

void KQGarbageCompressCarRecircle::OnStart() {
    EventManager::Instance().AddObserver(NotificationKey::OnAnimationEndedKey, this,
                                         &KQGarbageCompressCarRecircle::OnAnimationEnded);
}

void KQGarbageCompressCarRecircle::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

void KQGarbageCompressCarRecircle::Begin() {
    PlayFromStart(ani, "GarbageCarMoveAni");
}

void KQGarbageCompressCarRecircle::RestInfo() {
    // Its clip poses the car itself, so it stops first and leaves the car where it starts.
    Enable(ani, false);
    if (mCar && mStart) mCar->SetLocalPosition(mStart->LocalPosition());
}

// Hears the ends of other animations as well, and lets all but its own pass.
void KQGarbageCompressCarRecircle::OnAnimationEnded(const Value& name) {
    if (name.AsText() != "OnRecircleCarMoveEnd") return;
    Enable(ani, false);
    EventManager::Instance().PostNotification(NotificationKey::OnGarbageCompressCarMoveEndKey);
}

// The press

void KQGarbageCompressCtl::Describe(Fields& fields) {
    fields("mDumping", mDumping);
    fields("cache", cache);
    fields("ani", ani);
    fields("mGarbage", mGarbage);
    fields("mCarReCircle", mCarReCircle);
}
KERBSIDE_COMPONENT(KQGarbageCompressCtl);

void KQGarbageCompressCtl::OnCreated() {
    if (mDumping) mDumping->InitUserInterface(*this);
    if (mGarbage) mGarbage->InitUserInterface(*this);
}

void KQGarbageCompressCtl::OnStart() {
    EventManager& bus = EventManager::Instance();
    bus.AddObserver(NotificationKey::OnGarbageCompressDumpingSuccessKey, this,
                    &KQGarbageCompressCtl::OnGarbageDumpingEnded);
    bus.AddObserver(NotificationKey::OnAnimationEndedKey, this, &KQGarbageCompressCtl::OnUpAndDownAnimationEnded);
    ResetInfo();
}

void KQGarbageCompressCtl::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

// Works from any step, so a run can be broken off midway.
void KQGarbageCompressCtl::ResetInfo() {
    // The step is checked before it is overwritten, since only the two press steps can have a held
    // sound of this station.
    if (_currentStep == CompressStep::CompressDown || _currentStep == CompressStep::CompressUp) HeldSound::Stop();
    _currentStep = CompressStep::None;
    Enable(ani, false);
    if (mGarbage) mGarbage->RestInfo();
    if (mCarReCircle) mCarReCircle->RestInfo();
    // The truck is back at its start after every whole run; one cut short is put back, and its pieces go.
    if (mDumping) mDumping->RestInfo();
    if (cache) cache->HiddenAll();
}

// Only an idle press takes the click. ResetInfo sets the step to None, so the new step has to be
// set after it.
void KQGarbageCompressCtl::OnUIClick() {
    if (_currentStep != CompressStep::None) return;
    DispatchSound(AudioSourceType::sound_yasuo1);
    ResetInfo();
    _currentStep = CompressStep::Dupming;
    if (mDumping) mDumping->Begin();
}

void KQGarbageCompressCtl::OnLongPress() {
    if (_currentStep != CompressStep::CompressDown || !ani) return;
    // A speed other than 1 means the press was let go midway. This call only sets it moving again,
    // and the next one reaches HeldSound::Hold, which resumes the paused sound.
    if (ani->Speed() != 1) {
        ani->SetSpeed(1);
        return;
    }
    // The clip is played only when it isn't running yet, so repeated calls during a hold don't
    // start it again.
    if (!ani->IsEnabled() || !ani->IsInState("GarbageCompressDown")) {
        ani->SetEnabled(true);
        ani->Play("GarbageCompressDown");
    }
    HeldSound::Hold(AudioSourceType::sound_yasuo2);
}

// A speed of 0 freezes the press where it is while the clip stays current, so the next hold
// continues from that height.
void KQGarbageCompressCtl::OnPressEnd() {
    if (_currentStep != CompressStep::CompressDown) return;
    if (ani) ani->SetSpeed(0);
    HeldSound::Pause();
}

// From here on holding works the press. The loose pieces are hidden.
void KQGarbageCompressCtl::OnGarbageDumpingEnded() {
    _currentStep = CompressStep::CompressDown;
    if (cache) cache->HiddenAll();
}

// Each end is accepted only in its matching step, so a repeated or late one is ignored. The press
// goes down under the player's hand but comes up by itself.
void KQGarbageCompressCtl::OnUpAndDownAnimationEnded(const Value& name) {
    const std::string ended = name.AsText();
    if (ended == "GarbageCompressDown" && _currentStep == CompressStep::CompressDown) {
        _currentStep = CompressStep::CompressUp;
        if (ani) {
            // Restores full speed in case the press was let go just as the downward clip ended.
            ani->SetSpeed(1);
            ani->Play("GarbageCompressUp");
        }
    }
    if (ended == "CompressUp" && _currentStep == CompressStep::CompressUp) {
        EventManager::Instance().PostNotification(NotificationKey::OnGarbageDealStepEndKey);
        OnGarbageCompressEnd();
    }
}

// The sound is let go, not stopped, and leaving the press steps keeps a later ResetInfo from
// stopping it.
void KQGarbageCompressCtl::OnGarbageCompressEnd() {
    HeldSound::Forget();
    _currentStep = CompressStep::MovingGarbage;
    if (KQGarbageDealControl* scene = KQGarbageDealControl::Instance(); scene && scene->MCameraControl)
        scene->MCameraControl->MoveToCompressPos();
    if (mGarbage) mGarbage->Begin();
}

// The block and the car start their clips together, so that one appears to follow the other. The
// step stays at MovingGarbage, and clicks are ignored until ResetInfo.
void KQGarbageCompressCtl::OnGarbageMoveEnd() {
    if (mGarbage) mGarbage->FollowTheCar();
    if (mCarReCircle) mCarReCircle->Begin();
}

}  // namespace kerbside
