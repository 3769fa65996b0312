/*
 * Turns model statements into node trees and pools their shapes in one store. Configure applies a
 * statement's arguments and hands its block to AddBlock, which calls back into Configure for
 * nodes, uses and edits. Groups leave no node behind: their matrix and paint travel down as
 * Surroundings to the nodes inside, while their shapes are combined into a part. Statements take
 * effect in order, so an edit or removal reaches just what earlier ones have added. Flatten later
 * walks a finished tree and multiplies the matrices out.
 */
#include "contentc/models/ModelBuilder.h"

#include "contentc/models/Primitives.h"

namespace kerbside::content {
namespace {

Mat4 Flip(int axis) {
    Mat4 flip{1};
    flip[axis][axis] = -1;
    return flip;
}

Quat RotationOf(const Statement& statement, Quat fallback) {
    const Value* angles = Find(statement.named, "rot");
    if (!angles) return fallback;
    // A single number turns about the vertical alone: the product with kUp blanks the other two
    // angles.
    return FromEuler(angles->As<Vec3>(statement.where, "rot") * (angles->IfNumber() ? kUp : Vec3{1}));
}

/// Where a group or shape goes: more than one place if it is mirrored with "+".
std::vector<Mat4> PlacementsOf(const Statement& statement) {
    std::vector<Mat4> placements{ComposeMatrix(statement.Get("at", Vec3{0}) + statement.Get("on", Vec3{0}),
                                               RotationOf(statement, kNoRotation), statement.Get("scale", Vec3{1}))};
    const auto mirror = statement.Get<std::string>("mirror", "");
    const bool copies = mirror.starts_with('+');
    for (const char letter : mirror.substr(copies ? 1 : 0)) {
        if (letter < 'x' || letter > 'z')
            Fail(statement.where, R"(mirror is like "x", "+x" or "+xz", not "{}")", mirror);
        // Without "+" the flip acts first, in the thing's own space, so at=(2, 0, 0) stays at x =
        // 2. With "+" it acts last, so "+x" adds a copy at x = -2. Each further letter doubles the
        // list, "+xz" giving four, and `count` is taken beforehand because the list grows in the
        // loop.
        const Mat4 flip = Flip(letter - 'x');
        if (!copies) placements[0] *= flip;
        for (size_t i = 0, count = placements.size(); copies && i < count; ++i)
            placements.push_back(flip * placements[i]);
    }
    return placements;
}

Paint PaintOf(const Statement& statement) {
    Paint paint;
    const auto setColor = [&](Color color) {
        paint.color = ToRgba8(color);
        paint.hasColor = true;
    };
    for (const Value& value : statement.values) {
        if (value.IfColor()) setColor(*value.IfColor());
    }
    if (statement.Has("color")) setColor(statement.Get<Color>("color"));
    if (statement.Has("wash")) paint.wash = ToRgba8(statement.Get<Color>("wash"));
    if (const Value* glow = Find(statement.named, "glow")) {
        const bool atNight = glow->IfText() && *glow->IfText() == "night";
        if (!atNight && !glow->IfNumber()) Fail(statement.where, R"(glow is true, false or "night")");
        paint.glow = atNight ? Glow::AtNight : glow->IsTrue() ? Glow::Always : Glow::None;
        // Set for glow=false as well, which keeps it distinct from saying nothing about glow.
        paint.hasGlow = true;
    }
    return paint;
}

/// A node and the list that holds it.
struct Found {
    // Null when nothing was found. A removal needs the list to erase from; being a std::list, it
    // leaves references to other nodes valid.
    std::list<ModelNode>* siblings = nullptr;
    std::list<ModelNode>::iterator node;
};

// The path's first name may lie at any depth, with direct children tried first, but the rest must
// follow step by step: "arm/hand" is found in body/arm/hand, not in arm/sleeve/hand. The first
// child with the right name settles the search at its level.
Found FindByPath(ModelNode& from, std::string_view path, bool anyDepth) {
    const size_t slash = path.find('/');
    for (auto child = from.children.begin(); child != from.children.end(); ++child) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? Found{&from.children, child} : FindByPath(*child, path.substr(slash + 1), false);
    }
    for (auto child = from.children.begin(); anyDepth && child != from.children.end(); ++child) {
        if (const Found found = FindByPath(*child, path, true); found.siblings) return found;
    }
    return {};
}

Found FindTarget(ModelNode& from, const Statement& statement) {
    const auto path = statement.At<std::string>(0);
    const Found found = FindByPath(from, path, true);
    if (!found.siblings) Fail(statement.where, R"("{}" has no node "{}" so far)", from.name, path);
    return found;
}

void AddComponent(const Statement& statement, ModelNode& node) {
    if (!statement.values.empty() || statement.block) Fail(statement.where, "a component takes only field=value pairs");
    const auto same = std::ranges::find(node.components, statement.kind, &ModelNode::Component::type);
    // Naming a type again adds to the fields of the node's first component of that type, unless
    // another=true asks for a second one. That word steers this choice and is not stored as a
    // field.
    const bool isNew = same == node.components.end() || statement.Get("another", false);
    ModelNode::Component& component =
        isNew ? node.components.emplace_back(ModelNode::Component{statement.kind}) : *same;
    component.where = statement.where;
    for (const Named& field : statement.named) {
        if (field.name != "another") Set(component.fields, field.name, field.value);
    }
}

bool IsResourcePath(const std::string& path) {
    // The added slashes let two searches catch an empty path, a slash at either end, doubled
    // slashes and names that begin with a dot, ".." among them.
    const std::string closed = "/" + path + "/";
    return closed.find("//") == closed.npos && closed.find("/.") == closed.npos;
}

}  // namespace

Mat4 ModelNode::Matrix() const {
    // The extra flip cancels the mirroring in `groups`. Configure puts the same flip on the node's
    // contents, and as two flips undo each other the shapes still land mirrored.
    const Mat4 matrix = groups * ComposeMatrix(position, rotation, scale);
    return mirrored ? matrix * Flip(0) : matrix;
}

ModelBuilder::ModelBuilder(Build& build) {
    for (const Statement* model : build.Statements("model")) {
        build.Try([&] {
            const auto path = model->At<std::string>(0);
            if (!IsResourcePath(path)) Fail(model->where, "\"{}\" cannot be a resource's path", path);
            // try_emplace keeps the first model at a path, so a later one finds a different
            // statement there and is reported.
            const Where first = models.try_emplace(path, model).first->second->where;
            if (models[path] != model)
                Fail(model->where, "model \"{}\" is already at {}:{}", path, first.file, first.line);
        });
    }
}

ModelNode ModelBuilder::BuildModel(const Statement& model) {
    const auto path = model.At<std::string>(0);
    ModelNode root{.name = path.substr(path.rfind('/') + 1), .where = model.where};
    modelsInUse = {&model};
    Configure(root, model);
    return root;
}

ModelNode ModelBuilder::BuildBlock(std::span<const Statement> block) {
    ModelNode root;
    modelsInUse.clear();
    AddBlock(block, root, {}, root.parts);
    return root;
}

/// Applies the arguments and the block of a model, node, use or edit.
void ModelBuilder::Configure(ModelNode& node, const Statement& statement) {
    statement.Allow({"at", "rot", "scale", "name", "active", "layer", "tag", "static", "color", "glow", "wash"});
    if (statement.values.size() > 1) Fail(statement.where, "{} takes one name, then name=value pairs", statement.kind);
    node.position = statement.Get("at", node.position);
    node.rotation = RotationOf(statement, node.rotation);
    node.scale = statement.Get("scale", node.scale);
    node.name = statement.Get("name", node.name);
    node.active = statement.Get("active", node.active);
    node.layer = statement.Get("layer", node.layer);
    node.tag = statement.Get("tag", node.tag);
    node.isStatic = statement.Get("static", node.isStatic);
    node.paint = PaintOf(statement).Within(node.paint);
    // FindByPath splits at slashes, so a name with one could not be found again.
    if (node.name.empty() || node.name.find('/') != std::string::npos) {
        Fail(statement.where, "\"{}\" cannot be a node's name", node.name);
    }

    // New parts are gathered apart because those from an earlier run already carry their flip.
    // Child nodes get it through their surroundings, which makes them mirrored in turn and so
    // passes it further down.
    Parts added;
    const Mat4 inner = node.mirrored ? Flip(0) : Mat4{1};
    AddBlock(statement.Children(), node, {inner}, added);
    for (Part& part : added) {
        if (node.mirrored) part.matrix = glm::mat4x3(inner * Mat4(part.matrix));
        node.parts.push_back(part);
    }
}

bool ModelBuilder::AddBlock(std::span<const Statement> block, ModelNode& node, const Surroundings& around,
                            Parts& parts) {
    bool onlyShapes = true;
    for (const Statement& statement : block) {
        const std::string& kind = statement.kind;
        if (kind == "group") {
            onlyShapes &= AddGroup(statement, node, around, parts);
            continue;
        }
        if (IsPrimitive(kind)) {
            AddShape(statement, parts);
            continue;
        }
        onlyShapes = false;
        if (kind == "node" || kind == "use") {
            AddNode(statement, node, around);
        } else if (kind == "edit") {
            Configure(*FindTarget(node, statement).node, statement);
        } else if (kind == "remove") {
            const Found found = FindTarget(node, statement);
            found.siblings->erase(found.node);
        } else if (!kind.empty() && kind[0] >= 'A' && kind[0] <= 'Z') {
            AddComponent(statement, node);
        } else {
            Fail(statement.where, "there is no shape or def \"{}\"", kind);
        }
    }
    return onlyShapes;
}

bool ModelBuilder::AddGroup(const Statement& group, ModelNode& node, const Surroundings& around, Parts& parts) {
    group.Allow({"at", "rot", "scale", "mirror", "color", "glow", "wash"});
    const Paint paint = PaintOf(group);
    bool onlyShapes = true;
    for (const Mat4& placement : PlacementsOf(group)) {
        // A block of nothing but shapes is combined once and reused, by mirrored copies too.
        // Placement and paint stay on the part, so they may differ between uses. The key is the
        // block's address, so blocks must outlive this builder.
        if (const auto known = shapeOfBlock.find(group.block.get()); known != shapeOfBlock.end()) {
            parts.push_back({known->second, glm::mat4x3(placement), paint});
            continue;
        }
        Parts inner;
        // Nodes inside leave the group and need the whole chain of matrices and paints. The part
        // added below takes just this group's own, since an enclosing group's part brings the
        // rest.
        onlyShapes = AddBlock(group.Children(), node, {around.matrix * placement, paint.Within(around.paint)}, inner);
        if (inner.empty()) continue;
        parts.push_back({shapes.Combine(inner), glm::mat4x3(placement), paint});
        if (onlyShapes) shapeOfBlock[group.block.get()] = parts.back().shape;
    }
    return onlyShapes;
}

void ModelBuilder::AddShape(const Statement& shape, Parts& parts) {
    if (shape.block) Fail(shape.where, "{} takes no block", shape.kind);
    Part part = shapes.Primitive(shape);
    const Bounds box = shapes.BoundsOf(part);
    if (box.IsEmpty()) return;
    // Lifts the shape to stand on its lowest point before it is placed: a bottom at -0.5 is raised
    // by 0.5.
    if (shape.Has("on")) part.matrix[3].y -= box.min.y;
    const Paint paint = PaintOf(shape);
    for (const Mat4& placement : PlacementsOf(shape)) {
        parts.push_back({part.shape, glm::mat4x3(placement * Mat4(part.matrix)), paint});
    }
}

void ModelBuilder::AddNode(const Statement& statement, ModelNode& parent, const Surroundings& around) {
    ModelNode& node = parent.children.emplace_back();
    node.name = statement.At<std::string>(0);
    node.where = statement.where;
    node.groups = around.matrix;
    // A negative determinant means an odd number of flips; two flips amount to a rotation and need
    // no special care.
    node.mirrored = glm::determinant(glm::mat3(around.matrix)) < 0;
    node.paint = around.paint;
    if (statement.kind == "use") {
        const auto model = models.find(node.name);
        if (model == models.end()) Fail(statement.where, "there is no model \"{}\"", node.name);
        // The list is the chain of models now being expanded, so using one model twice side by
        // side is fine. BuildModel and BuildBlock reset it, which also clears what a failure left
        // behind.
        if (std::ranges::count(modelsInUse, model->second)) Fail(statement.where, "\"{}\" uses itself", node.name);
        node.name.erase(0, node.name.rfind('/') + 1);
        modelsInUse.push_back(model->second);
        // The model's own statement goes first, so that the one below can override its arguments
        // and edit its nodes. An `at` given there replaces the model's instead of adding to it.
        Configure(node, *model->second);
        modelsInUse.pop_back();
    }
    Configure(node, statement);
}

Mesh ModelBuilder::Flatten(const ModelNode& root, bool withInactive) const {
    Mesh mesh;
    const auto add = [&](const auto& recurse, const ModelNode& node, const Surroundings& outer) -> void {
        const Surroundings own{outer.matrix * node.Matrix(), node.paint.Within(outer.paint)};
        for (const Part& part : node.parts) {
            shapes.Library().AppendTo(mesh, part.shape, own.matrix * Mat4(part.matrix), part.paint.Within(own.paint));
        }
        for (const ModelNode& child : node.children) {
            // An inactive child hides its whole subtree. The root's own `active` is not looked at.
            if (child.active || withInactive) recurse(recurse, child, own);
        }
    };
    add(add, root, {});
    return mesh;
}

}  // namespace kerbside::content
