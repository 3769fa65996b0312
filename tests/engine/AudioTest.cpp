/*
 * Renders the mixer's output into a buffer and checks its last sample against what the source
 * reports about itself. Clips hold one constant level, so that a single sample tells whether a
 * sound plays and how loud it is. Each look ahead renders a stretch of sound and then runs the
 * same number of seconds of frames, which keeps the heard stream and the game in step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/platform/PackagedFiles.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

/// One second at a constant level.
AudioClip* SteadyClip(const std::string& path, int16_t level) {
    const std::vector<int16_t> samples(kSampleRate, level);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof level);
    // The override has to be in place before the load. The header is only blanks, so these clips
    // work only as long as loading skips it without parsing.
    PackagedFiles::Get().Override(path + ".wav", std::string(kWaveHeaderSize, ' ') + bytes);
    return AudioClip::Load(path);
}

class Audio : public testing::Test {
protected:
    /// The level that comes out after so many more seconds.
    int LevelAfter(double seconds) {
        std::vector<int16_t> stream(RoundToInt(seconds * kSampleRate));
        mixer.Render(stream);
        RunSeconds(seconds);
        return stream.back();
    }

    // The cast holds because the object just handed over is a Mixer. It is declared before the
    // source, so the output is installed by the time the source is created.
    Mixer& mixer = static_cast<Mixer&>(SetGlobal<AudioOutput>(std::make_unique<Mixer>()));
    AudioSource& source = GameObject::Create("source").AddComponent<AudioSource>();
};

// Time scale 0 must not stop the sound. The clip has played 0.5 s before the pause and 0.9 s after
// the next stretch, since the paused 2 s do not count. The last 0.2 s pass its end.
TEST_F(Audio, WhatASourceReportsIsWhatIsHeard) {
    Time::SetScale(0);
    source.SetClip(SteadyClip("a", 1000));
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_EQ(LevelAfter(0.5), 500);
    source.Pause();
    EXPECT_EQ(LevelAfter(2), 0);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_EQ(LevelAfter(0.4), 500);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(LevelAfter(0.2), 0);
    EXPECT_FALSE(source.IsPlaying());
}

// Letting go of the loop at 2.5 s lets the current round finish: 0.4 s later it is at 0.9 and
// still heard, and 0.2 s after that it is over.
TEST_F(Audio, ALoopCanBeSetAndLetGoWhileItPlays) {
    source.SetClip(SteadyClip("a", 1000));
    source.Play();
    source.SetLoop(true);
    EXPECT_EQ(LevelAfter(2.5), 1000);
    source.SetLoop(false);
    EXPECT_EQ(LevelAfter(0.4), 1000);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(LevelAfter(0.2), 0);
    EXPECT_FALSE(source.IsPlaying());
}

// The plain sum of 90000 does not fit in 16 bits, so the mix has to be limited near the top of the
// range. Three different clips are used because equal ones started together do not add up.
TEST_F(Audio, APileOfSoundsDoesNotOverflowAndEndsWithItsSource) {
    for (const char* path : {"a", "b", "c"}) source.PlayOneShot(SteadyClip(path, 30000));
    EXPECT_NEAR(LevelAfter(0.1), 31000, 500);
    source.Owner().Destroy();
    EXPECT_EQ(LevelAfter(0.1), 0);
}

TEST_F(Audio, OneSoundStartedManyTimesAtOnceIsNoLouder) {
    AudioClip* clip = SteadyClip("a", 1000);
    for (int i = 0; i < 10; ++i) source.PlayOneShot(clip);
    EXPECT_EQ(LevelAfter(0.1), 1000);
}

}  // namespace
}  // namespace kerbside
