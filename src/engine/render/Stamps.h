#pragma once

#include <array>

#include "engine/core/Math.h"

namespace kerbside {

class Texture;

/// The built-in white shapes that particles and lines are drawn with. They share one texture.
enum class Stamp {
    Puff,
    Glow,
    Disc,
    Ring,
    Star,
    Sparkle,
    Square,
    Streak,
    Coin,
    Heart,
    Drop,
    Gem,
    Bubble,
    Flame,
    Snore,
    Rays
};
constexpr auto EnumNames(Stamp) {
    return std::array{"puff", "glow",  "disc", "ring", "star",   "sparkle", "square", "streak",
                      "coin", "heart", "drop", "gem",  "bubble", "flame",   "snore",  "rays"};
}

/// Painted when it is first asked for.
const Texture& StampTexture();
/// The texture coordinates of a stamp's bottom left and top right corners.
Rect StampRegion(Stamp stamp);

}  // namespace kerbside
