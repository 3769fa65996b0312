#pragma once

#include "engine/core/Math.h"
#include "engine/render/Roster.h"

namespace kerbside {

/// The light of a scene. The defaults are a sunny day, in which level ground shows its own colour.
struct LightSettings {
    Color sky = Color::FromHex(0xdcecff);     // Ambient light from above,
    Color ground = Color::FromHex(0xd9c5a5);  // and from below.
    float ambientStrength = 1;
    Color sun = Color::FromHex(0xfff1d6);
    float sunStrength = 1;
    float sunElevation = 50;  // Degrees above the horizon.
    float sunHeading = 50;    // The way that shadows fall: 0 is +z, 90 is +x.
    float shadowStrength = 1;
    float groundLevel = 0;  // Shadows are drawn for what the camera sees above this height.
    Color clearColor = Color::FromHex(0xbfe4ff);
    Color fogColor = Color::FromHex(0xbfe4ff);
    float fogStart = 80, fogEnd = 260;  // Metres in front of the camera.
    float nightGlow = 0;                // From 0 to 1: how brightly windows and lamps shine.
    Color glowColor = Color::FromHex(0xffe08a);

    /// The way that sunlight travels.
    Vec3 SunDirection() const { return FromEuler({sunElevation, sunHeading, 0}) * kForward; }
    /// How much linear light falls on a surface that faces each source.
    Vec3 SunLight() const;
    Vec3 SkyLight() const;
    Vec3 GroundLight() const;
};

/// Lights the whole scene. Of those that are running, the one enabled last holds.
class Lighting final : public Listed<Lighting> {
public:
    /// The defaults when none is running.
    static LightSettings Current();

    LightSettings& Settings() { return settings; }

    /// The members of LightSettings, by their names.
    void Describe(Fields& fields) override;

private:
    LightSettings settings;
};

}  // namespace kerbside
