#include "engine/render/Lighting.h"

#include "engine/scene/Fields.h"

namespace kerbside {

KERBSIDE_COMPONENT(Lighting);

LightSettings Lighting::Current() {
    LightSettings current;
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
