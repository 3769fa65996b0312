#pragma once

#include <string>

#include "engine/render/Drawable.h"

namespace kerbside {

/// Shows a picture of an atlas in the world, unlit and facing the camera. The material's colour tints and fades it.
class SpriteRenderer final : public Drawable {
public:
    /// "Atlas/name".
    void SetSprite(std::string path) { sprite = std::move(path); }

    /// sprite, height (in the object's units), and the fields of Drawable.
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    std::string sprite;
    float height = 1;
};

}  // namespace kerbside
