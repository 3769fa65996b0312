#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace kerbside {
class Drawable;
}

/// Tweens of one object's material values ("_Color", "_TintColor", "_DissolveAmount"). The target, for KillAll, is the
/// Drawable. A name that the material lacks tweens nothing.
namespace kerbside::tween {

Handle<Tween> MaterialColor(Drawable& drawable, const std::string& name, Options<Color> options);
Handle<Tween> MaterialFloat(Drawable& drawable, const std::string& name, Options<float> options);

}  // namespace kerbside::tween
