/*
 * Draws a mesh in software. Photograph builds a Film, whose constructor does the drawing: it takes
 * the sun's view for the shadows, aims the camera, fills the triangles with a test of depth and
 * lays the outline round what they covered. Develop then averages the enlarged picture down to a
 * bitmap. The shadow map and the film both fill triangles through Scan, one keeping the depth
 * nearest to the sun and the other what is nearest to the eye.
 */
#include "contentc/models/Rasteriser.h"

#include "engine/render/Lighting.h"

namespace kerbside::content {
namespace {

constexpr int kShadowTexels = 768;
constexpr float kNearest = 0.05f;   // Metres in front of the camera.
// Added to the camera's yaw, so that the light keeps its side of the picture whichever way the
// mesh is seen.
constexpr float kSunFromView = 65;  // Degrees.

/// Calls `plot(pixel, weights of the corners)` for each pixel whose centre the triangle covers.
template <class Plot>
void Scan(Vec2 a, Vec2 b, Vec2 c, glm::ivec2 size, const Plot& plot) {
    const auto cross = [](Vec2 u, Vec2 v) { return double{u.x} * v.y - double{u.y} * v.x; };
    // Signed, so that triangles of either winding give positive weights inside.
    const double area = cross(b - a, c - a);
    if (area == 0) return;
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    const int left = std::max(ToInt(low.x), 0), right = std::min(ToInt(high.x), size.x - 1);
    for (int y = std::max(ToInt(low.y), 0), last = std::min(ToInt(high.y), size.y - 1); y <= last; ++y) {
        const Vec2 start{left + 0.5f, y + 0.5f};
        // `u` is the weight of b and `v` that of c, each changing by a fixed step per pixel. In
        // the triangle (0, 0), (4, 0), (0, 4) the centre (0.5, 0.5) gets 2 / 16 for both, which
        // leaves 0.75 to a.
        double u = cross(start - a, c - a) / area, v = cross(b - a, start - a) / area;
        const double du = (c.y - a.y) / area, dv = (a.y - b.y) / area;
        for (int x = left; x <= right; ++x, u += du, v += dv) {
            // The slack keeps a pixel on an edge shared by two triangles from being missed by
            // both.
            if (u >= -1e-6 && v >= -1e-6 && u + v <= 1 + 1e-6) plot(y * size.x + x, Vec3(1 - u - v, u, v));
        }
    }
}

/// What the sun reaches.
class ShadowMap {
public:
    ShadowMap(const Mesh& mesh, Vec3 sunlight) : toSunSpace(glm::inverse(LookRotation(sunlight))) {
        Bounds box;
        for (const Vertex& vertex : mesh.Vertices()) box.Include(toSunSpace * vertex.position);
        origin = box.min;
        // The longer side of the mesh, as the sun sees it, fills the map. Depths are measured in
        // texels too.
        texel = std::max({box.Size().x, box.Size().y, 1e-3f}) / kShadowTexels;
        const std::vector<uint32_t>& indices = mesh.Indices();
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return Project(mesh.Vertices()[indices[i + k]].position); };
            const Vec3 a = corner(0), b = corner(1), c = corner(2);
            Scan(a, b, c, glm::ivec2(kShadowTexels), [&](int pixel, Vec3 weights) {
                depths[pixel] = std::min(depths[pixel], glm::dot(weights, Vec3{a.z, b.z, c.z}));
            });
        }
    }

    /// 0 in the sun and 1 in shadow. Shadows fade where the light only grazes, or they would show a round thing's
    /// facets.
    float Shade(Vec3 point, Vec3 normal) const {
        // Lifted off the surface by 1.5 texels, and given one more in depth below, or a surface
        // would fall into its own shadow.
        const Vec3 at = Project(point + normal * (1.5f * texel));
        const auto cell = [](float value) { return std::clamp(ToInt(value), 0, kShadowTexels - 1); };
        if (at.z - 1 < depths[cell(at.y) * kShadowTexels + cell(at.x)]) return 0;
        // The cosine of the angle to the sun decides: up to 0.2 there is no shadow, at 0.35 half
        // of it and from 0.5 all.
        return glm::smoothstep(0.2f, 0.5f, -(toSunSpace * normal).z);
    }

private:
    Vec3 Project(Vec3 point) const { return (toSunSpace * point - origin) / texel; }

    glm::mat3 toSunSpace;
    Vec3 origin{0};
    float texel = 1;
    std::vector<float> depths = std::vector<float>(kShadowTexels * kShadowTexels, 1e30f);
};

/// A picture at several times its final size. Colours are premultiplied.
class Film {
public:
    Film(const Mesh& subject, const Shot& settings)
        : mesh(subject),
          shot(settings),
          samples(shot.width * shot.height > 400 * 400 ? 2 : 3),
          size(shot.width * samples, shot.height * samples),
          light{.sunHeading = shot.yaw + kSunFromView},
          shadows(mesh, light.SunDirection()),
          pixels(static_cast<size_t>(size.x) * size.y, Vec4{0}),
          nearness(pixels.size()) {
        // The triangles need the camera that Aim sets, and the outline needs the finished
        // `nearness`.
        Aim();
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) Draw(&mesh.Indices()[i]);
        AddOutline();
    }

    Bitmap Develop() const {
        Bitmap bitmap{shot.width, shot.height};
        const Color back = shot.background;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                Vec4 sum{0};
                for (int i = 0; i < samples * samples; ++i) {
                    sum += pixels[(y * samples + i / samples) * size.x + x * samples + i % samples];
                }
                sum /= static_cast<float>(samples * samples);
                // The background fills the share left uncovered. Where half the samples are white
                // and the rest empty, each channel is 0.5, and dividing by alpha gives white again
                // at half opacity.
                sum += Vec4(back.r, back.g, back.b, 1) * back.a * (1 - sum.a);
                const Vec3 straight = sum.a > 0 ? Vec3(sum) / sum.a : Vec3{0};
                const Rgba8 bytes = ToRgba8({straight.r, straight.g, straight.b, sum.a});
                bitmap.rgba.append(bytes.begin(), bytes.end());
            }
        }
        return bitmap;
    }

private:
    struct Corner {
        Vec3 view, world, normal, inShade, inSun;
    };

    void Aim() {
        const Quat turn = FromEuler({shot.pitch, shot.yaw, 0});
        toView = glm::mat3(glm::inverse(turn));
        const float halfAngle = glm::radians(shot.fov / 2);
        // Far enough for a ball round the mesh's bounds to fit the angle of view: a diagonal of 2
        // at 25 degrees gives 1 / 0.216 + 0.05, about 4.67. The mesh then lies in front of the
        // camera, so `view.z` below is above 0.
        const float distance = glm::length(mesh.GetBounds().Size()) / 2 / std::sin(halfAngle) + kNearest;
        eye = shot.eye.value_or(mesh.GetBounds().Centre() - turn * kForward * distance);
        scale = shot.zoom * size.y / 2 / std::tan(halfAngle);
        if (shot.eye) return;
        Bounds seen;
        for (const Vertex& vertex : mesh.Vertices()) {
            const Vec3 view = toView * (vertex.position - eye);
            seen.Include(view / view.z);
        }
        // Keeps the outline and 1.5 pixels more free on each side: at 160 pixels, 3 samples and an
        // outline of 3, 480 - 27 = 453 samples remain.
        const Vec2 room = (Vec2(size) - 2 * (shot.outline + 1.5f) * samples) / glm::max(Vec2(seen.Size()), 1e-6f);
        centre = seen.Centre();
        scale = shot.zoom * std::min(room.x, room.y);
    }

    Corner Light(const Vertex& vertex) const {
        const Vec3 normal = vertex.Normal(), paint = Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f;
        const Vec3 ambient = Mix(light.GroundLight(), light.SkyLight(), normal.y / 2 + 0.5f);
        const Vec3 direct = light.SunLight() * std::max(-glm::dot(normal, light.SunDirection()), 0.0f);
        const auto lit = [&](Vec3 amount) {
            // The light is gamma-encoded before it meets the paint, which is encoded already: an
            // amount of 0.5 dims the paint to about 0.73.
            return vertex.glow == Glow::Always ? paint : glm::min(paint * glm::pow(amount, Vec3{1 / 2.2f}), 1.0f);
        };
        return {toView * (vertex.position - eye), vertex.position, normal, lit(ambient), lit(ambient + direct)};
    }

    void Draw(const uint32_t* indices) {
        const auto vertex = [&](int i) -> const Vertex& { return mesh.Vertices()[indices[i]]; };
        const Vec3 origin = vertex(0).position;
        if (glm::dot(glm::cross(vertex(1).position - origin, vertex(2).position - origin), eye - origin) <= 0) return;

        const Corner corners[] = {Light(vertex(0)), Light(vertex(1)), Light(vertex(2))};
        std::vector<Corner> inFront;
        // Cuts off what is nearer than kNearest, as Fill divides by depth. One corner behind
        // leaves four, which the fan below makes into two triangles.
        for (int i = 0; i < 3; ++i) {
            const Corner &a = corners[i], &b = corners[(i + 1) % 3];
            if (a.view.z >= kNearest) inFront.push_back(a);
            if ((a.view.z >= kNearest) == (b.view.z >= kNearest)) continue;
            const float t = (kNearest - a.view.z) / (b.view.z - a.view.z);
            inFront.push_back({Mix(a.view, b.view, t), Mix(a.world, b.world, t), Mix(a.normal, b.normal, t),
                               Mix(a.inShade, b.inShade, t), Mix(a.inSun, b.inSun, t)});
        }
        for (size_t i = 2; i < inFront.size(); ++i) Fill(inFront[0], inFront[i - 1], inFront[i]);
    }

    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        const auto onFilm = [&](Vec3 view) {
            return Vec2(size) / 2.0f + (Vec2(view) / view.z - centre) * Vec2{scale, -scale};
        };
        const Vec3 inverseDepths = 1.0f / Vec3{a.view.z, b.view.z, c.view.z};
        Scan(onFilm(a.view), onFilm(b.view), onFilm(c.view), size, [&](int pixel, Vec3 weights) {
            // One over the depth runs evenly across the picture, where depth itself does not.
            // Halfway between depths 1 and 3 it is 0.667, a depth of 1.5, and the corners then
            // weigh 0.75 and 0.25.
            const float near = glm::dot(weights, inverseDepths);
            if (near <= nearness[pixel]) return;
            nearness[pixel] = near;
            weights *= inverseDepths / near;
            const auto blend = [&](Vec3 Corner::*what) {
                return a.*what * weights.x + b.*what * weights.y + c.*what * weights.z;
            };
            const float shade = shadows.Shade(blend(&Corner::world), blend(&Corner::normal));
            pixels[pixel] = Vec4(Mix(blend(&Corner::inSun), blend(&Corner::inShade), shade), 1);
        });
    }

    /// Stamps a disc of ink behind every pixel on the subject's edge.
    void AddOutline() {
        const int reach = RoundToInt(shot.outline * samples);
        const Vec4 ink = Vec4(shot.ink.r, shot.ink.g, shot.ink.b, 1) * shot.ink.a;
        // Places off the film are not bare, so no ink is written there. The ink leaves `nearness`
        // alone, so it never counts as an edge itself.
        const auto isBare = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < size.x && y < size.y && nearness[y * size.x + x] == 0;
        };
        for (int pixel = 0; reach > 0 && pixel < size.x * size.y; ++pixel) {
            if (nearness[pixel] == 0) continue;
            const int x = pixel % size.x, y = pixel / size.x;
            if (!isBare(x - 1, y) && !isBare(x + 1, y) && !isBare(x, y - 1) && !isBare(x, y + 1)) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int half = ToInt(std::sqrt(reach * reach - dy * dy));
                for (int dx = -half; dx <= half; ++dx) {
                    if (isBare(x + dx, y + dy)) pixels[pixel + dy * size.x + dx] = ink;
                }
            }
        }
    }

    // Members are initialised in this order, and it matters: `size` needs `samples`, `shadows`
    // needs `light` and `nearness` needs `pixels`. The mesh and the shot must outlive the film.
    const Mesh& mesh;
    const Shot& shot;
    int samples;  // Along each side of a final pixel.
    glm::ivec2 size;
    LightSettings light;
    ShadowMap shadows;
    std::vector<Vec4> pixels;
    std::vector<float> nearness;  // One over the depth; 0 where nothing is drawn.

    glm::mat3 toView{1};
    Vec3 eye{0};
    Vec2 centre{0};
    float scale = 1;
};

}  // namespace

Bitmap Photograph(const Mesh& mesh, const Shot& shot) {
    return Film(mesh, shot).Develop();
}

}  // namespace kerbside::content
