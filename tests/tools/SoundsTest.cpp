/*
 * Checks the sound compiler by measuring the samples it produces, then measures the packaged
 * sounds with the same helpers. Compile turns recipe text into samples through a build of one
 * file, and SamplesOf strips the wave header for both groups of tests. StrengthAt judges pitch,
 * while BendAt and ExpectNoSeam judge whether a loop runs into its own start without a click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <numbers>

#include "contentc/Build.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/PackagedFiles.h"
#include "framework/sound/AudioSourceType.h"

namespace kerbside {
namespace {

// The file must hold at least the header, since the subtraction is unsigned. The bytes are copied
// because a string's data need not be aligned for int16_t.
std::vector<int16_t> SamplesOf(const std::string& file) {
    std::vector<int16_t> samples((file.size() - kWaveHeaderSize) / sizeof(int16_t));
    std::memcpy(samples.data(), file.data() + kWaveHeaderSize, samples.size() * sizeof(int16_t));
    return samples;
}

std::vector<int16_t> Compile(const std::string& source) {
    content::Build build(content::Build::Files{{"a.kerb", source}});
    EXPECT_TRUE(build.Run({"CompileSounds"})) << testing::PrintToString(build.Errors());
    return SamplesOf(build.Results().at("Sounds/a.wav"));
}

// Correlates the samples with a unit vector turning at the given frequency. The sum grows with
// length and loudness, so compare only values taken from the same samples.
double StrengthAt(const std::vector<int16_t>& samples, double hertz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kSampleRate) * static_cast<double>(samples[i]);
    }
    return std::abs(sum);
}

/// How sharply the wave bends at a sample; a click is a large bend. The samples are taken as a loop.
int BendAt(const std::vector<int16_t>& loop, size_t i) {
    // This is the second difference: 0, 100, 200 gives 0, while 0, 100, 0 gives 200. Adding the
    // size before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    return std::abs(loop[(i + loop.size() - 1) % loop.size()] - 2 * loop[i] + loop[(i + 1) % loop.size()]);
}

void ExpectNoSeam(const std::vector<int16_t>& loop) {
    int before = 0;
    // Starts two from the end because the bend at the last sample already reads the first one,
    // across the seam. The sharpest bend in about the last twentieth of a second is the yardstick.
    for (size_t back = 2; back < kSampleRate / 20; ++back) before = std::max(before, BendAt(loop, loop.size() - back));
    EXPECT_GT(before, 0) << "it falls silent before its end";
    EXPECT_LE(BendAt(loop, 0), 2 * before);
}

TEST(SoundCompiler, EveryPitchedWaveIsInTune) {
    constexpr double kFSharp5 = 739.99;
    for (const char* wave : {"sine", "triangle", "square", "saw", "pluck"}) {
        const auto samples = Compile(fmt::format("sound \"a\" level=-24\n    play \"F#5\" step=1 wave=\"{}\"\n", wave));
        // These lie near 737.8 and 742.2 Hz, about 5 cents either way.
        for (double off : {0.997, 1.003})
            EXPECT_GT(StrengthAt(samples, kFSharp5), StrengthAt(samples, kFSharp5 * off)) << wave;
    }
}

TEST(SoundCompiler, ALoopRingsOnIntoItsStart) {
    // The rest comes first, so the note's release runs past the end. Two beats at tempo 120 last
    // 60 / 120 * 2 = 1 second, hence kSampleRate samples: the release adds none.
    const auto loop = Compile("sound \"a\" tempo=120 length=2 loop=true\n    play \". 200.5\" step=1 release=.3\n");
    EXPECT_EQ(loop.size(), kSampleRate);
    ExpectNoSeam(loop);
}

TEST(SoundCompiler, RefusesBadRecipes) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound \"a\"\n    play \"C4 H4\"", "a.kerb:2: \"H4\" is not a note"},
        {"sound \"a\"\n    play \"C4 - | C4 | C4 .\"", "a.kerb:2: bar 2 does not have 2 steps"},
        {"sound \"a\"\n    play \"C4\" wave=\"organ\"", "a.kerb:2: there is no wave"},
        {"sound \"a\"\n    play \". .\"", "a.kerb:1: the sound is silent"},
        {"sound \"a\" level=0\n    play \"C4\"", "a.kerb:1: the sound would clip"},
    };
    for (const auto& [source, problem] : cases) {
        content::Build build(content::Build::Files{{"a.kerb", source}});
        build.Run({"CompileSounds"});
        EXPECT_THAT(build.Errors(), testing::ElementsAre(testing::HasSubstr(problem)));
    }
}

TEST(Sounds, EveryOneIsThereAudibleAndUnclipped) {
    for (std::string_view name : EnumNames(AudioSourceType{})) {
        SCOPED_TRACE(name);
        const auto file = PackagedFiles::Get().Read(fmt::format("Sounds/{}.wav", name));
        ASSERT_TRUE(file);
        int peak = 0;
        // The loop variable is an int because the absolute value of -32768 does not fit in
        // int16_t.
        for (int sample : SamplesOf(*file)) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 30000);
    }
}

TEST(Sounds, TheMusicLoopsWithoutASeam) {
    EXPECT_GE(AudioClip::Load("Sounds/bgm_garbage2")->Length(), 45);
    for (const char* path : {"Sounds/bgm_garbage2.wav", "Sounds/bgm_gg_part2.wav"}) {
        SCOPED_TRACE(path);
        ExpectNoSeam(SamplesOf(PackagedFiles::Get().Read(path).value()));
    }
}

}  // namespace
}  // namespace kerbside
