#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Plays a clip, everywhere equally loud and whatever the time scale. What it reports follows the engine's real-time
/// clock, so the game behaves alike with and without a sound device. It falls silent when it is disabled.
///
/// Fields: clip (a resource path), volume, loop, mute, playOnEnable.
class AudioSource final : public Component {
public:
    AudioClip* Clip() const { return clip.Get(); }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip* value);

    /// From the start.
    void Play();
    /// Plays `sound` once, over whatever else is playing, at this source's volume times `strength`.
    void PlayOneShot(AudioClip* sound, float strength = 1);
    void Stop();
    void Pause();
    /// Goes on from where Pause left off; does nothing if it is not paused.
    void Resume();
    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    /// Changes with every Play and every new clip, so whoever played a sound here can tell whether it is still theirs.
    unsigned Starts() const { return starts; }

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    /// It can be changed while the clip plays.
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    void Describe(Fields& fields) override;

private:
    struct Voice {
        int id;         // The output's.
        double endsAt;  // In real time; for a loop, the end of its first pass.
        float length, strength;
        bool isOneShot;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Start(AudioClip& sound, float strength, bool isOneShot);
    bool IsOver(const Voice& voice) const;
    void UpdateVoices();

    Handle<AudioClip> clip;
    std::vector<Voice> voices;
    float volume = 1;
    bool loop = false, mute = false, playOnEnable = false, paused = false;
    double pausedAt = 0;
    unsigned starts = 0;
};

}  // namespace kerbside
