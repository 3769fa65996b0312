/*
 * Renders notes into a mono track of float samples, then finishes and measures that track. Play
 * sums one oscillator for each partial in a buffer of its own, filters it, and adds it to the
 * track under the note's envelope. Once the notes are in, AddReverb lengthens the track, and
 * either WrapAround or EndAt gives it its final length. Oscillators and filters carry state from
 * one sample to the next, so samples must be made in order; nothing is kept between calls but the
 * track itself.
 */
#include "contentc/sounds/Synth.h"

#include <numbers>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"

namespace kerbside::content::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// Kept below half the sample rate, where tones fold back and the tangent in Filter goes to
// infinity.
constexpr float kHighest = 0.45f * kRate;

// Takes turns, not radians. Whole turns are dropped while the number is still a double, so that a
// long note doesn't lose precision in its phase.
float Sine(double turns) {
    return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

// exp(-6.9) is about 0.001, which is -60 dB, so the level gets there when time equals decay.
float Decayed(float time, float decay) {
    return decay > 0 ? std::exp(-6.9f * time / decay) : 1;
}

/// Rounds off a wave's jump at phase 0, which would otherwise fold back as false tones.
float EdgeCorrection(float phase, float step) {
    // The correction goes from 0 up to 1 just before the jump and from -1 back to 0 just after it,
    // so that Saw meets at 0 from both sides. With step 0.1 and phase 0.05 it is -0.25, and the
    // saw gives -0.65 instead of -0.9. The two zones can't overlap, as kHighest keeps step at or
    // below 0.45.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2.0f);
    return 0;
}

float Saw(double turns, float step) {
    const auto phase = static_cast<float>(turns - std::floor(turns));
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

/// One partial of a note.
class Oscillator {
public:
    Oscillator(Wave shape, float frequency, uint64_t seed) : wave(shape), random(seed) {
        if (wave == Wave::Pluck) PluckString(frequency);
    }

    /// `shift` moves the phase, in turns.
    float Next(float frequency, float shift) {
        // Noise and plucked strings ignore both arguments, so bend, vibrato and fm don't reach
        // them. A string keeps the pitch it was made with.
        if (wave == Wave::Noise) return random.Range(-1.0f, 1.0f);
        if (wave == Wave::Pluck) return NextOfString();
        if (frequency > kHighest) return 0;
        const float step = frequency / kRate;
        // Uses the phase from before the step, so a wave starts at phase 0. The shift isn't
        // stored, and so doesn't pile up.
        const double at = std::exchange(turns, turns + step) + shift;
        if (wave == Wave::Triangle) return std::asin(Sine(at)) * 2 / kPi;
        // Two saws half a turn apart differ by -1 in the first half of a turn and by 1 in the
        // second, which is a square wave with both edges already rounded.
        if (wave == Wave::Square) return (Saw(at, step) - Saw(at + 0.5, step)) * 0.7f;
        return wave == Wave::Saw ? Saw(at, step) : Sine(at);
    }

private:
    /// A string is a loop of samples, one period long, that is smoothed each time round.
    void PluckString(float frequency) {
        constexpr float kPluckedAt = 0.2f, kScratch = 0.15f;
        // The averaging in NextOfString delays the loop by half a sample, which is taken off here.
        // The clamp keeps the string at 3 samples or more.
        const float period = kRate / std::clamp(frequency, 20.0f, kRate / 4) - 0.5f;
        // Whole samples alone would put high notes out of tune, so an all-pass filter adds the
        // rest of the period. The 0.1 keeps that rest between about 0.1 and 1.1: a period of 100.3
        // gives 100 samples and 0.3, one of 100.05 gives 99 and 1.05.
        string.resize(static_cast<size_t>(period - 0.1f));
        const float fraction = period - string.size();
        tuning = (1 - fraction) / (1 + fraction);
        float sum = 0;
        for (size_t i = 0; i < string.size(); ++i) {
            const float along = static_cast<float>(i) / string.size();
            // A string pulled to a point a fifth of the way along: a triangle with its peak of 1
            // there and 0 at both ends.
            const float shape = std::min(along / kPluckedAt, (1 - along) / (1 - kPluckedAt));
            sum += string[i] = 2 * shape + random.Range(-kScratch, kScratch);
        }
        // The average must go, because the smoothing leaves a constant offset as it is, and it
        // would not die away with the tone.
        for (float& sample : string) sample -= sum / string.size();
    }

    float NextOfString() {
        float& slot = string[position++ % string.size()];
        const float sample = slot;
        const float smoothed = (sample + std::exchange(lastSample, sample)) / 2;
        // The all-pass filter: its last input, plus tuning times the new input less its last
        // output. The result waits in the slot for the next time round, while the caller gets the
        // sample from before the smoothing.
        slot = lastTuned = tuning * (smoothed - lastTuned) + std::exchange(lastSmoothed, smoothed);
        return sample;
    }

    Wave wave;
    RandomStream random;
    double turns = 0;
    Samples string;
    size_t position = 0;
    float tuning = 0, lastSample = 0, lastSmoothed = 0, lastTuned = 0;
};

enum class Pass { Low, High, Band };

/// A state-variable filter whose frequency sweeps from `hertz.x` to `hertz.y` over the first `sweep` samples.
void Filter(Samples& samples, Pass pass, Vec2 hertz, float q, float sweep) {
    // A frequency of 0 at either end means no filter. The sweep below needs both above zero for
    // its ratio and power.
    if (hertz.x <= 0 || hertz.y <= 0) return;
    const float damping = 1 / q;
    float bandState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The sweep moves by equal musical intervals: from 200 to 800 Hz it is at 400 halfway.
        // Afterwards it stays at the end frequency.
        const float frequency = hertz.x * std::pow(hertz.y / hertz.x, std::min(i / sweep, 1.0f));
        const float g = std::tan(kPi * std::min(frequency, kHighest) / kRate);
        // Solves for the new value with the feedback of this same sample included, which keeps the
        // filter stable at high frequencies. Both states must be updated only after band and low
        // are known.
        const float high = (samples[i] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // The band output peaks at q, so the damping brings its centre back to a gain of 1.
        samples[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }
}

float Envelope(const Instrument& instrument, float length, float time) {
    const float rise = instrument.attack > 0 ? std::min(time / instrument.attack, 1.0f) : 1;
    // The release starts at the note's length, and the result uses its square: halfway through,
    // the level is a quarter.
    const float fall = time > length ? std::max(1 - (time - length) / instrument.release, 0.0f) : 1;
    // The quarter turn starts the tremolo at full level, from where it dips to 1 - depth.
    const float wobble = 1 - instrument.tremolo.y * (0.5f - 0.5f * Sine(time * instrument.tremolo.x + 0.25));
    return rise * fall * fall * wobble * Decayed(std::max(time - instrument.attack, 0.0f), instrument.decay);
}

}  // namespace

size_t SampleCount(float seconds) {
    return std::max(RoundToInt(static_cast<double>(seconds) * kRate), 0);
}

void Play(const Instrument& instrument, const Note& note, uint64_t seed, Samples& track) {
    float duration = note.length + instrument.release;
    // By then the note has fallen by 60 dB, so the rest isn't worth computing.
    if (instrument.decay > 0) duration = std::min(duration, instrument.attack + instrument.decay);
    // The same time also sets how long the filters sweep, further down.
    const float bendTime = instrument.bendTime > 0 ? instrument.bendTime : duration;
    Samples samples(SampleCount(duration));

    std::vector<Oscillator> oscillators;
    // Each partial has its own seed, since equal seeds would give several noise partials the same
    // samples.
    for (Vec3 partial : instrument.partials)
        oscillators.emplace_back(instrument.wave, note.frequency * partial.x, seed++);
    double modulator = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = i / kRate;
        const float semitones = Lerp(instrument.bend.x, instrument.bend.y, time / bendTime) +
                                instrument.vibrato.y * Sine(time * instrument.vibrato.x);
        const float frequency = note.frequency * std::exp2(semitones / 12);
        // The depth is in radians, and the oscillators want turns. The decay makes the modulation
        // fade by itself, apart from the note's loudness.
        const float shift = instrument.fm.y * Decayed(time, instrument.fm.z) * Sine(modulator) / (2 * kPi);
        modulator += frequency * instrument.fm.x / kRate;
        for (size_t k = 0; k < oscillators.size(); ++k) {
            const Vec3 partial = instrument.partials[k];
            samples[i] += oscillators[k].Next(frequency * partial.x, shift) * partial.y * Decayed(time, partial.z);
        }
    }

    const float sweep = bendTime * kRate;
    Filter(samples, Pass::Low, instrument.lowpass, instrument.q, sweep);
    Filter(samples, Pass::High, instrument.highpass, instrument.q, sweep);
    Filter(samples, Pass::Band, instrument.bandpass, instrument.q, sweep);

    const size_t first = SampleCount(note.start);
    // The max keeps a short early note from cutting off what is already in the track.
    track.resize(std::max(track.size(), first + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The envelope is applied after the filters so that their ringing fades out with the note.
        track[first + i] += samples[i] * note.gain * Envelope(instrument, note.length, i / kRate);
    }
}

void AddReverb(Samples& track, float amount) {
    // Parallel echoes, duller each time round, then smeared by all-pass filters. Delays are in samples.
    constexpr size_t kEchoes[] = {607, 647, 701, 743, 787, 839}, kSmears[] = {307, 239, 181};
    constexpr float kFeedback = 0.8f, kDulling = 0.35f, kSmearing = 0.5f, kTailSeconds = 1.2f;
    // Leaves before the resize, so a dry sound gets no empty tail.
    if (amount <= 0) return;
    track.resize(track.size() + SampleCount(kTailSeconds));
    Samples wet(track.size());
    for (size_t delay : kEchoes) {
        Samples line(delay);
        float dulled = 0;
        for (size_t i = 0; i < track.size(); ++i) {
            // Each line is a ring: its slot still holds what was written `delay` samples ago,
            // until the last line of the loop replaces it. The first time round it is silence.
            float& slot = line[i % delay];
            wet[i] += slot / std::size(kEchoes);
            dulled = Mix(slot, dulled, kDulling);
            slot = track[i] + dulled * kFeedback;
        }
    }
    for (size_t delay : kSmears) {
        Samples line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            // The echo fed forward and back by the same factor leaves all frequencies equally loud
            // and only spreads them in time.
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + delayed * kSmearing;
            wet[i] = delayed - line[i % delay] * kSmearing;
        }
    }
    Filter(wet, Pass::High, Vec2{250}, 0.7f, 1);  // An echoing bass only booms.
    for (size_t i = 0; i < track.size(); ++i) track[i] += wet[i] * amount;
}

void WrapAround(Samples& track, size_t length) {
    // The length must not be 0. A tail longer than the loop goes round several times: with a
    // length of 100, sample 250 is added to sample 50. A shorter track is padded with silence.
    for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length);
}

void EndAt(Samples& track, size_t length) {
    track.resize(length);
    // At most a quarter of the sound fades, so a very short one keeps its body. Below 4 samples
    // the fade is 0 and the loop, with its division, doesn't run. The last sample is multiplied by
    // 0.
    const size_t fade = std::min(SampleCount(0.04f), length / 4);
    for (size_t i = 0; i < fade; ++i) track[length - 1 - i] *= static_cast<float>(i) / fade;
}

size_t AudibleLength(std::span<const float> track) {
    // A 200th of the peak is about -46 dB. In a silent track nothing is below the threshold of 0,
    // so its full length is returned.
    const float threshold = Peak(track) / 200;
    size_t length = track.size();
    while (length > 0 && std::abs(track[length - 1]) < threshold) --length;
    return length;
}

float Peak(std::span<const float> track) {
    float peak = 0;
    for (float sample : track) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> track) {
    const size_t window = SampleCount(0.1f);
    double energy = 0, most = 0;
    // A running sum: each step adds the newest square and takes away the one that leaves the
    // window. It always divides by the full window, so a shorter sound counts as quieter: 0.05
    // seconds at a steady 1 give about 0.71.
    for (size_t i = 0; i < track.size(); ++i) {
        energy += track[i] * track[i];
        if (i >= window) energy -= track[i - window] * track[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

}  // namespace kerbside::content::synth
