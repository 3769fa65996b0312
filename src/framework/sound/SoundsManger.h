#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/base/Singleton.h"
#include "framework/sound/AudioSourceType.h"

namespace kerbside {
namespace KQBaseCore {

/// A sound played on one of the player's sources. It reads as empty once the source has gone on to another sound, as a
/// source does when its sound has ended and the pool hands it out again.
class PlayedSound {
public:
    PlayedSound() = default;
    explicit PlayedSound(AudioSource& source) : source(&source), start(source.Starts()) {}

    AudioSource* Get() const {
        AudioSource* playing = source.Get();
        return playing && playing->Starts() == start ? playing : nullptr;
    }
    AudioSource* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Plays it again from its start; it stays this sound.
    void Replay();

private:
    Handle<AudioSource> source;
    unsigned start = 0;
};

/// The scene's sound player: one music source, a growing pool of effect sources, and the stored switches for sound,
/// music and vibration. It listens for every name of AudioSourceType on the dispatcher.
///
/// Fields, all optional: mAsItem (the source to copy), mItemRoot (where copies go), mMusicAdSource.
class SoundsManger final : public SingleBehaviour<SoundsManger> {
public:
    static constexpr float BGVolume = 1, SoundVolume = 1;
    static constexpr std::string_view Key_Shake = "Key_Shake", Key_Sound = "Key_Sound", Key_Music = "Key_Music";

    bool EnableSound() const { return enableSound; }
    bool EnableMusic() const { return enableMusic; }
    bool EnableShake() const { return enableShake; }
    /// These store the switch and apply it at once.
    void SetEnableSound(bool value);
    void SetEnableMusic(bool value);
    void SetEnableShake(bool value);

    void PlaySound(AudioSourceType type, bool standAlone = false, float strength = 1);
    /// Replaces the music at once. The tutorial's first part plays once and leads to its second; the others loop.
    void PlayMusic(AudioSourceType type);
    void Shake() const;

    /// Null if there is no such clip under "Sounds/".
    AudioClip* GetClip(std::string_view clipName);
    AudioSource& GetFreePlayer();
    AudioSource& MusicSource() const { return *mMusicAdSource; }
    void RefreshSoundVolume();
    void RefreshMusicVolume();
    // Nothing needs doing for these on our platforms.
    void PauseAllSoundIniOS(bool /*pause*/) {}
    void RefreshGroupPlayCount() {}

    void Describe(Fields& fields) override;

    /// The last of the two sounds that last as long as a button is held to have begun, while its source keeps it.
    PlayedSound mCanControlAudio;

private:
    void OnCreated() override;
    AudioSource& MakeSource();

    bool enableShake = true, enableSound = true, enableMusic = true;
    Handle<AudioSource> mAsItem, mMusicAdSource;
    Handle<GameObject> mItemRoot;
    std::vector<Handle<AudioSource>> mPlayers;
};

/// Clips that may play only so often at a time.
struct SoundGroup {
    int maxPlayCount = 0;
    std::vector<Handle<AudioClip>> mSource;
    int curPlayCount = 0;

    bool isMax() const { return curPlayCount >= maxPlayCount; }
};

}  // namespace KQBaseCore

using KQBaseCore::SoundsManger;

}  // namespace kerbside
