#pragma once

#include <list>
#include <map>

#include "contentc/Build.h"
#include "contentc/models/ShapeStore.h"

namespace kerbside::content {

/// What the groups round a statement do to it, within its node.
struct Surroundings {
    Mat4 matrix{1};
    Paint paint;
};

/// A node of a model, with its groups dissolved and its edits made.
struct ModelNode {
    struct Component {
        std::string type;
        Where where;
        Record fields;
    };

    std::string name, tag, layer;
    Where where;
    bool active = true, isStatic = false;
    Vec3 position{0}, scale{1};
    Quat rotation = kNoRotation;
    Paint paint;            // Of its shapes and its descendants'.
    Mat4 groups{1};         // The placement of the groups that it stands in.
    bool mirrored = false;  // Those groups mirror it, which its contents do in its place.
    Parts parts;
    std::vector<Component> components;
    std::list<ModelNode> children;

    /// Its pose in its parent, groups included.
    Mat4 Matrix() const;
};

/// Turns the statements of models into trees of nodes, and their shapes into a library that all of them share.
class ModelBuilder {
public:
    /// Reports models that have no proper path or share one.
    explicit ModelBuilder(Build& build);

    const std::map<std::string, const Statement*>& Models() const { return models; }
    ModelNode BuildModel(const Statement& model);
    /// Makes a plain root node that holds the statements.
    ModelNode BuildBlock(std::span<const Statement> block);
    /// All that a tree shows, as one mesh in its root's parent's space.
    Mesh Flatten(const ModelNode& root, bool withInactive = false) const;

    ShapeStore& Shapes() { return shapes; }

private:
    void Configure(ModelNode& node, const Statement& statement);
    /// True if the block held nothing but shapes.
    bool AddBlock(std::span<const Statement> block, ModelNode& node, const Surroundings& around, Parts& parts);
    bool AddGroup(const Statement& group, ModelNode& node, const Surroundings& around, Parts& parts);
    void AddShape(const Statement& shape, Parts& parts);
    void AddNode(const Statement& statement, ModelNode& parent, const Surroundings& around);

    std::map<std::string, const Statement*> models;
    ShapeStore shapes;
    std::unordered_map<const void*, uint32_t> shapeOfBlock;  // For blocks that hold only shapes.
    std::vector<const Statement*> modelsInUse;
};

}  // namespace kerbside::content
