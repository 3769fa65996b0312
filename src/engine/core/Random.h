#pragma once

#include <cstdint>

namespace kerbside {

/// A stream of uniform random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}
    virtual ~RandomStream() = default;

    /// 64 random bits. A test overrides this to force a draw.
    virtual uint64_t Next();
    /// From min up to but not including max; min when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In [0, 1).
    float Value();

private:
    uint64_t state;
};

/// The game's random source, Global<RandomStream>(). What is only for show (particles, shakes) keeps its own stream,
/// so that it does not change the course of a seeded game.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace kerbside
