#pragma once

#include <array>

namespace kerbside {

/// The easing curves that timers, tweens and animation clips share.
enum class Ease {
    // clang-format off
    Linear,
    InBack, InBounce, InCirc, InCubic, InElastic, InExpo, InQuad, InQuart, InQuint, InSine,
    OutBack, OutBounce, OutCirc, OutCubic, OutElastic, OutExpo, OutQuad, OutQuart, OutQuint, OutSine,
    InOutBack, InOutBounce, InOutCirc, InOutCubic, InOutElastic, InOutExpo, InOutQuad, InOutQuart, InOutQuint, InOutSine,
    DIYBounce, DIYSpring,
    // clang-format on
};

constexpr auto EnumNames(Ease) {
    // clang-format off
    return std::array{
        "Linear",
        "InBack", "InBounce", "InCirc", "InCubic", "InElastic", "InExpo", "InQuad", "InQuart", "InQuint", "InSine",
        "OutBack", "OutBounce", "OutCirc", "OutCubic", "OutElastic", "OutExpo", "OutQuad", "OutQuart", "OutQuint",
        "OutSine",
        "InOutBack", "InOutBounce", "InOutCirc", "InOutCubic", "InOutElastic", "InOutExpo", "InOutQuad", "InOutQuart",
        "InOutQuint", "InOutSine",
        "DIYBounce", "DIYSpring"};
    // clang-format on
}

/// The curve's value at t, which runs from 0 to 1. A value that names no curve is linear.
float Evaluate(Ease ease, float t);

}  // namespace kerbside
