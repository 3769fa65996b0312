#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// The ways in which primitives add faces to a mesh. Triangles without area are left out.

namespace kerbside::content {

using Outline = std::vector<Vec2>;

/// A flat convex face, seen from the side that `outward` points to.
void AddFace(Mesh& mesh, std::vector<Vec3> corners, Vec3 outward);
/// Any simple polygon, with its points as (x, z) at height y; it faces up or down.
void AddPolygon(Mesh& mesh, const Outline& outline, float y, bool facesUp);
/// Positive when the points run anticlockwise, with the first axis to the right and the second up.
float SignedArea(const Outline& outline);

struct Turning {
    int sides = 8;
    float arc = 360;  // Degrees, centred on +z. The ends of a part turn are closed.
    bool smooth = false;
};

/// Turns a profile of (radius, y) points about the y axis. Its outside is on the right as one goes along it.
Mesh Revolve(const Outline& profile, const Turning& turning);
/// A ball of radius 1 whose twenty faces are each cut `cuts` times along a side, dented by up to `rough`.
Mesh MakeBall(int cuts, bool smooth, float rough, uint64_t seed);
/// The same triangles with every vertex stored once.
Mesh Weld(const Mesh& mesh);

}  // namespace kerbside::content
