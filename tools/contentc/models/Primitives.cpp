/*
 * Turns a parsed statement into a mesh and the matrix that fits it to size. MakePrimitive finds
 * the kind in kRecipes, gives unnamed values their names, runs the maker listed there and welds
 * its mesh. The makers build in three ways: blocks with warped corners through Tapered, profiles
 * turned round the y axis through Revolve, and outlines or strips laid face by face. Those that
 * take an axis work round y first and are turned by AxisOf afterwards.
 */
#include "contentc/models/Primitives.h"

#include "contentc/models/Faces.h"

namespace kerbside::content {
namespace {

constexpr float kSigns[] = {-1, 1};

Mat4 Stretch(Vec3 size) {
    return ComposeMatrix(Vec3{0}, kNoRotation, size);
}

/// Turns what was made round the y axis to the axis asked for. Round things then point along it with their +z side
/// up; flat things keep their first coordinate running along +x or +z.
Mat4 AxisOf(const Statement& shape, bool isFlat = false) {
    const auto axis = shape.Get<std::string>("axis", "y");
    // The columns are where x, y and z end up, so a cylinder's top at +y goes to kRight. No choice
    // here mirrors, so faces keep pointing outwards.
    if (axis == "x") return glm::mat3(kForward, kRight, kUp);
    if (axis == "z") return isFlat ? glm::mat3(kRight, -kForward, kUp) : glm::mat3(-kRight, kForward, kUp);
    if (axis != "y") Fail(shape.where, R"(axis is "x", "y" or "z")");
    return Mat4{1};
}

int CountOf(const Statement& shape, std::string_view name, int fallback, int least, int most = 128) {
    const int count = shape.Get(name, fallback);
    if (count < least || count > most) Fail(shape.where, "{} must be from {} to {}", name, least, most);
    return count;
}

Turning TurningOf(const Statement& shape, int sides) {
    const float arc = shape.Get("arc", 360.0f);
    if (arc <= 0) Fail(shape.where, "arc must be above 0");
    return {CountOf(shape, "sides", sides, arc < 360 ? 1 : 3), arc, shape.Get("smooth", false)};
}

Outline OutlineOf(const Statement& shape, size_t least) {
    Outline outline;
    for (const Value& point : shape.Get<List>("points")) outline.push_back(point.As<Vec2>(shape.where, "a point"));
    if (outline.size() < least) Fail(shape.where, "{} needs at least {} points", shape.kind, least);
    return outline;
}

/// A box round the origin whose edges are cut off by `bevel`. `warp` then moves its corners.
template <class Warp>
Mesh MakeBlock(Vec3 size, float bevel, const Warp& warp) {
    // Each pass of the loop makes two opposite sides and, with a bevel, four of the strips along
    // the edges; the corner triangles all come from the first pass. That gives 6 sides, 12 strips
    // and 8 triangles.
    Mesh mesh;
    // Of the three points into which the bevel splits a corner, the one on the side that faces along `axis`.
    const auto point = [&](Vec3 corner, int axis) {
        // With size 2 and bevel 0.25, the point for x of the corner (1, 1, 1) is (1, 0.75, 0.75).
        Vec3 reach = size / 2.0f - bevel;
        reach[axis] = size[axis] / 2;
        return warp(corner * reach);
    };
    const auto add = [&](std::vector<Vec3> corners) {
        // Both signs list their corners in the same order, so the way out has to be worked out:
        // away from the warped middle. The origin would not do, as the slope of a wedge passes
        // through it.
        Vec3 outward{0};
        for (const Vec3 corner : corners) outward += corner - warp(Vec3{0});
        AddFace(mesh, std::move(corners), outward);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto corner = [&](float along, float second, float third) {
            Vec3 signs{third};
            signs[axis] = along;
            signs[next] = second;
            return signs;
        };
        for (const float s : kSigns) {
            add({point(corner(s, -1, -1), axis), point(corner(s, 1, -1), axis), point(corner(s, 1, 1), axis),
                 point(corner(s, -1, 1), axis)});
            // Without a bevel the three points of a corner are one, and strips and triangles would
            // have no area.
            if (bevel <= 0) continue;
            for (const float t : kSigns) {
                const Vec3 low = corner(s, t, -1), high = corner(s, t, 1);
                add({point(low, axis), point(high, axis), point(high, next), point(low, next)});
                // Each corner turns up in all three passes but needs one triangle.
                if (axis > 0) continue;
                for (const Vec3 tip : {low, high}) add({point(tip, 0), point(tip, 1), point(tip, 2)});
            }
        }
    }
    return mesh;
}

/// A unit cube whose top is shrunk to `top` and shifted by `lean`, or with a bevel, a box of full size.
Primitive Tapered(Vec3 size, Vec2 top, Vec2 lean = Vec2{0}, float bevel = 0) {
    size = glm::abs(size);
    // Beyond half the shortest edge the sides would cross over: a box 2 by 1 by 4 gets at most
    // 0.5.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    // Stretching would make a bevel uneven, so a bevelled box is made at its real size. A bevel
    // still above 0 means that no edge is 0, so `size / made` can divide.
    const Vec3 made = bevel > 0 ? size : Vec3{1};
    const auto warp = [&](Vec3 point) {
        const float height = point.y / made.y + 0.5f;
        const Vec2 moved = Vec2{point.x, point.z} * Mix(Vec2{1}, top, height) + lean * Vec2{made.x, made.z} * height;
        return Vec3{moved.x, point.y, moved.y};
    };
    return {MakeBlock(made, bevel, warp), Stretch(size / made)};
}

Primitive Box(const Statement& shape) {
    const Vec3 size = shape.Get<Vec3>("size");
    const Vec2 lean = shape.Get("lean", Vec2{0}) / glm::max(Vec2{size.x, size.z}, 1e-4f);
    return Tapered(size, shape.Get("taper", Vec2{1}), lean, shape.Get("bevel", 0.0f));
}

Primitive Gable(const Statement& shape) {
    const Vec3 size = shape.Get<Vec3>("size");
    // No depth at the top leaves a ridge along x. A hip of 1 on a length of 4 gives 0.5, a ridge 2
    // long that starts 1 in from either end.
    return Tapered(size, {Clamp01(1 - 2 * shape.Get("hip", 0.0f) / std::max(size.x, 1e-4f)), 0});
}

Primitive Wedge(const Statement& shape) {
    // The top has no depth and leans by half the size, which puts it straight above the bottom's
    // +z edge: an upright back and a slope.
    return Tapered(shape.Get<Vec3>("size"), {1, 0}, {0, 0.5f});
}

Primitive Pyramid(const Statement& shape) {
    return Tapered(shape.Get<Vec3>("size"), Vec2{0});
}

/// A cylinder or cone round the y axis, centred on the origin.
Primitive Drum(float bottom, float top, float height, float bevel, const Turning& turning) {
    // The unit mesh has its wider end at radius 1, so radii 2 and 1 become 1 and 0.5. The least
    // value avoids dividing by 0.
    const float widest = std::max({bottom, top, 1e-6f});
    height = std::abs(height);
    bevel = std::min({bevel, height / 2, widest});
    if (bevel <= 0) {
        return {Revolve({{0, -0.5f}, {bottom / widest, -0.5f}, {top / widest, 0.5f}, {0, 0.5f}}, turning),
                Stretch({widest, height, widest})};
    }
    // `slope` is how far the side moves over the height of one bevel. Radii 1 and 0.5, height 2
    // and bevel 0.2 give -0.05, so the side runs from 0.95 to 0.55, on the line of the unbevelled
    // cone.
    const float half = height / 2, slope = (top - bottom) * bevel / height;
    return {Revolve({{0, -half},
                     {std::max(bottom - bevel, 0.0f), -half},
                     {bottom + slope, bevel - half},
                     {top - slope, half - bevel},
                     {std::max(top - bevel, 0.0f), half},
                     {0, half}},
                    turning)};
}

Primitive Cylinder(const Statement& shape) {
    const float radius = shape.Get<float>("r"), top = shape.Get("top", shape.kind == "cone" ? 0 : radius);
    Primitive drum = Drum(radius, top, shape.Get<float>("h"), shape.Get("bevel", 0.0f), TurningOf(shape, 8));
    drum.fit = AxisOf(shape) * drum.fit;
    return drum;
}

Primitive Sphere(const Statement& shape) {
    return {MakeBall(CountOf(shape, "detail", 1, 0, 5) + 1, shape.Get("smooth", false), shape.Get("rough", 0.0f),
                     Value(shape.Get("seed", 0.0)).Hash()),
            Stretch(shape.Get<Vec3>("r"))};
}

/// Adds points of a circle to a profile; 0 degrees is straight out and 90 straight up.
void AddArc(Outline& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Mix(from, to, static_cast<float>(i) / steps);
        // A float cosine of 90 degrees is not quite 0, and would leave the pole beside the axis.
        const float out = std::abs(angle) == 90 ? 0 : std::cos(glm::radians(angle));
        profile.push_back(centre + radius * Vec2{out, std::sin(glm::radians(angle))});
    }
}

Primitive Dome(const Statement& shape) {
    const float radius = shape.Get<float>("r");
    Outline profile{{0, -0.5f}};
    AddArc(profile, {0, -0.5f}, 1, 0, 90, CountOf(shape, "rings", 3, 1));
    return {Revolve(profile, TurningOf(shape, 8)), AxisOf(shape) * Stretch({radius, shape.Get("h", radius), radius})};
}

Primitive Capsule(const Statement& shape) {
    // `h` counts the caps: r 0.5 and h 2 put their centres at -0.5 and 0.5. A height under two
    // radii gives a ball.
    const float radius = shape.Get<float>("r"), reach = std::max(shape.Get<float>("h") / 2 - radius, 0.0f);
    const int rings = CountOf(shape, "rings", 2, 1);
    Outline profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, rings);
    AddArc(profile, {0, reach}, radius, 0, 90, rings);
    return {Revolve(profile, TurningOf(shape, 8)), AxisOf(shape)};
}

Primitive Torus(const Statement& shape) {
    Outline profile;
    AddArc(profile, {shape.Get<float>("r"), 0}, shape.Get<float>("thickness"), 0, 360, CountOf(shape, "rings", 5, 3));
    // The sine of 360 degrees is not quite 0 in floats, so the ring is closed with a copy.
    profile.back() = profile.front();
    return {Revolve(profile, TurningOf(shape, 10)), AxisOf(shape)};
}

Primitive Lathe(const Statement& shape) {
    Outline profile = OutlineOf(shape, 2);
    // An open profile is joined to the axis at both ends, which closes the solid. One that returns
    // to its first point is a ring and stays as it is.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.emplace_back(0, profile.back().y);
    }
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    // The points may be given in either direction, but the faces point outwards only for the one
    // that Drum uses: out along the bottom, then up.
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    return {Revolve(profile, TurningOf(shape, 8)), AxisOf(shape)};
}

Primitive Beam(const Statement& shape) {
    const Vec3 from = shape.Get<Vec3>("from"), to = shape.Get<Vec3>("to");
    const Vec2 thickness = shape.Get("thickness", Vec2{0.1f});
    // Equal ends give no direction, and `far` divides by the thickness. The result is an empty
    // mesh.
    if (from == to || thickness.x <= 0) return {};
    const float far = shape.Get("top", thickness.x) / thickness.x;
    Primitive beam = shape.Has("sides") ? Drum(0.5f, far / 2, 1, 0, TurningOf(shape, 6)) : Tapered(Vec3{1}, Vec2{far});
    const Vec3 along = to - from;
    const Vec3 across = glm::length(Flat(along)) > 1e-5f ? glm::normalize(glm::cross(kUp, along)) : kRight;
    const Vec3 third = glm::normalize(glm::cross(across, along));
    // `along` keeps its length, so the unit piece from y -0.5 to 0.5 spans the two ends. The old
    // fit stays on the right, as a drum must first be stretched to its thickness.
    beam.fit = Mat4(glm::mat4x3(across * thickness.x, along, third * thickness.y, (from + to) / 2.0f)) * beam.fit;
    return beam;
}

Primitive Extrude(const Statement& shape) {
    const Outline outline = OutlineOf(shape, 3);
    const float height = shape.Get<float>("h"), base = shape.Get<std::string>("axis", "y") == "y" ? 0 : -height / 2;
    const float low = std::min(base, base + height), high = std::max(base, base + height);
    // The sign tells the direction of the points. It flips the normals of the sides below, which
    // by themselves point outwards only for an outline of positive area.
    const float turn = SignedArea(outline);
    Mesh mesh;
    AddPolygon(mesh, outline, low, false);
    AddPolygon(mesh, outline, high, true);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddFace(mesh, {{a.x, low, a.y}, {b.x, low, b.y}, {b.x, high, b.y}, {a.x, high, a.y}},
                Vec3{b.y - a.y, 0, a.x - b.x} * turn);
    }
    return {mesh, AxisOf(shape, true)};
}

Primitive Quad(const Statement& shape) {
    const Vec2 size = shape.Get<Vec2>("size");
    Mesh mesh;
    AddFace(mesh, {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}, kUp);
    return {mesh, AxisOf(shape, true) * Stretch({size.x, 1, size.y})};
}

Primitive Disc(const Statement& shape) {
    // The profile runs from the rim inwards, as a drum's lid does, and so faces up. `inner`
    // becomes a share of the radius, which the stretch undoes.
    const float radius = shape.Get<float>("r"), inner = shape.Get("inner", 0.0f) / std::max(radius, 1e-6f);
    return {Revolve({{1, 0}, {inner, 0}}, TurningOf(shape, 12)), AxisOf(shape, true) * Stretch({radius, 1, radius})};
}

Primitive Polygon(const Statement& shape) {
    Mesh mesh;
    AddPolygon(mesh, OutlineOf(shape, 3), 0, true);
    return {mesh, AxisOf(shape, true)};
}

Primitive Ribbon(const Statement& shape) {
    std::vector<Vec3> points;
    for (const Value& point : shape.Get<List>("points")) {
        const bool isFlat = point.IfList() && point.IfList()->size() == 2;
        const Vec2 flat = isFlat ? point.As<Vec2>(shape.where, "a point") : Vec2{0};
        points.push_back(isFlat ? Vec3{flat.x, 0, flat.y} : point.As<Vec3>(shape.where, "a point"));
    }
    if (points.size() < 2) Fail(shape.where, "ribbon needs at least 2 points");
    const bool closed = shape.Get("closed", false);
    const float half = shape.Get<float>("width") / 2, offset = shape.Get("offset", 0.0f);
    const Vec3 drop = -kUp * shape.Get("h", 0.0f);
    const int count = static_cast<int>(points.size());
    // Past an open end this repeats the last point, so one of the two steps in `edge` has no
    // length and the other sets the direction.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // Mitred, so that the strip keeps its width round bends.
    const auto edge = [&](int i, float side) {
        const Vec3 in = Normalized(Flat(at(i) - at(i - 1))), out = Normalized(Flat(at(i + 1) - at(i)));
        const Vec3 along = Normalized(in + out);
        // At a right angle both products are 0.707, and the edge goes 1.41 times as far out. The
        // floor of 0.3 keeps the corners of a hairpin within 3.4 times.
        const float narrowing = std::max({glm::dot(along, in), glm::dot(along, out), 0.3f});
        return at(i) + glm::cross(kUp, along) * (offset + side * half) / narrowing;
    };
    Mesh mesh;
    const auto wall = [&](Vec3 a, Vec3 b, Vec3 outward) { AddFace(mesh, {a, b, b + drop, a + drop}, outward); };
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        AddFace(mesh, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)}, kUp);
        for (const float side : kSigns)
            wall(edge(i, side), edge(i + 1, side), glm::cross(kUp, at(i + 1) - at(i)) * side);
    }
    if (!closed) {
        wall(edge(0, -1), edge(0, 1), at(0) - at(1));
        wall(edge(count - 1, -1), edge(count - 1, 1), at(count - 1) - at(count - 2));
    }
    return {mesh};
}

struct Recipe {
    std::string_view kind;
    Primitive (*make)(const Statement&);
    size_t positional;  // So many of the first arguments may be given without their names.
    std::array<std::string_view, 8> arguments;
};

// An argument that a maker reads but its list leaves out, such as `arc` for a beam, stays at its
// default.
constexpr Recipe kRecipes[] = {
    {"box", Box, 1, {"size", "bevel", "taper", "lean"}},
    {"cylinder", Cylinder, 2, {"r", "h", "top", "bevel", "sides", "smooth", "arc", "axis"}},
    {"cone", Cylinder, 2, {"r", "h", "top", "bevel", "sides", "smooth", "arc", "axis"}},
    {"sphere", Sphere, 1, {"r", "detail", "smooth", "rough", "seed"}},
    {"dome", Dome, 2, {"r", "h", "rings", "sides", "smooth", "arc", "axis"}},
    {"capsule", Capsule, 2, {"r", "h", "rings", "sides", "smooth", "arc", "axis"}},
    {"torus", Torus, 2, {"r", "thickness", "rings", "sides", "smooth", "arc", "axis"}},
    {"gable", Gable, 1, {"size", "hip"}},
    {"wedge", Wedge, 1, {"size"}},
    {"pyramid", Pyramid, 1, {"size"}},
    {"beam", Beam, 3, {"from", "to", "thickness", "top", "sides", "smooth"}},
    {"lathe", Lathe, 1, {"points", "sides", "smooth", "arc", "axis"}},
    {"extrude", Extrude, 2, {"points", "h", "axis"}},
    {"quad", Quad, 1, {"size", "axis"}},
    {"disc", Disc, 1, {"r", "inner", "sides", "arc", "axis"}},
    {"polygon", Polygon, 1, {"points", "axis"}},
    {"ribbon", Ribbon, 2, {"points", "width", "closed", "offset", "h"}},
};

}  // namespace

bool IsPrimitive(std::string_view kind) {
    return std::ranges::count(kRecipes, kind, &Recipe::kind) > 0;
}

Primitive MakePrimitive(Statement shape) {
    // The kind must be in the table, or there is nothing to refer to; IsPrimitive tells
    // beforehand.
    const Recipe& recipe = *std::ranges::find(kRecipes, shape.kind, &Recipe::kind);
    shape.Allow({}, recipe.arguments);
    if (shape.values.size() > recipe.positional) {
        Fail(shape.where, "{} takes {} value(s) and a colour", shape.kind, recipe.positional);
    }
    for (size_t i = 0; i < shape.values.size(); ++i) {
        // Two values for a cylinder become r and h, so the makers need only look up names. An
        // argument given by name wins over the value in its place.
        if (!shape.Has(recipe.arguments[i])) Set(shape.named, recipe.arguments[i], shape.values[i]);
    }
    Primitive primitive = recipe.make(shape);
    primitive.mesh = Weld(primitive.mesh);
    return primitive;
}

}  // namespace kerbside::content
