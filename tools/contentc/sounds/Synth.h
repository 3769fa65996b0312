#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Sound synthesis, in mono at the engine's sample rate. docs/sounds.md explains the settings.
namespace kerbside::content::synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

/// How a note sounds. Times are seconds; a decay is the time to fall by 60 dB, and 0 is none.
struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<Vec3> partials{{1, 1, 0}};  // Frequency ratio, gain, decay.
    float attack = 0.003f, decay = 0, release = 0.03f;
    Vec2 bend{0};                               // Semitones at the start and at the end.
    float bendTime = 0;                         // 0 is the whole note.
    Vec3 fm{0};                                 // Frequency ratio, depth, decay.
    Vec2 vibrato{0}, tremolo{0};                // Rate, depth.
    Vec2 lowpass{0}, highpass{0}, bandpass{0};  // Hertz at the start and at the end.
    float q = 0.7f;
};

struct Note {
    float frequency = 440, start = 0, length = 0, gain = 1;
};

size_t SampleCount(float seconds);

/// Adds the note to the track, which grows as needed. `seed` chooses its noise.
void Play(const Instrument& instrument, const Note& note, uint64_t seed, Samples& track);
/// Adds the echo of a small room, and so a tail.
void AddReverb(Samples& track, float amount);
/// Cuts the track to `length` and adds what rings on past that to its start, so that it loops without a seam.
void WrapAround(Samples& track, size_t length);
/// Cuts or pads the track to `length` and fades its very end.
void EndAt(Samples& track, size_t length);
/// How many samples are left without the inaudible end.
size_t AudibleLength(std::span<const float> track);

float Peak(std::span<const float> track);
/// The root mean square of the loudest tenth of a second.
float Loudness(std::span<const float> track);

}  // namespace kerbside::content::synth
