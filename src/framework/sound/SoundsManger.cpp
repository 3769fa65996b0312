/*
 * Plays the game's effects and music. DispatchSound sends a sound's name, SoundListener turns it
 * back into its enum value, and the current SoundsManger, if there is one, finds the clip and
 * starts a source. Effects share a growing pool, while music has one source of its own.
 * Switched-off sounds still play, at volume 0, so switching them on again is heard at once.
 */
#include "framework/sound/SoundsManger.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Fields.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventDispatcher.h"
#include "framework/timers/TimerTween.h"

namespace kerbside::KQBaseCore {
namespace {

/// Routes the sound names on the dispatcher to the scene's player.
class SoundListener final : public kerbside::Singleton<SoundListener> {
public:
    void RegisterListener() {
        for (std::string_view name : kAudioSourceTypeNames) {
            const bool isMusic = name.find("bgm_") != name.npos;
            EventDispatcher::Instance().AddListener(
                name, this, isMusic ? &SoundListener::OnMusicEvent : &SoundListener::OnSoundEvent);
        }
    }

private:
    static AudioSourceType Named(std::string_view name) {
        // The position in the name list is taken as the enum value, so the names have to stay in
        // the order of the enum, counted from 0. A name outside the list would give one past the
        // last value.
        return static_cast<AudioSourceType>(std::ranges::find(kAudioSourceTypeNames, name) -
                                            kAudioSourceTypeNames.begin());
    }
    void OnSoundEvent(std::string_view name, const Payload&) {
        // The player is looked up for each event and not kept, so an event without a player is
        // simply dropped.
        if (SoundsManger* player = SoundsManger::Instance()) player->PlaySound(Named(name));
    }
    void OnMusicEvent(std::string_view name, const Payload&) {
        if (SoundsManger* player = SoundsManger::Instance()) player->PlayMusic(Named(name));
    }
};

bool ReadSwitch(std::string_view key) {
    // A switch that was never stored reads as 1, which is on.
    return Settings::Get().GetInt(key, 1) == 1;
}

void Restart(AudioSource& source, AudioClip& clip, float volume) {
    source.SetClip(&clip);
    // The volume is set before Play, so the clip does not begin at the loudness of the source's
    // previous sound.
    source.SetVolume(volume);
    source.Stop();
    source.Play();
}

}  // namespace

KERBSIDE_COMPONENT(SoundsManger);

void DispatchSound(AudioSourceType type) {
    EventDispatcher::Instance().DispatchEvent(EnumName(type));
}

void PlayedSound::Replay() {
    if (AudioSource* playing = Get()) {
        playing->Play();
        // Playing again moves the source's count of starts. Without the new count, Get would take
        // this for another sound and read as empty.
        start = playing->Starts();
    }
}

void SoundsManger::Describe(Fields& fields) {
    fields("mAsItem", mAsItem);
    fields("mItemRoot", mItemRoot);
    fields("mMusicAdSource", mMusicAdSource);
}

void SoundsManger::OnCreated() {
    SingleBehaviour::OnCreated();
    enableShake = ReadSwitch(Key_Shake);
    enableMusic = ReadSwitch(Key_Music);
    enableSound = ReadSwitch(Key_Sound);
    // PlayMusic and RefreshMusicVolume use this source without a check, so it has to exist before
    // the listener below can pass on events.
    if (!mMusicAdSource) mMusicAdSource = &MakeSource();
    SoundListener::Instance().RegisterListener();
}

void SoundsManger::SetEnableSound(bool value) {
    enableSound = value;
    // The bool is stored as 1 or 0, which is what ReadSwitch compares with.
    Settings::Get().SetInt(Key_Sound, value);
    RefreshSoundVolume();
}

void SoundsManger::SetEnableMusic(bool value) {
    enableMusic = value;
    Settings::Get().SetInt(Key_Music, value);
    RefreshMusicVolume();
}

void SoundsManger::SetEnableShake(bool value) {
    // Nothing needs refreshing here, because Shake reads the switch at each call.
    enableShake = value;
    Settings::Get().SetInt(Key_Shake, value);
}

void SoundsManger::PlaySound(AudioSourceType type, bool /*standAlone*/, float strength) {
    AudioSource& source = GetFreePlayer();
    AudioClip* clip = GetClip(EnumName(type));
    if (!clip) return;
    Restart(source, *clip, enableSound ? strength : 0);
    // The held sound is recorded after Restart, so that it takes the count of this start and not
    // of the one before.
    if (type == AudioSourceType::sound_yasuo2 || type == AudioSourceType::sound_fire2_2)
        mCanControlAudio = PlayedSound(source);
}

void SoundsManger::PlayMusic(AudioSourceType type) {
    AudioClip* clip = GetClip(EnumName(type));
    if (!clip) return;
    const bool isIntro = type == AudioSourceType::bgm_gg_part1;
    // The intro must end by itself to make way for the second part. Looping is set each time,
    // because the same source plays both kinds.
    mMusicAdSource->SetLoop(!isIntro);
    Restart(*mMusicAdSource, *clip, enableMusic ? BGVolume : 0);
    if (!isIntro) return;
    const Action playSecondPart{this, [this] { PlayMusic(AudioSourceType::bgm_gg_part2); }};
    // A clip's length is in real seconds, so the wait must not follow the game clock, which can
    // run differently. The action names this player as its owner, and the timer adopts that owner.
    TimerTween::Delay(clip->Length(), playSecondPart).SetUseRealTime(true).Start();
}

void SoundsManger::Shake() const {
    if (enableShake && Device::Get().isMobile) Device::Get().Vibrate();
}

AudioClip* SoundsManger::GetClip(std::string_view clipName) {
    AudioClip* clip = AudioClip::Load(fmt::format("Sounds/{}", clipName));  // The engine keeps what it has loaded.
    if (!clip) UtilsLog::LogError(fmt::format("未找到资源：{}", clipName));
    return clip;
}

AudioSource& SoundsManger::GetFreePlayer() {
    for (const Handle<AudioSource>& player : mPlayers) {
        // A held sound that is only paused will be taken up again, so its source is not free.
        const bool isHeld = player && player == mCanControlAudio.Get() && player->IsPaused();
        if (player && !player->IsPlaying() && !isHeld) return *player;
    }
    // No source is free, so the pool grows by one. It does not shrink, and handles whose source is
    // gone are passed over above.
    return *mPlayers.emplace_back(&MakeSource());
}

void SoundsManger::RefreshSoundVolume() {
    for (const Handle<AudioSource>& player : mPlayers) {
        if (player) player->SetVolume(enableSound ? SoundVolume : 0);
    }
}

void SoundsManger::RefreshMusicVolume() {
    mMusicAdSource->SetVolume(enableMusic ? BGVolume : 0);
}

AudioSource& SoundsManger::MakeSource() {
    GameObject* parent = mItemRoot ? mItemRoot.Get() : &Owner();
    // With a template the copy brings the template's settings; without one a bare object is made,
    // which gets its AudioSource below.
    GameObject& object = mAsItem ? mAsItem->Owner().Clone(parent) : GameObject::Create("AudioSource", parent);
    // A copy of an inactive template would otherwise stay inactive.
    object.SetActive(true);
    return object.GetOrAddComponent<AudioSource>();
}

}  // namespace kerbside::KQBaseCore
