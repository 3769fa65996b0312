/*
 * Turns a named atlas picture into one camera-facing quad in the draw list each time it is
 * submitted.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

KERBSIDE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite);
    fields("height", height);
    // An empty name is allowed and draws nothing.
    if (fields.IsReading() && !sprite.empty() && !FindSprite(sprite)) fields.Fail("there is no sprite " + sprite);
}

void SpriteRenderer::Submit(DrawList& list) {
    const Sprite* picture = FindSprite(sprite);
    if (!picture) return;
    // The width follows from the picture's proportions: 64 by 32 pixels at height 1 and scale 1
    // give half extents of 1 and 0.5.
    const Vec2 half = Vec2(Owner().WorldScale()) * picture->size * (height / picture->size.y / 2);
    list.quads.push_back(Quad::Around(Owner().Position(), list.view.rotation * kRight * half.x,
                                      list.view.rotation * kUp * half.y, picture->uv, material.Tint()));
    list.FinishQuads(*this, TextureOf(*picture), list.quads.size() - 1);
}

}  // namespace kerbside
