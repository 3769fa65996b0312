/*
 * GLSL sources in pairs of a vertex and a fragment shader: for lit meshes, for the depth pass that
 * casts shadows, and for textured quads. They have no #version line and no default precision, so
 * the code that compiles them has to put these in front, along with FANCY where it is wanted.
 * FANCY must be defined for both mesh shaders or for neither, because the fragment shader then
 * reads two inputs that the vertex shader writes only under the same switch.
 */
#pragma once

#include <string_view>

/// The shaders of the 3D world. Colours leave them premultiplied; an additive one has an alpha of 0.
namespace kerbside::shaders {

// Surfaces have one colour each, so the light is worked out at the vertices, once in the sun and once in the shade.
// All that is left for a pixel is to choose between the two, which keeps a software renderer fast.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 model;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec3 dissolveUnlitAdditive;

uniform mat4 worldToClip, worldToShadow;
uniform vec4 depthPlane;
uniform vec3 toSun, sunLight, skyLight, groundLight;  // Linear light.
uniform vec4 nightGlow;
uniform float shadowOffset;

out vec3 inShade, inSun;
out vec4 shadowPointAndDepth;
#ifdef FANCY
out vec3 noisePoint, alphaDissolveAdditive;
#endif

void main() {
    vec4 world = vec4(position * model, 1.0);
    mat3 rows = mat3(model);
    vec3 normal = normalAndGlow.xyz * mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    normal = normalize(normal * sign(determinant(rows)) + vec3(0.0, 1e-15, 0.0));
    gl_Position = worldToClip * world;

    vec3 paint = color.rgb * tint.rgb;
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
    float facing = max(dot(normal, toSun), 0.0);
    float glow = normalAndGlow.w * 127.0;
    vec4 own = glow > 1.5 || dissolveUnlitAdditive.y > 0.5 ? vec4(paint, 1.0)
             : glow > 0.5 ? vec4(mix(nightGlow.rgb, paint, 0.15), nightGlow.a) : vec4(0.0);
    inShade = mix(paint * pow(ambient, vec3(1.0 / 2.2)), own.rgb, own.a);
    inSun = mix(paint * pow(ambient + sunLight * facing, vec3(1.0 / 2.2)), own.rgb, own.a);

    // Looking the shadow up a little off the surface keeps a slope from shading itself.
    vec3 lifted = world.xyz + normal * shadowOffset * sqrt(1.0 - min(facing * facing, 0.9));
    shadowPointAndDepth = vec4((worldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, dot(depthPlane, world));
#ifdef FANCY
    noisePoint = 2.5 * position.xyz * sqrt(rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]) + 0.4;
    alphaDissolveAdditive = vec3(color.a * tint.a, dissolveUnlitAdditive.xz);
#endif
})";

// FANCY adds dissolving and blending, which the bulk of the scene is faster without.
constexpr std::string_view kMeshFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowFade;  // The strength is clamp(depth * x + y, 0, z).
uniform vec2 fogRamp;
uniform vec3 fogColor;
uniform float shadowBlur;

in vec3 inShade, inSun;
in vec4 shadowPointAndDepth;
out vec4 result;

#ifdef FANCY
in vec3 noisePoint, alphaDissolveAdditive;

float Noise(vec3 p) {
    vec3 cell = floor(p), t = smoothstep(0.0, 1.0, p - cell);
    vec4 corners = dot(cell, vec3(1.0, 57.0, 113.0)) + vec4(0.0, 57.0, 113.0, 170.0);
    vec4 along = mix(fract(sin(corners) * 437.585), fract(sin(corners + 1.0) * 437.585), t.x);
    vec2 up = mix(along.xz, along.yw, t.y);
    return mix(up.x, up.y, t.z);
}
#endif

void main() {
    vec3 p = shadowPointAndDepth.xyz;
    vec3 step = vec3(shadowBlur, -shadowBlur, 0.0);
    float sunlit = 0.25 * (texture(shadowMap, p + step.xxz) + texture(shadowMap, p + step.xyz) +
                           texture(shadowMap, p + step.yxz) + texture(shadowMap, p + step.yyz));
    float depth = shadowPointAndDepth.w;
    float strength = clamp(depth * shadowFade.x + shadowFade.y, 0.0, shadowFade.z);
    if (any(greaterThan(abs(p - 0.5), vec3(0.5)))) strength = 0.0;
    vec3 lit = mix(inSun, inShade, (1.0 - sunlit) * strength);
    result = vec4(mix(lit, fogColor, clamp(depth * fogRamp.x + fogRamp.y, 0.0, 1.0)), 1.0);
#ifdef FANCY
    if (alphaDissolveAdditive.y > 0.0) {
        float noise = 0.7 * Noise(noisePoint) + 0.3 * Noise(noisePoint * 2.7);
        float left = clamp(1.4 * noise - 0.2, 0.06, 0.94) - alphaDissolveAdditive.y;
        if (left < 0.0) discard;
        result.rgb += 0.2 * (1.0 - smoothstep(0.02, 0.04, left));
    }
    result *= alphaDissolveAdditive.x;
    result.a *= 1.0 - alphaDissolveAdditive.z;
#endif
})";

// The attribute locations 0 and 3 match those of kMeshVertex, so the same vertex and instance data
// can serve both passes; a change to one layout has to be made in the other. The mat3x4 holds the
// top three rows of the model matrix as its columns and takes up locations 3 to 5. Multiplying
// from the left gives one dot product per row: the row (1, 0, 0, 5) and the position (2, 0, 0, 1)
// make 7. This needs a position whose w is 1, or the translation is lost.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 3) in mat3x4 model;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position * model, 1.0); })";

// The depth is written without any help from the shader, but an OpenGL ES program still needs a
// fragment stage to link.
constexpr std::string_view kShadowFragment = "void main() {}";

// There is no model matrix: the corners arrive in world space, so quads of different objects can
// share a buffer. Locations 1 and 2 mean something else here than in kMeshVertex, so the two
// vertex layouts can't be swapped.
constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 paint;
void main() {
    gl_Position = worldToClip * position;
    place = uv;
    paint = color;
})";

// Both factors are premultiplied, and so is their product: a half transparent white texel of (0.5,
// 0.5, 0.5, 0.5) under a red paint of (1, 0, 0, 1) gives (0.5, 0, 0, 0.5). To fade a quad, scale
// all four parts of its paint.
constexpr std::string_view kQuadFragment = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 paint;
out vec4 result;
void main() { result = texture(picture, place) * paint; })";

}  // namespace kerbside::shaders
