/*
 * Turns models into prefab files and one shared shape library, then tries each prefab out. Store
 * walks a ModelNode tree and gives each node its renderer through AddRenderer and a pose free of
 * groups through DissolveGroups, before it copies the node into a flat list. ToFields and ToField
 * call each other to convert component values. The source lines kept beside the nodes let Check
 * report a problem at the component that caused it.
 */
#include <utility>

#include "contentc/models/ModelBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"

namespace kerbside::content {
namespace {

FieldValue ToField(const Value& value, Where where);

FieldRecord ToFields(const Record& record, Where where) {
    FieldRecord fields;
    for (const Named& entry : record) {
        // In a record, none drops the entry; in a list ToField keeps it as an empty value, so the
        // other items hold their places.
        if (!entry.value.IsNone()) fields.push_back({entry.name, ToField(entry.value, where)});
    }
    return fields;
}

FieldValue ToField(const Value& value, Where where) {
    if (const double* number = value.IfNumber()) return {*number};
    if (const std::string* text = value.IfText()) return {*text};
    if (const Record* record = value.IfRecord()) return {ToFields(*record, where)};
    if (const Color* color = value.IfColor()) return ToField(List{color->r, color->g, color->b, color->a}, where);
    if (value.IfDefinition()) Fail(where, "the def {} cannot be a field's value", value.ToText());
    if (value.IsNone()) return {};
    FieldList items;
    // All other kinds have returned or thrown above, so IfList cannot be null here.
    for (const Value& item : *value.IfList()) items.push_back(ToField(item, where));
    return {std::move(items)};
}

/// A model as it is stored, and the lines that its components come from.
struct CompiledModel {
    std::string path;
    Where where;
    Prefab prefab;
    std::vector<std::vector<Where>> lines;  // By node and component.
};

/// The node's component of a type; one is added if it has none.
Record& FieldsOf(ModelNode& node, std::string_view type) {
    const auto found = std::ranges::find(node.components, type, &ModelNode::Component::type);
    if (found != node.components.end()) return found->fields;
    // A new component goes in front and shifts the rest, so references from earlier calls do not
    // survive.
    return node.components.insert(node.components.begin(), {std::string(type), node.where})->fields;
}

void AddRenderer(ModelNode& node, ShapeStore& shapes) {
    if (node.parts.empty()) return;
    for (Part& part : node.parts) part.paint = part.paint.Within(node.paint);
    if (!node.isStatic)
        return Set(FieldsOf(node, "MeshRenderer"), "mesh", ShapeLibrary::NameOf(shapes.Combine(node.parts)));

    List meshes, placements;
    std::unordered_map<uint32_t, double> numbers;
    // Each mesh is named once and then referred to by number. Chunks of shapes 7, 9 and 7 give two
    // meshes, and placements that begin with 0, 1 and 0. A placement is 13 numbers: the mesh, then
    // x, y and z of each of the matrix's four columns.
    for (const Part& chunk : shapes.Chunks(node.parts)) {
        const auto [entry, isNew] = numbers.try_emplace(chunk.shape, meshes.size());
        if (isNew) meshes.emplace_back(ShapeLibrary::NameOf(chunk.shape));
        placements.emplace_back(entry->second);
        for (int i = 0; i < 12; ++i) placements.emplace_back(chunk.matrix[i / 3][i % 3]);
    }
    Record& fields = FieldsOf(node, "StaticScenery");
    Set(fields, "meshes", std::move(meshes));
    Set(fields, "placements", std::move(placements));
}

/// Folds the placement of the groups round a node into its own pose.
void DissolveGroups(ModelNode& node) {
    // Run this once per node: groups is not cleared, so a second call would apply it again.
    const Mat4 matrix = node.Matrix();
    node.position = matrix[3];
    if (glm::mat3(node.groups) == glm::mat3(1)) return;
    // The scale is kept out of the matrix from which the rotation is read: it may be 0 or negative.
    const Vec3 scale = std::exchange(node.scale, Vec3{1});
    const glm::mat3 axes(node.Matrix());
    node.rotation = LookRotation(axes[2], axes[1]);
    // The lengths carry the scale of the groups but no sign, which the node's own scale supplies:
    // groups of scale 2 round a node of scale (1, -1, 0) give (2, -2, 0).
    node.scale = scale * Vec3{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Store(ModelNode& node, int parent, CompiledModel& model, ShapeStore& shapes) {
    // Must come before the components are copied below, as it may add one.
    AddRenderer(node, shapes);
    DissolveGroups(node);
    // Parents are stored before their children, which name them by this index. The recursion makes
    // nodes grow and perhaps move, so a node is reached by index and not by a kept reference.
    const int index = static_cast<int>(model.prefab.nodes.size());
    model.prefab.nodes.push_back(
        {parent, node.name, node.tag, node.layer, node.active, node.position, node.rotation, node.scale});
    model.lines.emplace_back();
    for (ModelNode::Component& component : node.components) {
        const Value* clips = component.type == "Animator" ? Find(component.fields, "clips") : nullptr;
        if (clips && clips->IfText()) Set(component.fields, "clips", List{*clips});
        model.prefab.nodes[index].components.push_back({component.type, ToFields(component.fields, component.where)});
        model.lines[index].push_back(component.where);
    }
    for (ModelNode& child : node.children) {
        // Settled before the child is stored, so that layer and paint pass down through all
        // levels.
        if (child.layer.empty()) child.layer = node.layer;
        child.paint = child.paint.Within(node.paint);
        Store(child, index, model, shapes);
    }
}

/// Builds the model against the real components and reports what they refuse or log as an error.
void Check(const CompiledModel& model, Build& build) {
    const log::Sink previous = log::SetSink([&](log::Level level, std::string_view text) {
        if (level == log::Level::Error) build.Report(model.where, text);
    });
    GameObject& root = model.prefab.Build(nullptr, [&](size_t node, size_t component, const std::string& problem) {
        const Prefab::Node& owner = model.prefab.nodes[node];
        build.Report(Error(Error(model.lines[node][component], owner.components[component].type + ": " + problem),
                           model.where, fmt::format(R"(on "{}" of "{}")", owner.name, model.path)));
    });
    for (const Animator* animator : root.GetComponentsInChildren<Animator>(Search::IncludeInactive)) {
        for (const std::string& joint : animator->MissingJoints()) {
            build.Report(model.where,
                         fmt::format(R"(the clips of "{}" need a joint "{}")", animator->Owner().Path(), joint));
        }
    }
    // Torn down while the sink is still in place, so errors logged on the way are reported too.
    // The sink refers to build and model, so the previous one must be back before this returns.
    root.Destroy();
    FreeRetired();
    log::SetSink(previous);
}

void CompileModels(Build& build) {
    ModelBuilder builder(build);
    std::vector<CompiledModel> compiled;
    for (const auto& entry : builder.Models()) {
        build.Try([&] {
            CompiledModel model{entry.first, entry.second->where};
            ModelNode root = builder.BuildModel(*entry.second);
            Store(root, -1, model, builder.Shapes());
            build.Write(model.path + std::string(Prefab::kSuffix), model.prefab.Serialize());
            compiled.push_back(std::move(model));
        });
    }
    // Comes after the loop because all models draw on the same ShapeStore. A model that threw
    // never reached compiled, so it is not checked.
    build.Write(ShapeLibrary::kResource, builder.Shapes().Library().Serialize());
    for (const CompiledModel& model : compiled) Check(model, build);
}

KERBSIDE_CONTENT_STEP(CompileModels, Stage::Models, "model");

}  // namespace
}  // namespace kerbside::content
