/*
 * Draws a picture for each icon statement and adds it to build.pictures. ShotOf reads the camera
 * and keeps it within limits, ModelBuilder turns the block into one mesh, and Photograph renders
 * that mesh when Build has no cached picture for it. A price badge is laid on top when the icon's
 * name has a price.
 */
#include "contentc/models/ModelBuilder.h"
#include "contentc/models/PriceBadges.h"
#include "contentc/models/Rasteriser.h"

namespace kerbside::content {
namespace {

constexpr int kVersion = 1;  // Raise it when the rasteriser or the daylight changes.
constexpr float kLargestSide = 2048;

Shot ShotOf(const Statement& icon) {
    icon.Allow({"size", "yaw", "pitch", "fov", "zoom", "outline", "ink", "background", "from", "to"});
    Shot shot;
    const Vec2 size = icon.Get("size", Vec2(shot.width));
    // One number gives a square icon. Clamping leaves the size unchanged only if both sides are in
    // range.
    if (size != glm::clamp(size, 8.0f, kLargestSide)) Fail(icon.where, "an icon's size is from 8 to {}", kLargestSide);
    shot.width = ToInt(size.x);
    shot.height = ToInt(size.y);
    shot.yaw = icon.Get("yaw", shot.yaw);
    shot.pitch = icon.Get("pitch", shot.pitch);
    shot.fov = std::clamp(icon.Get("fov", shot.fov), 1.0f, 150.0f);
    shot.zoom = icon.Get("zoom", shot.zoom);
    shot.outline = std::clamp(icon.Get("outline", shot.outline), 0.0f, std::min(size.x, size.y) / 4);
    shot.ink = icon.Get("ink", shot.ink);
    shot.background = icon.Get("background", shot.background);
    // An eye position replaces yaw and pitch with the angles that look from there towards the
    // given target, or towards the origin.
    if (icon.Has("from")) {
        shot.eye = icon.Get<Vec3>("from");
        const Vec3 angles = ToEuler(LookRotation(icon.Get("to", Vec3{0}) - *shot.eye));
        shot.pitch = angles.x;
        shot.yaw = angles.y;
    }
    return shot;
}

void DrawIcons(Build& build) {
    ModelBuilder builder(build);
    const auto prices = DecorationPrices(build);
    for (const Statement* icon : build.Statements("icon")) {
        build.Try([&] {
            const Shot shot = ShotOf(*icon);
            const Mesh mesh = builder.Flatten(builder.BuildBlock(icon->Children()));
            if (mesh.IsEmpty()) Fail(icon->where, "the icon shows nothing");
            // The key covers the version, the named arguments and the mesh. The icon's name and
            // price stay out, so equal icons share an entry, and the badge has to be drawn after
            // the lookup.
            const std::string key =
                fmt::format("icon {} {} {}", kVersion, HashOf(icon->named), HashBytes(mesh.Serialize()));
            const std::string name = icon->At<std::string>(1);
            Bitmap picture{shot.width, shot.height, build.Cached(key, [&] { return Photograph(mesh, shot).rgba; })};
            if (const auto price = prices.find(name); price != prices.end())
                DrawPriceBadge(build, price->second, shot.ink, picture, icon->where);
            build.pictures.push_back(
                {icon->At<std::string>(0), name, icon->where, picture.width, picture.height, std::move(picture.rgba)});
        });
    }
}

KERBSIDE_CONTENT_STEP(DrawIcons, Stage::Pictures, "icon");

}  // namespace
}  // namespace kerbside::content
