#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace kerbside {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// How far each family's Out and InOut curves lie from its In curve in the enumeration.
constexpr int kFamilies = static_cast<int>(Ease::OutBack) - static_cast<int>(Ease::InBack);

float BounceOut(float t) {
    if (t < 4 / 11.0f) return 121 * t * t / 16;
    if (t < 8 / 11.0f) return 9.075f * t * t - 9.9f * t + 3.4f;
    if (t < 0.9f) return 12.066482f * t * t - 19.635458f * t + 8.898061f;
    return 10.8f * t * t - 20.52f * t + 10.72f;
}

/// Every family is given by its In curve; the other two are its mirror image and the two joined.
float EaseIn(int family, float t) {
    switch (static_cast<Ease>(static_cast<int>(Ease::InBack) + family)) {
    case Ease::InBack: return t * t * t - t * std::sin(t * kPi);
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::InCirc: return 1 - std::sqrt(std::fmax(1 - t * t, 0.0f));
    case Ease::InCubic: return t * t * t;
    case Ease::InElastic: return std::sin(13 * kPi / 2 * t) * std::exp2(10 * (t - 1));
    case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::InQuad: return t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    default: return std::sin((t - 1) * kPi / 2) + 1;
    }
}

/// Dips, then climbs in three arcs.
float DipAndBounce(float t) {
    if (t < 0.5f) return 4.666f * t * t - 1.933f * t;
    if (t < 0.8f) return 13.333f * t * t - 15.666f * t + 4.699f;
    return 25 * t * t - 43.5f * t + 19.5f;
}

/// A Bezier curve of degree 9 that overshoots twice, slightly.
float Spring(float t) {
    std::array points{0.0f, 0.12f, 1.159f, 0.908f, 1.514f, 0.624f, 1.047f, 1.014f, 1.02f, 1.0f};
    for (size_t left = points.size() - 1; left > 0; --left) {
        for (size_t i = 0; i < left; ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points[0];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::DIYBounce) return DipAndBounce(t);
    if (ease == Ease::DIYSpring) return Spring(t);
    if (ease < Ease::InBack || ease > Ease::InOutSine) return t;
    const int family = (static_cast<int>(ease) - static_cast<int>(Ease::InBack)) % kFamilies;
    if (ease < Ease::OutBack) return EaseIn(family, t);
    if (ease < Ease::InOutBack) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace kerbside
