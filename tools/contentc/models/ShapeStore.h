#pragma once

#include <unordered_map>

#include "contentc/language/Statement.h"
#include "engine/resources/ShapeLibrary.h"

namespace kerbside::content {

using Part = ShapeLibrary::Part;
using Parts = std::vector<Part>;

/// Fills a ShapeLibrary, and keeps every shape in it only once.
class ShapeStore {
public:
    /// The primitive that a statement names, at its full size, without its placement or paint.
    Part Primitive(const Statement& shape);
    /// The shape that is made of these parts; there must be some.
    uint32_t Combine(const Parts& parts);
    /// Breaks scenery into pieces of a size worth culling: large groups are opened, and small neighbours joined.
    Parts Chunks(const Parts& parts);

    Bounds BoundsOf(const Part& part) const { return bounds[part.shape].Transformed(Mat4(part.matrix)); }
    const ShapeLibrary& Library() const { return library; }

private:
    uint32_t Add(uint64_t hash, ShapeLibrary::Shape shape);

    ShapeLibrary library;
    std::vector<Bounds> bounds;
    std::unordered_map<uint64_t, uint32_t> byContent;
    std::unordered_map<uint64_t, Part> primitives;  // By their arguments.
};

}  // namespace kerbside::content
