/*
 * Builds live objects from a prefab and converts prefabs to bytes and back. The bytes carry no
 * names for a node's members and no lengths to skip by, so each writer and its reader must go
 * through the same parts in the same order. A bad read sets the reader's failure flag and yields
 * zeros and empty values from then on, so Deserialize runs to the end and checks the flag once.
 */
#include "engine/resources/Prefab.h"

#include "engine/resources/Binary.h"

namespace kerbside {
namespace {

// The number is what is stored, so a new kind belongs at the end; 0 must stay Nothing, which is
// what a failed read returns.
enum class Stored : uint8_t { Nothing, Float, Double, Text, List, Record };

constexpr int kDeepestField = 32;

void WriteRecord(BinaryWriter& out, const FieldRecord& record);
FieldRecord ReadRecord(BinaryReader& in, int depth);

void WriteValue(BinaryWriter& out, const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value.content)) {
        // 0.5 survives the trip through float and takes four bytes; 0.1 does not and is kept as a
        // double.
        const auto single = static_cast<float>(*number);
        out.Write(single == *number ? Stored::Float : Stored::Double);
        single == *number ? out.Write(single) : out.Write(*number);
    } else if (const auto* text = std::get_if<std::string>(&value.content)) {
        out.Write(Stored::Text);
        out.WriteText(*text);
    } else if (const auto* list = std::get_if<FieldList>(&value.content)) {
        out.Write(Stored::List);
        out.WriteCount(list->size());
        for (const FieldValue& item : *list) WriteValue(out, item);
    } else if (const auto* record = std::get_if<FieldRecord>(&value.content)) {
        out.Write(Stored::Record);
        WriteRecord(out, *record);
    } else {
        out.Write(Stored::Nothing);
    }
}

FieldValue ReadValue(BinaryReader& in, int depth) {
    // Failing empties the reader, so the kind read next is Nothing and the recursion ends here.
    if (depth > kDeepestField) in.Fail();
    switch (in.Read<Stored>()) {
    case Stored::Nothing: return {};
    case Stored::Float: return {double{in.Read<float>()}};
    case Stored::Double: return {in.Read<double>()};
    case Stored::Text: return {in.ReadText()};
    case Stored::Record: return {ReadRecord(in, depth + 1)};
    case Stored::List: {
        // Each item takes at least its kind byte, so a count beyond the remaining bytes is refused
        // before the list is allocated.
        FieldList list(in.ReadCount());
        for (FieldValue& item : list) item = ReadValue(in, depth + 1);
        return {std::move(list)};
    }
    }
    in.Fail();
    return {};
}

void WriteRecord(BinaryWriter& out, const FieldRecord& record) {
    out.WriteCount(record.size());
    for (const NamedField& field : record) {
        out.WriteText(field.name);
        WriteValue(out, field.value);
    }
}

FieldRecord ReadRecord(BinaryReader& in, int depth) {
    FieldRecord record(in.ReadCount());
    // Braces evaluate from left to right, which puts the name before the value as WriteRecord did;
    // arguments of a call would have no such order.
    for (NamedField& field : record) field = {in.ReadText(), ReadValue(in, depth)};
    return record;
}

}  // namespace

GameObject& Prefab::Build(GameObject* parent, const ProblemSink& report) const {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    for (const Node& node : nodes) {
        const bool isRoot = objects.empty();
        GameObject& object = GameObject::Create(node.name, isRoot ? parent : objects[node.parent]);
        objects.push_back(&object);
        object.SetActive(node.active && !isRoot);
        object.SetTag(node.tag);
        if (!node.layer.empty()) object.SetLayer(LayerNumber(node.layer));
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        for (const ComponentData& data : node.components) {
            std::unique_ptr<Component> component = MakeComponent(data.type);
            // A null holds the place of an unknown type, so that the second pass stays in step
            // with the nodes.
            components.push_back(component ? &object.Attach(std::move(component)) : nullptr);
        }
    }

    // Fields are read only now that the whole tree of objects and components exists.
    auto next = components.begin();
    for (size_t n = 0; n < nodes.size(); ++n) {
        for (size_t c = 0; c < nodes[n].components.size(); ++c) {
            Component* component = *next++;
            if (!component) {
                report(n, c, "there is no such component");
                continue;
            }
            for (const std::string& problem : ReadFields(*component, nodes[n].components[c].fields))
                report(n, c, problem);
        }
    }
    objects[0]->FinishLoading();
    return *objects[0];
}

std::string Prefab::Serialize() const {
    BinaryWriter out;
    out.WriteCount(nodes.size());
    for (const Node& node : nodes) {
        out.Write(node.parent);
        for (const std::string* text : {&node.name, &node.tag, &node.layer}) out.WriteText(*text);
        out.Write<uint8_t>(node.active);
        out.Write(node.position);
        out.Write(node.rotation);
        out.Write(node.scale);
        out.WriteCount(node.components.size());
        for (const ComponentData& component : node.components) {
            out.WriteText(component.type);
            WriteRecord(out, component.fields);
        }
    }
    return out.Bytes();
}

std::optional<Prefab> Prefab::Deserialize(std::string_view bytes) {
    BinaryReader in(bytes);
    Prefab prefab{std::vector<Node>(in.ReadCount())};
    int index = 0;
    for (Node& node : prefab.nodes) {
        node = {in.Read<int>(),          in.ReadText(),   in.ReadText(),   in.ReadText(),
                in.Read<uint8_t>() != 0, in.Read<Vec3>(), in.Read<Quat>(), in.Read<Vec3>()};
        // Build looks up the parent among the objects made so far, so node 3 may name only 0 to 2.
        // The root's number is not used.
        if (index > 0 && (node.parent < 0 || node.parent >= index)) in.Fail();
        ++index;
        node.components.resize(in.ReadCount());
        for (ComponentData& component : node.components) component = {in.ReadText(), ReadRecord(in, 0)};
    }
    // Leftover bytes count as damage too; an empty list is refused because Build returns the first
    // object.
    if (!in.Ok() || !in.AtEnd() || prefab.nodes.empty()) return std::nullopt;
    return prefab;
}

}  // namespace kerbside
