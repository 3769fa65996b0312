/*
 * Draws uniform numbers from a 64-bit state; the ranges and floats are all cut from Next.
 */
#include "engine/core/Random.h"

#include "engine/core/Globals.h"

namespace kerbside {

uint64_t RandomStream::Next() {  // SplitMix64.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the top 32 bits onto the span: for 2 to 5, a draw of 2^31 gives 2 + 1 = 3.
    return static_cast<int>(min + static_cast<int64_t>((Next() >> 32) * span >> 32));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

void Random::Seed(uint64_t seed) {
    SetGlobal(std::make_unique<RandomStream>(seed));
}

int Random::Range(int min, int max) {
    return Global<RandomStream>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Global<RandomStream>().Range(min, max);
}

float Random::Value() {
    return Global<RandomStream>().Value();
}

}  // namespace kerbside
