/*
 * Keeps every distinct shape once in the library and refers to it by number. Primitive makes parts
 * from statements, Combine groups parts into a shape, and Chunks splits or gathers placed parts
 * into pieces of handy size. New shapes are stored through Add, which knows a shape again by the
 * hash of its content and keeps `bounds` in step with the library.
 */
#include "contentc/models/ShapeStore.h"

#include <map>
#include <utility>

#include "contentc/models/Primitives.h"

namespace kerbside::content {
namespace {

constexpr std::string_view kNotGeometry[] = {"at", "on", "rot", "scale", "mirror", "color", "glow", "wash"};

// In metres.
constexpr float kLargestChunk = 24;
constexpr float kSmallestChunk = 3;
constexpr float kCellSize = 10;

}  // namespace

Part ShapeStore::Primitive(const Statement& shape) {
    Statement geometry{shape.kind, shape.where};
    for (const Value& value : shape.values) {
        if (!value.IfColor() && !value.IsNone()) geometry.values.push_back(value);
    }
    for (const Named& argument : shape.named) {
        if (std::ranges::count(kNotGeometry, argument.name) == 0) geometry.named.push_back(argument);
    }
    // Crowns and rocks come in thousands of sizes, and one ball serves them all.
    Vec3 stretch{1};
    // A size given without a name moves out of the statement into the matrix, so spheres of 2 and
    // 3 have the same key.
    if (shape.kind == "sphere" && !geometry.values.empty() && !geometry.Has("r")) {
        stretch = std::exchange(geometry.values[0], 1.0).As<Vec3>(shape.where, "r");
    }

    const uint64_t key = geometry.Hash();
    if (!primitives.contains(key)) {
        auto [mesh, fit] = MakePrimitive(std::move(geometry));
        // Different statements can still end in the same mesh: boxes of size 2 and 3 are one unit
        // cube with different fits.
        const uint64_t hash = HashBytes(mesh.Serialize());
        primitives[key] = {Add(hash, {std::move(mesh)}), glm::mat4x3(fit)};
    }
    Part part = primitives[key];
    part.matrix = part.matrix * ComposeMatrix(Vec3{0}, kNoRotation, stretch);
    return part;
}

uint32_t ShapeStore::Combine(const Parts& parts) {
    if (parts.size() == 1 && parts[0].matrix == Part{}.matrix && parts[0].paint == Paint{}) return parts[0].shape;
    // The hash is over the raw bytes, so the same parts in another order make another shape.
    return Add(HashBytes({reinterpret_cast<const char*>(parts.data()), parts.size() * sizeof(Part)}), {{}, parts});
}

uint32_t ShapeStore::Add(uint64_t hash, ShapeLibrary::Shape shape) {
    const auto [entry, isNew] = byContent.try_emplace(hash, library.shapes.size());
    if (!isNew) return entry->second;
    Bounds whole = shape.mesh.GetBounds();
    for (const Part& part : shape.parts) {
        const Bounds box = BoundsOf(part);
        if (box.IsEmpty()) continue;
        whole.Include(box.min);
        whole.Include(box.max);
    }
    bounds.push_back(whole);
    library.shapes.push_back(std::move(shape));
    return entry->second;
}

Parts ShapeStore::Chunks(const Parts& parts) {
    Parts chunks;
    // What lies flat is kept apart from what stands, as it casts no shadow.
    std::map<std::tuple<int, int, bool>, Parts> cells;
    // A stack filled from the back, here and below, so that parts are taken in their original
    // order.
    for (Parts waiting(parts.rbegin(), parts.rend()); !waiting.empty();) {
        const Part part = waiting.back();
        waiting.pop_back();
        const Bounds box = BoundsOf(part);
        if (box.IsEmpty()) continue;
        const float width = std::max(box.Size().x, box.Size().z);
        const Parts& inner = library.shapes[part.shape].parts;
        if (width > kLargestChunk && !inner.empty()) {
            for (auto each = inner.rbegin(); each != inner.rend(); ++each) {
                waiting.push_back({each->shape, part.matrix * Mat4(each->matrix), each->paint.Within(part.paint)});
            }
        } else if (width < kSmallestChunk) {
            // Floor keeps the cells on both sides of 0 apart: a centre at -3 goes to cell -1 and
            // one at 3 to cell 0.
            const Vec3 cell = glm::floor(box.Centre() / kCellSize);
            cells[{ToInt(cell.x), ToInt(cell.z), box.Size().y < 0.1f}].push_back(part);
        } else {
            // The placement stays out of the shape, so equal pieces in different places share one.
            chunks.push_back({Combine({{.shape = part.shape, .paint = part.paint}}), part.matrix});
        }
    }
    for (const auto& [cell, small] : cells) chunks.push_back({Combine(small)});
    return chunks;
}

}  // namespace kerbside::content
