/*
 * Names the material values and sorting order that drawables share; an override of Describe must
 * call this one to keep them.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace kerbside {

void Drawable::Describe(Fields& fields) {
    fields("color", material.color);
    fields("tintColor", material.tintColor);
    fields("dissolveAmount", material.dissolveAmount);
    fields("blend", material.blend);
    fields("unlit", material.unlit);
    fields("sortingOrder", sortingOrder);
}

}  // namespace kerbside
