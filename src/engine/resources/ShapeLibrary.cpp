/*
 * Flattens shapes into meshes and stores the whole library as bytes. A shape is either a list of
 * parts, each placing an earlier shape with its own matrix and paint, or a mesh. AppendTo walks
 * down the parts, combining matrices and paints on the way, and adds the meshes it reaches to one
 * output.
 */
#include "engine/resources/ShapeLibrary.h"

#include <charconv>

#include "engine/resources/Binary.h"

namespace kerbside {
namespace {

static_assert(sizeof(ShapeLibrary::Part) == 64, "parts are stored and compared as bytes");

Color ToColor(Rgba8 bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

}  // namespace

Paint Paint::Within(const Paint& outer) const {
    Paint shown = *this;
    if (!hasColor) shown.color = outer.color;
    if (!hasGlow) shown.glow = outer.glow;
    shown.hasColor |= outer.hasColor;
    shown.hasGlow |= outer.hasGlow;
    if (outer.wash[3] > 0) {
        const Color under = ToColor(wash), over = ToColor(outer.wash);
        const float cover = 1 - (1 - under.a) * (1 - over.a);
        // The outer wash lies over the inner: with both at alpha 0.5, cover is 0.75 and the outer
        // colour weighs 2/3. As the outer alpha is above 0, cover is too.
        shown.wash = ToRgba8(Mix(under, over, over.a / cover).WithAlpha(cover));
    }
    return shown;
}

void ShapeLibrary::AppendTo(Mesh& out, uint32_t shape, const Mat4& matrix, const Paint& paint) const {
    for (const Part& part : shapes[shape].parts) {
        AppendTo(out, part.shape, matrix * Mat4(part.matrix), part.paint.Within(paint));
    }
    const Mesh& mesh = shapes[shape].mesh;
    if (mesh.IsEmpty()) return;
    const Color own = ToColor(paint.color), wash = ToColor(paint.wash);
    // The wash tints by its own alpha, but transparency stays that of the paint's colour.
    const Color color = Mix(own, wash, wash.a).WithAlpha(own.a);
    if (paint.glow == Glow::None) return out.Append(mesh, matrix, color);
    // A copy, since other uses of the shape may have a different glow.
    std::vector<Vertex> glowing = mesh.Vertices();
    for (Vertex& vertex : glowing) vertex.glow = paint.glow;
    out.Append({std::move(glowing), mesh.Indices()}, matrix, color);
}

std::optional<uint32_t> ShapeLibrary::Find(std::string_view name) const {
    uint32_t shape = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), shape);
    // The whole name must be a number in range: "12" may match, "12a" does not.
    if (error != std::errc{} || end != name.data() + name.size() || shape >= shapes.size()) return std::nullopt;
    return shape;
}

std::string ShapeLibrary::Serialize() const {
    BinaryWriter out;
    out.WriteCount(shapes.size());
    for (const Shape& shape : shapes) {
        out.WriteArray(shape.parts);
        // An empty parts list is what tells the reader that a mesh follows.
        if (shape.parts.empty()) out.WriteText(shape.mesh.Serialize());
    }
    return out.Bytes();
}

std::optional<ShapeLibrary> ShapeLibrary::Deserialize(std::string_view bytes) {
    BinaryReader in(bytes);
    ShapeLibrary library{std::vector<Shape>(in.ReadCount())};
    for (size_t i = 0; i < library.shapes.size(); ++i) {
        Shape& shape = library.shapes[i];
        shape.parts = in.ReadArray<Part>();
        for (const Part& part : shape.parts) {
            // Shape 5 may use only 0 to 4, so no shape contains itself and AppendTo's recursion
            // ends.
            if (part.shape >= i) return std::nullopt;
        }
        if (!shape.parts.empty()) continue;
        std::optional<Mesh> mesh = Mesh::Deserialize(in.ReadText());
        if (!mesh) return std::nullopt;
        shape.mesh = std::move(*mesh);
    }
    if (!in.Ok()) return std::nullopt;
    return library;
}

}  // namespace kerbside
