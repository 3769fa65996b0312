#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kerbside {

class Texture;

/// A named picture of an atlas. Sprites live for the whole run, so a plain pointer to one may be kept.
struct Sprite {
    std::string atlas;  // "Main"
    std::string name;
    Vec2 size{0};      // Its native size in canvas units.
    Vec4 border{0};    // Left, bottom, right, top: what does not stretch, in canvas units.
    std::string page;  // The resource that holds its pixels.
    Rect uv;           // Its place on the page: min at the picture's bottom left.
};

/// Whether there is such an atlas, "SpriteAtlas/Main".
bool HasSpriteAtlas(std::string_view atlasResource);
/// A sprite of an atlas such as "SpriteAtlas/Main"; null, without a word, if either is missing. The atlas's list of
/// names is read on first use, its pixels only when something draws them.
const Sprite* FindSprite(std::string_view atlasResource, std::string_view name);
/// The same by the form that content uses: "Main/name", or a bare name from the shared atlas "Common".
const Sprite* FindSprite(std::string_view path);

/// Starts reading the pixels of every page of these atlases on threads of their own, for `TextureOf` to take up
/// when it first asks for them.
void StartDecodingPages(std::initializer_list<std::string_view> atlasResources);

/// The page that `uv` refers to. Asking for it loads its pixels.
const Texture& TextureOf(const Sprite& sprite);

}  // namespace kerbside
