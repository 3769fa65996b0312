#pragma once

#include "contentc/language/Statement.h"
#include "engine/render/Mesh.h"

namespace kerbside::content {

/// The white mesh of a box, sphere or the like. Where it can be, the mesh is of a standard size, so that many share it,
/// and `fit` stretches it to the size asked for.
struct Primitive {
    Mesh mesh;
    Mat4 fit{1};
};

bool IsPrimitive(std::string_view kind);
/// `shape` holds only what decides the geometry: no colour and no placement.
Primitive MakePrimitive(Statement shape);

}  // namespace kerbside::content
