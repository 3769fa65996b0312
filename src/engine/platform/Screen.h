#pragma once

#include "engine/core/Globals.h"
#include "engine/core/Math.h"

namespace kerbside {

/// The surface that the game is drawn on, in pixels. Screen points have their origin at the bottom left and y up.
/// The size can change between any two frames.
class Screen {
public:
    static int Width() { return Global<Screen>().width; }
    static int Height() { return Global<Screen>().height; }
    static Vec2 Size() { return {Width(), Height()}; }

    static void SetSize(int width, int height) {
        Global<Screen>().width = std::max(width, 1);
        Global<Screen>().height = std::max(height, 1);
    }

private:
    int width = 540, height = 960;
};

}  // namespace kerbside
