// Turns each `sound` statement into a WAV file. docs/sounds.md has the format.

#include <charconv>
#include <sstream>

#include "contentc/Build.h"
#include "contentc/sounds/Synth.h"
#include "engine/audio/AudioOutput.h"

namespace kerbside::content {
namespace {

/// Raise it when the synthesis changes, so that cached sounds are made again.
constexpr int kSynthVersion = 1;
// This limits the end of each note, without its release, and the length setting. A reverb tail
// comes on top of it.
constexpr float kLongestSeconds = 300;
constexpr float kHighestPeak = 0.89f;  // -1 dB.

// The test is negated so that NaN, which fails both comparisons, is refused too. The fallback goes
// through the same check, so a default must lie within its own limits.
float GetBetween(const Statement& statement, std::string_view name, float fallback, float least, float most) {
    const float value = statement.Get<float>(name, fallback);
    if (!(value >= least && value <= most)) Fail(statement.where, "{} must lie between {} and {}", name, least, most);
    return value;
}

synth::Instrument ReadInstrument(const Statement& play) {
    // The names stand in the order of synth::Wave, because a name's index is cast to the enum
    // below: "pluck" is at index 5, and so is Wave::Pluck.
    constexpr std::string_view kWaves[] = {"sine", "triangle", "square", "saw", "noise", "pluck"};
    const auto waveName = play.Get<std::string>("wave", "sine");
    const auto* wave = std::ranges::find(kWaves, waveName);
    if (wave == std::end(kWaves)) Fail(play.where, "there is no wave \"{}\"", waveName);

    synth::Instrument instrument;
    instrument.wave = static_cast<synth::Wave>(wave - kWaves);
    // An instrument starts with one plain partial. A list in the statement replaces it instead of
    // adding to it.
    if (play.Has("partials")) instrument.partials.clear();
    for (const Value& partial : play.Get<List>("partials", {})) {
        instrument.partials.push_back(partial.As<Vec3>(play.where, "a partial"));
    }
    instrument.attack = GetBetween(play, "attack", instrument.attack, 0, 10);
    instrument.decay = GetBetween(play, "decay", instrument.decay, 0, 30);
    // The least release and q are above zero because the envelope divides by the one and the
    // filters by the other.
    instrument.release = GetBetween(play, "release", instrument.release, 0.001f, 10);
    instrument.q = GetBetween(play, "q", instrument.q, 0.1f, 50);
    instrument.bendTime = play.Get<float>("bendTime", 0);
    instrument.fm = play.Get<Vec3>("fm", Vec3{0});
    // A pair that is left out becomes 0, 0. For the three filters that means off, and for bend,
    // vibrato and tremolo no change.
    for (const auto& [name, pair] : {std::pair{"bend", &instrument.bend},
                                     {"vibrato", &instrument.vibrato},
                                     {"tremolo", &instrument.tremolo},
                                     {"lowpass", &instrument.lowpass},
                                     {"highpass", &instrument.highpass},
                                     {"bandpass", &instrument.bandpass}}) {
        *pair = play.Get<Vec2>(name, Vec2{0});
    }
    return instrument;
}

/// Of "A4", "F#3" or "Bb5", or of a number of hertz.
float FrequencyOf(std::string_view pitch, Where where) {
    // A letter's index is its distance from C in semitones, and the spaces stand for the black
    // keys: C is 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view kScale = "C D EF G A B";
    float hertz = 0;
    // The number must fill the whole text. Otherwise the text is read as a note.
    if (std::from_chars(pitch.begin(), pitch.end(), hertz).ptr == pitch.end() && hertz > 0) return hertz;

    // What lies between the first and last character: "" for "A4", "#" for "F#3". A text too short
    // for a note gets "?", which fails the first test below, before front() or back() could touch
    // an empty text.
    const std::string_view accidental = pitch.size() >= 2 ? pitch.substr(1, pitch.size() - 2) : "?";
    const int shift = (accidental == "#") - (accidental == "b");
    if ((shift == 0 && !accidental.empty()) || kScale.find(pitch.front()) == kScale.npos ||
        !std::isdigit(pitch.back())) {
        Fail(where, "\"{}\" is not a note", pitch);
    }
    // Octaves start at C, and A is 9 above it, hence the 9. "Bb5" gives 11 - 1 + 12 - 9 = 13
    // semitones above A4, about 932 Hz; "C4" gives -9, about 262 Hz.
    const int aboveA4 = static_cast<int>(kScale.find(pitch.front())) + shift + 12 * (pitch.back() - '4') - 9;
    return 440 * std::exp2(aboveA4 / 12.0f);
}

/// A note list, with its times in steps.
struct Phrase {
    // A frequency of 0 marks a hit, which gets its pitch from the play line in AddLayer.
    std::vector<synth::Note> notes;
    int steps = 0;
};

// Each word but "|" takes one step. "x - . o" gives a hit at step 0 that lasts 2 steps, a soft hit
// at step 3, and 4 steps in all.
Phrase ReadPhrase(const std::string& text, Where where) {
    constexpr float kSoft = 0.45f;
    Phrase phrase;
    size_t sounding = 0;  // The notes from this one on are held by a "-".
    int bars = 0, stepsInBar = 0;
    // The first bar sets the size, and later ones are checked by the running total: with 4 steps
    // in the first, the second must end at step 8. The end of the text closes the last bar, so "|"
    // belongs only between bars.
    const auto endBar = [&] {
        if (bars++ == 0) stepsInBar = phrase.steps;
        if (phrase.steps != bars * stepsInBar)
            Fail(where, "bar {} does not have {} steps like the first", bars, stepsInBar);
    };

    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            endBar();
            continue;
        }
        const auto start = static_cast<float>(phrase.steps++);
        // After a ".", this index is the end of the list, so a "-" that follows a rest lengthens
        // nothing. After a chord it is the chord's first note, so all of its notes are held
        // together.
        if (word != "-") sounding = phrase.notes.size();
        if (word == "-") {
            for (synth::Note& note : std::span(phrase.notes).subspan(sounding)) ++note.length;
        } else if (word == "x" || word == "o") {
            phrase.notes.push_back({0, start, 1, word == "o" ? kSoft : 1});
        } else if (word != ".") {
            std::istringstream chord(word);
            // The pitches of a chord, such as "A4+C5", share one start.
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                phrase.notes.push_back({FrequencyOf(pitch, where), start, 1});
            }
        }
    }
    endBar();
    return phrase;
}

/// `beat` is the sound's unit of time, in seconds.
void AddLayer(const Statement& play, float beat, uint64_t seed, synth::Samples& track) {
    // Refusing other kinds and unknown settings turns a misspelt name into an error, where it
    // would otherwise leave a default in force unnoticed.
    if (play.kind != "play") Fail(play.where, "a sound holds only play lines, not {}", play.kind);
    play.Allow({"start",     "step",    "repeat",   "swing",   "hold",     "gain",     "fade", "pitch",
                "transpose", "wave",    "partials", "attack",  "decay",    "release",  "bend", "bendTime",
                "fm",        "vibrato", "tremolo",  "lowpass", "highpass", "bandpass", "q"});
    const synth::Instrument instrument = ReadInstrument(play);
    const Phrase phrase = ReadPhrase(play.At<std::string>(0), play.where);
    // Start and step are given in beats and become seconds here. Attack, decay, release and
    // bendTime are seconds already and don't follow the tempo.
    const float start = GetBetween(play, "start", 0, 0, 1000) * beat;
    const float step = GetBetween(play, "step", 0.1f, 0.001f, 100) * beat;
    const int repeats = ToInt(GetBetween(play, "repeat", 1, 1, 1000));
    const float swing = GetBetween(play, "swing", 0, 0, 0.5f), hold = GetBetween(play, "hold", 1, 0.01f, 100);
    const float gain = play.Get<float>("gain", 1), fade = play.Get<float>("fade", 1);
    const float hitPitch = play.Get<float>("pitch", 440),
                transposition = std::exp2(play.Get<float>("transpose", 0) / 12);
    // Delays the odd steps and leaves the even ones in place. With a swing of 0.25, steps 0, 1, 2,
    // 3 fall at 0, 1.25, 2, 3.25. It is meant for whole steps, which is all it is given here.
    const auto swung = [&](float steps) { return (steps + swing * std::fmod(steps, 2.0f)) * step; };

    for (int pass = 0; pass < repeats; ++pass) {
        for (synth::Note note : phrase.notes) {
            // Counted through all passes, so that swing and fade run on across repeats. A phrase
            // of 3 steps starts its second pass on the odd step 3.
            const float first = note.start + pass * phrase.steps;
            note.frequency = (note.frequency > 0 ? note.frequency : hitPitch) * transposition;
            // The last argument goes from 0 at the first step to 1 at the last: two passes of 4
            // steps end at 7 / 7. The max avoids a division by zero when there is a single step.
            note.gain *= gain * Mix(1.0f, fade, first / std::max(repeats * phrase.steps - 1, 1));
            note.start = start + swung(first);
            // Taking the distance between two swung times makes a note end where the next step
            // begins. With a swing of 0.25, step 0 lasts 1.25 steps and step 1 only 0.75; hold
            // then scales that.
            note.length = (swung(first + note.length) - swung(first)) * hold;
            if (note.start + note.length > kLongestSeconds)
                Fail(play.where, "it plays for more than {} s", kLongestSeconds);
            seed = CombineHashes(seed, pass);
            synth::Play(instrument, note, seed, track);
        }
    }
}

// Expects samples within -1 to 1, which Synthesise ensures by its check of the peak.
std::string EncodeWave(const synth::Samples& track) {
    std::string file;
    // WAV numbers are little-endian, so the lowest byte goes first: 300 in two bytes is 44, 1.
    const auto put = [&](size_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> 8 * i);
    };
    const size_t size = track.size() * sizeof(int16_t);
    file += "RIFF";
    // RIFF's size leaves out its own 8 bytes, the tag and this number. kWaveHeaderSize has to
    // match the 44 bytes that are written here before the samples.
    put(kWaveHeaderSize - 8 + size, 4);
    file += "WAVEfmt ";
    // The format's size; plain samples; one channel; samples and bytes a second; bytes and bits a sample.
    constexpr std::pair<int, int> kFormat[] = {{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {2 * kSampleRate, 4},
                                               {2, 2},  {16, 2}};
    for (const auto& [number, bytes] : kFormat) put(number, bytes);
    file += "data";
    put(size, 4);
    // A negative number wraps when it becomes a size_t, and its two low bytes are then the 16-bit
    // two's complement that the format wants: -1 is FF FF.
    for (float sample : track) put(RoundToInt(sample * INT16_MAX), 2);
    return file;
}

// The order matters. Reverb comes before the cut, so that its tail can be wrapped into a loop or
// faded; loudness is measured last, on the samples that will be heard.
std::string Synthesise(const Statement& sound) {
    sound.Allow({"level", "reverb", "tempo", "length", "loop"});
    // Tempo is in beats a minute: 60 makes a beat one second, 120 half a second.
    const float beat = 60 / GetBetween(sound, "tempo", 60, 20, 400);
    synth::Samples track;
    // Noise is seeded from the sound's name and the order of its play lines, so the same statement
    // gives the same samples in each build.
    uint64_t seed = HashBytes(sound.At<std::string>(0));
    for (const Statement& play : sound.Children()) AddLayer(play, beat, ++seed, track);
    synth::AddReverb(track, GetBetween(sound, "reverb", 0, 0, 2));

    // The length is in beats, and 0 means that none was given. At tempo 120, length=8 is 4
    // seconds, and the limit of 300 seconds is 600 beats.
    const size_t length = synth::SampleCount(GetBetween(sound, "length", 0, 0, kLongestSeconds / beat) * beat);
    if (sound.Get<bool>("loop", false)) {
        if (length == 0) Fail(sound.where, "a loop needs length=");
        synth::WrapAround(track, length);
    } else {
        synth::EndAt(track, length > 0 ? length : synth::AudibleLength(track));
    }

    const float loudness = synth::Loudness(track);
    // This also stops the division by zero below, and NaN as well, since that isn't above 0.
    if (!(loudness > 0)) Fail(sound.where, "the sound is silent");
    // Turns decibels into a factor and divides by the loudness there is. A level of -20 asks for
    // 0.1, so a track with loudness 0.2 is halved.
    const float gain = std::pow(10.0f, GetBetween(sound, "level", -18, -60, 0) / 20) / loudness;
    for (float& sample : track) sample *= gain;
    // Too high a peak is an error and isn't limited, since that would distort the sound. The
    // message gives the excess in decibels: a peak 1.12 times too high says 1.0.
    if (const float excess = synth::Peak(track) / kHighestPeak; excess > 1) {
        Fail(sound.where, "the sound would clip: lower its level by {:.1f}", 20 * std::log10(excess));
    }
    return EncodeWave(track);
}

void CompileSounds(Build& build) {
    for (const Statement* sound : build.Statements("sound")) {
        build.Try([&] {
            const std::string path = fmt::format("Sounds/{}.wav", sound->At<std::string>(0));
            if (build.Results().contains(path)) Fail(sound->where, "there is already a sound of this name");
            // The key must change with whatever shapes the samples. Constants in the code, such as
            // kSoft, are not part of it, so a change to them needs a new kSynthVersion.
            const std::string key = fmt::format("sound {} {} {}", kSynthVersion, kSampleRate, sound->Hash());
            build.Write(path, build.Cached(key, [&] { return Synthesise(*sound); }));
        });
    }
}

KERBSIDE_CONTENT_STEP(CompileSounds, Stage::Assets, "sound");

}  // namespace
}  // namespace kerbside::content
