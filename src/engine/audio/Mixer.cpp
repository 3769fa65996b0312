/*
 * Mixes on SDL's audio thread: the music hook calls Fill, which has Render sum the voices sample
 * by sample. Start, Change and Stop only edit the voice list under the mutex; the gain moves
 * towards its new target in NextSample, and Render drops the voices that have ended once the
 * buffer is full.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/PackagedFiles.h"

namespace kerbside {
namespace {

// From silence to full volume in 0.01 * 24000 = 240 samples.
constexpr float kGlidePerSample = 1 / (0.01f * kSampleRate);
constexpr float kLimiterRecoveryPerSample = 1 / (0.5f * kSampleRate);
constexpr float kCeiling = 0.95f * INT16_MAX;
/// More copies of one effect than this only add up to noise, so the oldest gives way.
constexpr int kMostVoicesOfOneClip = 4;

class DeviceMixer final : public Mixer {
public:
    DeviceMixer() { Mix_HookMusic(&Fill, this); }
    ~DeviceMixer() override {
        // The hook goes first, so that Fill is no longer called on a mixer that is being
        // destroyed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void Fill(void* self, Uint8* stream, int size) {
        static_cast<DeviceMixer*>(self)->Render({reinterpret_cast<int16_t*>(stream), size / sizeof(int16_t)});
    }
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    constexpr int kBufferSamples = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // The final 0 allows no change of format, so the stream really is the 16-bit mono that Fill
    // casts it to.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        return std::make_unique<DeviceMixer>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

std::span<const int16_t> Mixer::SamplesOf(const AudioClip& clip) {
    // A missing file leaves an empty entry, so it is looked for only once. Entries are not changed
    // after loading, which keeps the spans held by voices valid.
    const auto [entry, isNew] = samplesByPath.try_emplace(clip.Path());
    std::vector<int16_t>& samples = entry->second;
    if (!isNew) return samples;
    const std::string file = PackagedFiles::Get().Read(clip.Path() + ".wav").value_or("");
    if (file.size() > kWaveHeaderSize + 1) {
        samples.resize((file.size() - kWaveHeaderSize) / sizeof(int16_t));
        std::memcpy(samples.data(), file.data() + kWaveHeaderSize, samples.size() * sizeof(int16_t));
    }
    return samples;
}

int Mixer::Start(const AudioClip& clip, VoiceState state) {
    // Done before locking, so that reading a file does not hold up Render.
    const std::span<const int16_t> samples = SamplesOf(clip);
    const std::lock_guard lock(mutex);
    int copies = 1;
    // Goes from the newest to the oldest, with the new voice as copy 1: three older ones stay and
    // the fourth makes 5 > 4 and stops.
    for (auto older = voices.rbegin(); older != voices.rend(); ++older) {
        if (older->samples.data() != samples.data() || older->stopping || older->state.paused) continue;
        // One that nobody has heard yet is replaced: two in step would only be twice as loud.
        if (older->position == 0) older->gain = 0;
        older->stopping = older->position == 0 || ++copies > kMostVoicesOfOneClip;
    }
    // The gain begins at its target, so a sound's attack is not faded in.
    voices.push_back({++lastId, samples, state, state.volume});
    return lastId;
}

void Mixer::Change(int voice, VoiceState state) {
    const std::lock_guard lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end()) found->state = state;
}

void Mixer::Stop(int voice) {
    const std::lock_guard lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end()) found->stopping = true;
}

float Mixer::Voice::NextSample() {
    const float target = stopping || state.paused ? 0 : state.volume;
    gain = std::clamp(target, gain - kGlidePerSample, gain + kGlidePerSample);
    // A paused voice keeps advancing until its gain reaches 0, then holds its position.
    if (HasEnded() || (state.paused && gain == 0)) return 0;
    const float sample = samples[position++] * gain;
    if (state.loop && position == samples.size()) position = 0;
    return sample;
}

void Mixer::Render(std::span<int16_t> stream) {
    const std::lock_guard lock(mutex);
    for (int16_t& output : stream) {
        float sum = 0;
        for (Voice& voice : voices) sum += voice.NextSample();
        // Turns down at once and recovers slowly: a sum of twice the ceiling gives 0.5, and the
        // way back to 1 takes 6000 samples, a quarter of a second. The inner max caps the ratio at
        // 1 and avoids dividing by 0. The product stays within the ceiling, so the cast cannot
        // overflow.
        limiterGain = std::min(limiterGain + kLimiterRecoveryPerSample, kCeiling / std::max(std::abs(sum), kCeiling));
        output = static_cast<int16_t>(sum * limiterGain);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
}

}  // namespace kerbside
