#pragma once

#include "engine/tween/Ease.h"

namespace kerbside::Quarn {

using kerbside::Ease;

namespace EaseTool {

/// An easing curve as a function of the ratio.
struct EaseFunction {
    Ease ease = Ease::Linear;

    float operator()(float t) const { return Evaluate(ease, t); }
};

/// A value that names no curve gives the linear one.
constexpr EaseFunction Get(Ease ease) {
    return {ease};
}

}  // namespace EaseTool
}  // namespace kerbside::Quarn
