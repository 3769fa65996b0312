/*
 * Advances the scene in fixed steps of 1/60 s, so RunSeconds(.5) runs 30 frames.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace kerbside {

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Scene::Get().RunFrame(1.0 / 60);
}

inline void RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

}  // namespace kerbside
