/*
 * Builds triangle meshes by filling flat polygons, turning profiles and subdividing an
 * icosahedron. Outlines go through Triangulate first, and flat triangles then pass to AddFace,
 * which winds them to face outward. Everything ends in AddTriangle, which gives a triangle three
 * vertices of its own, so faces share no vertices until Weld merges the equal ones.
 */
#include "contentc/models/Faces.h"

#include <numeric>
#include <unordered_map>

#include "contentc/language/Value.h"

namespace kerbside::content {
namespace {

// Steps whose normals differ by less than about 75.5 degrees are blended: a bend of 60 degrees
// gives 0.5 and is smoothed, a right angle gives 0 and stays a hard edge.
constexpr float kSharpestSmoothBend = 0.25f;  // A cosine.

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
    // The cross product's length is twice the area. Revolve relies on this test where a profile
    // touches the axis and half of a quad collapses.
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-9f) return;
    const uint32_t first = mesh.AddVertex(a);
    mesh.AddVertex(b);
    mesh.AddVertex(c);
    mesh.AddTriangle(first, first + 1, first + 2);
}

/// Cuts ears off a polygon until none is left.
std::vector<std::array<Vec2, 3>> Triangulate(Outline left) {
    // Repeated neighbours would make corners without a direction. The turn to anticlockwise is
    // what lets a positive bend mean a convex corner below.
    left.erase(std::unique(left.begin(), left.end()), left.end());
    if (left.size() > 1 && left.front() == left.back()) left.pop_back();
    if (SignedArea(left) < 0) std::ranges::reverse(left);
    std::vector<std::array<Vec2, 3>> triangles;
    // `tried` counts the corners refused since the last cut. Once all that are left have been
    // refused the loop gives up, so an outline that crosses itself cannot keep it running.
    for (size_t i = 0, tried = 0; left.size() >= 3 && tried < left.size(); i %= left.size()) {
        const Vec2 a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto covers = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float bend = Cross(b - a, c - b);
        // A straight corner, whose bend is 0, is cut without the search. Its triangle has no area,
        // and AddTriangle drops it later.
        if (bend < 0 || (bend > 0 && std::ranges::any_of(left, covers))) {
            ++i;
            ++tried;
            continue;
        }
        triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        tried = 0;
    }
    return triangles;
}

Vec3 Turned(Vec2 point, float degrees) {
    return {point.x * std::sin(glm::radians(degrees)), point.y, point.x * std::cos(glm::radians(degrees))};
}

// The right-hand side of the step: going up, (0, 1), gives (1, 0). Equal points give zero, as
// normalising a zero length would give NaN.
Vec2 OutwardOf(Vec2 from, Vec2 to) {
    return from == to ? Vec2{0} : glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

/// The normal at a point of a profile, for the step beside it whose own normal is `own`.
Vec2 SmoothNormal(const Outline& profile, size_t point, Vec2 own) {
    const size_t last = profile.size() - 1;
    // On the axis the sides meet in one point, so a nearly level surface gets a normal straight up
    // or down there. A steeper cone keeps its own.
    if (profile[point].x == 0 && std::abs(own.y) > 0.85f) return {0, own.y};
    if ((point == 0 || point == last) && profile[0] != profile[last]) return own;
    const Vec2 before = OutwardOf(profile[(point == 0 ? last : point) - 1], profile[point]);
    const Vec2 after = OutwardOf(profile[point], profile[point == last ? 1 : point + 1]);
    return glm::dot(before, after) > kSharpestSmoothBend ? before + after : own;
}

}  // namespace

void AddFace(Mesh& mesh, std::vector<Vec3> corners, Vec3 outward) {
    Vec3 normal{0};
    for (size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (glm::dot(normal, outward) < 0) {
        std::ranges::reverse(corners);
        normal = -normal;
    }
    for (size_t i = 2; i < corners.size(); ++i) {
        AddTriangle(mesh, {corners[0], normal}, {corners[i - 1], normal}, {corners[i], normal});
    }
}

void AddPolygon(Mesh& mesh, const Outline& outline, float y, bool facesUp) {
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddFace(mesh, {{a.x, y, a.y}, {b.x, y, b.y}, {c.x, y, c.y}}, facesUp ? kUp : -kUp);
    }
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

Mesh Revolve(const Outline& profile, const Turning& turning) {
    const bool whole = turning.arc >= 360;
    const float step = std::min(turning.arc, 360.0f) / turning.sides;
    const float start = whole ? 180 + step / 2 : -turning.arc / 2;  // A whole turn shows a flat side to -z.
    Mesh mesh;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = OutwardOf(profile[i], profile[i + 1]);
        for (int side = 0; side < turning.sides; ++side) {
            const auto corner = [&](size_t point, int edge) {
                // A whole turn ends on the exact angle it began with. Adding 360 degrees instead
                // could change the last bits of a position, and Weld would then keep the seam's
                // vertices apart.
                const float angle = start + step * (whole ? edge % turning.sides : edge);
                return Vertex(Turned(profile[point], angle), turning.smooth
                                                                 ? Turned(SmoothNormal(profile, point, own), angle)
                                                                 : Turned(own, start + step * (side + 0.5f)));
            };
            AddTriangle(mesh, corner(i, side), corner(i, side + 1), corner(i + 1, side + 1));
            AddTriangle(mesh, corner(i, side), corner(i + 1, side + 1), corner(i + 1, side));
        }
    }
    if (whole) return mesh;
    for (const auto& [a, b, c] : Triangulate(profile)) {
        for (const float end : {start, -start}) {
            AddFace(mesh, {Turned(a, end), Turned(b, end), Turned(c, end)},
                    Turned({1, 0}, end + std::copysign(90.0f, end)));
        }
    }
    return mesh;
}

Mesh MakeBall(int cuts, bool smooth, float rough, uint64_t seed) {
    // The corners of an icosahedron: the poles, and two rings of five.
    std::vector<Vec3> corners{kUp, -kUp};
    for (int i = 0; i < 10; ++i) corners.push_back(glm::normalize(Turned({2, i % 2 ? -1 : 1}, 36.0f * i)));

    Mesh mesh;
    const auto addFace = [&](std::array<int, 3> face) {
        // u and v count steps away from the face's first corner. Shares are filed by the ball's
        // corner, not the face's, so two faces that meet along an edge get the same sum and hash
        // there, and dents open no cracks.
        const auto point = [&](int u, int v) {
            const int weights[] = {cuts - u - v, u, v};
            std::array<uint8_t, 12> shares{};  // The same for a point whichever face reaches it.
            for (int i = 0; i < 3; ++i) shares[face[i]] = static_cast<uint8_t>(weights[i]);
            Vec3 sum{0};
            uint64_t hash = seed;
            for (size_t i = 0; i < shares.size(); ++i) {
                sum += corners[i] * static_cast<float>(shares[i]);
                hash = CombineHashes(hash, shares[i]);
            }
            // The remainder, 0 to 2000, becomes -1 to 1, so a `rough` of 0.1 gives radii from 0.9
            // to 1.1.
            return glm::normalize(sum) * (1 + rough * (static_cast<float>(hash % 2001) / 1000 - 1));
        };
        const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
            if (!smooth) return AddFace(mesh, {a, b, c}, a + b + c);
            if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(b, c);
            AddTriangle(mesh, {a, a}, {b, b}, {c, c});
        };
        for (int u = 0; u < cuts; ++u) {
            for (int v = 0; u + v < cuts; ++v) {
                add(point(u, v), point(u + 1, v), point(u, v + 1));
                // Fills the gap between upright triangles. Two cuts give 3 upright and 1 inverted,
                // so 4 to a face and 80 to the ball.
                if (u + v + 1 < cuts) add(point(u + 1, v), point(u + 1, v + 1), point(u, v + 1));
            }
        }
    };
    for (int i = 0; i < 10; ++i) {
        addFace({i % 2, 2 + i, 2 + (i + 2) % 10});
        addFace({2 + i, 2 + (i + 1) % 10, 2 + (i + 2) % 10});
    }
    return mesh;
}

Mesh Weld(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The keys view the bytes of the input mesh, which stays put while `vertices` grows. Equality
    // is by bits, so corners at one position with different normals stay separate.
    std::unordered_map<std::string_view, uint32_t> known;
    for (const uint32_t index : mesh.Indices()) {
        const Vertex& vertex = mesh.Vertices()[index];
        const auto [entry, isNew] =
            known.try_emplace({reinterpret_cast<const char*>(&vertex), sizeof vertex}, vertices.size());
        if (isNew) vertices.push_back(vertex);
        indices.push_back(entry->second);
    }
    return {std::move(vertices), std::move(indices)};
}

}  // namespace kerbside::content
