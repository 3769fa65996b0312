/*
 * Turns a scene's light settings into linear light for drawing. Current copies the settings out of
 * the enabled Lighting components, and SunLight, SkyLight and GroundLight then work from that copy
 * alone, so a later change to a component shows only in the next copy.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

// With the default colours these add up to white on level ground.
constexpr float kSkyLevel = 0.57f, kSunLevel = 0.77f;
constexpr float kBounceLevel = 0.75f;  // More than real ground gives, so that walls stay cheerful.

// The power of 2.2 comes before the strength, so that strength scales light and not the stored
// colour: a channel of 0.5 gives about 0.218, and half that at strength 0.5.
Vec3 Linear(Color color, float strength) {
    return glm::pow(Vec3{color.r, color.g, color.b}, Vec3{2.2f}) * strength;
}

}  // namespace

Vec3 LightSettings::SunLight() const {
    return Linear(sun, kSunLevel * sunStrength);
}

Vec3 LightSettings::SkyLight() const {
    return Linear(sky, kSkyLevel * ambientStrength);
}

Vec3 LightSettings::GroundLight() const {
    return Linear(ground, kBounceLevel * ambientStrength);
}

KERBSIDE_COMPONENT(Lighting);

LightSettings Lighting::Current() {
    LightSettings current;
    // Each visit overwrites the one before, so the last in the roster holds. An empty roster
    // leaves the defaults.
    Roster<Lighting>::Get().ForEach([&](const Lighting& each) { current = each.settings; });
    return current;
}

void Lighting::Describe(Fields& fields) {
    fields("sky", settings.sky);
    fields("ground", settings.ground);
    fields("ambientStrength", settings.ambientStrength);
    fields("sun", settings.sun);
    fields("sunStrength", settings.sunStrength);
    fields("sunElevation", settings.sunElevation);
    fields("sunHeading", settings.sunHeading);
    fields("shadowStrength", settings.shadowStrength);
    fields("groundLevel", settings.groundLevel);
    fields("clearColor", settings.clearColor);
    fields("fogColor", settings.fogColor);
    fields("fogStart", settings.fogStart);
    fields("fogEnd", settings.fogEnd);
    fields("nightGlow", settings.nightGlow);
    fields("glowColor", settings.glowColor);
}

}  // namespace kerbside
