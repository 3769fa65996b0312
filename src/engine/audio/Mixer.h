#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace kerbside {

/// Adds the voices up into one stream. When many sounds pile up it turns them all down for a moment in place of
/// clipping, and a voice that stops, pauses or changes its volume glides there so that it does not click.
class Mixer : public AudioOutput {
public:
    int Start(const AudioClip& clip, VoiceState state) override;
    void Change(int voice, VoiceState state) override;
    void Stop(int voice) override;

    /// Fills `stream` with the next samples. The one call that may come from another thread.
    void Render(std::span<int16_t> stream);

private:
    struct Voice {
        int id;
        std::span<const int16_t> samples;
        VoiceState state;
        float gain;
        size_t position = 0;
        bool stopping = false;

        float NextSample();
        bool HasEnded() const { return position >= samples.size() || (stopping && gain == 0); }
    };

    std::span<const int16_t> SamplesOf(const AudioClip& clip);

    std::map<std::string, std::vector<int16_t>> samplesByPath;
    int lastId = 0;

    std::mutex mutex;  // Guards what follows.
    std::vector<Voice> voices;
    float limiterGain = 1;
};

}  // namespace kerbside
