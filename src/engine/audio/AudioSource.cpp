/*
 * Keeps a list of voices, each with the real time at which it ends, and passes each start, stop
 * and change on to the global AudioOutput. Nothing is read back from the output: IsOver judges by
 * the clock alone. A change of volume, mute, loop or pause goes through UpdateVoices, which sends
 * the full state of each voice again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace kerbside {

KERBSIDE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    std::string path = clip ? clip->Path() : "";
    fields("clip", path);
    // Set directly and not through SetClip, so reading fields neither stops voices nor changes
    // `starts`.
    if (fields.IsReading()) clip = path.empty() ? nullptr : AudioClip::Load(path);
    fields("volume", volume);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnEnable", playOnEnable);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::SetClip(AudioClip* value) {
    if (clip == value) return;
    // This silences one-shots too, whereas Play leaves them running.
    Stop();
    ++starts;
    clip = value;
}

void AudioSource::Play() {
    std::erase_if(voices, [](const Voice& voice) {
        if (!voice.isOneShot) Global<AudioOutput>().Stop(voice.id);
        return !voice.isOneShot;
    });
    ++starts;
    if (clip) Start(*clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip* sound, float strength) {
    if (sound) Start(*sound, strength, true);
}

void AudioSource::Start(AudioClip& sound, float strength, bool isOneShot) {
    if (!IsRunning()) return;
    // A new sound ends a pause. This comes before the pruning so that the older voices have their
    // end times moved on first.
    Resume();
    std::erase_if(voices, [this](const Voice& voice) { return IsOver(voice); });
    Voice voice{0, Time::Now(Clock::Real) + sound.Length(), sound.Length(), strength, isOneShot};
    // Muting sends volume 0 and does not stop the voice, so its time runs on and unmuting lands
    // further into the clip.
    voice.id = Global<AudioOutput>().Start(sound, {mute ? 0 : volume * strength, loop && !isOneShot});
    voices.push_back(voice);
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices, {})) Global<AudioOutput>().Stop(voice.id);
    paused = false;
}

void AudioSource::Pause() {
    // Also keeps a second Pause from overwriting `pausedAt`.
    if (!IsPlaying()) return;
    paused = true;
    pausedAt = Time::Now(Clock::Real);
    UpdateVoices();
}

void AudioSource::Resume() {
    if (!std::exchange(paused, false)) return;
    // A voice due to end at 12, paused at 10 and resumed at 15, now ends at 17.
    for (Voice& voice : voices) voice.endsAt += Time::Now(Clock::Real) - pausedAt;
    UpdateVoices();
}

bool AudioSource::IsOver(const Voice& voice) const {
    // A looping voice is never over, but a one-shot ignores `loop`. During a pause, time stands
    // still at `pausedAt`.
    return (voice.isOneShot || !loop) && voice.endsAt <= (paused ? pausedAt : Time::Now(Clock::Real));
}

bool AudioSource::IsPlaying() const {
    return !paused && !std::ranges::all_of(voices, [this](const Voice& voice) { return IsOver(voice); });
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateVoices();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    UpdateVoices();
}

void AudioSource::SetLoop(bool value) {
    // What has ended stays ended, and a loop that is let go plays its present pass to the end.
    std::erase_if(voices, [this](const Voice& voice) { return IsOver(voice); });
    for (Voice& voice : voices) {
        const double overdue = (paused ? pausedAt : Time::Now(Clock::Real)) - voice.endsAt;
        // A loop of 2 seconds whose first pass ended at 10 and that is let go at 15 is 5 overdue:
        // ceil(5 / 2) = 3 more passes, so it ends at 16.
        if (overdue > 0 && voice.length > 0) voice.endsAt += std::ceil(overdue / voice.length) * voice.length;
    }
    loop = value;
    UpdateVoices();
}

void AudioSource::UpdateVoices() {
    for (const Voice& voice : voices) {
        Global<AudioOutput>().Change(voice.id, {mute ? 0 : volume * voice.strength, loop && !voice.isOneShot, paused});
    }
}

}  // namespace kerbside
