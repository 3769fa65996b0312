/*
 * Wraps one named material value in a getter and a setter, from which Property makes the tween.
 * The closures copy the name but refer to the material, which must stay where it is while they are
 * in use.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/render/Drawable.h"

namespace kerbside::tween {

Handle<Tween> MaterialColor(Drawable& drawable, const std::string& name, Options<Color> options) {
    Material& material = drawable.GetMaterial();
    return Property(
        drawable, std::move(options), [&material, name] { return material.GetColor(name); },
        [&material, name](Color value) { material.SetColor(name, value); });
}

Handle<Tween> MaterialFloat(Drawable& drawable, const std::string& name, Options<float> options) {
    Material& material = drawable.GetMaterial();
    return Property(
        drawable, std::move(options), [&material, name] { return material.GetFloat(name); },
        [&material, name](float value) { material.SetFloat(name, value); });
}

}  // namespace kerbside::tween
