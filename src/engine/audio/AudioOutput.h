#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace kerbside {

/// Clips are packaged as "<resource path>.wav": a plain 44-byte header, then 16-bit mono samples at this rate.
constexpr int kSampleRate = 24000;
constexpr size_t kWaveHeaderSize = 44;

/// Where AudioSources send their voices. This one is silent; Desktop puts the sound device in place if there is one.
class AudioOutput {
public:
    struct VoiceState {
        float volume = 1;
        bool loop = false, paused = false;
    };

    /// Null if no device opens.
    static std::unique_ptr<AudioOutput> OpenDevice();
    virtual ~AudioOutput() = default;

    /// Returns the voice's id. A voice that has ended ignores whatever it is told.
    virtual int Start(const AudioClip& /*clip*/, VoiceState /*state*/) { return 0; }
    virtual void Change(int /*voice*/, VoiceState /*state*/) {}
    virtual void Stop(int /*voice*/) {}
};

}  // namespace kerbside
