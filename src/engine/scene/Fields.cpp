/*
 * Moves authored values into component members and back, and makes components by registered name
 * or type. ReadFields and WriteFields each wrap a Fields object around one call of Describe, which
 * either pulls values from a record or fills one. Reading ticks off the record entries that were
 * asked for, so what is left over can be reported as unknown. Problems go into a list and reading
 * continues, so one pass can report several.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

namespace kerbside {
namespace {

struct Registry {
    // The keys are views, so a registered name must outlive the table; KERBSIDE_COMPONENT passes a
    // string literal.
    std::unordered_map<std::string_view, ComponentFactory> byName;
    std::unordered_map<std::type_index, ComponentFactory> byType;
};

// Built on first use, so it is ready for registrations that run during static initialisation,
// whatever order the source files come in.
Registry& Registered() {
    static Registry registry;
    return registry;
}

template <class Map>
std::unique_ptr<Component> MakeFrom(const Map& factories, const typename Map::key_type& key) {
    const auto found = factories.find(key);
    return found == factories.end() ? nullptr : found->second();
}

}  // namespace

bool Fields::Has(std::string_view name) const {
    return source && std::any_of(source->begin(), source->end(), [&](const auto& field) { return field.name == name; });
}

void Fields::Fail(std::string problem) {
    if (problems) problems->push_back(std::move(problem));
}

// Ticks off every entry of that name and returns the last: given `a=1 a=2`, the member becomes 2
// and neither entry counts as unknown. Null leaves the member at its default.
const FieldValue* Fields::Take(std::string_view name) {
    const FieldValue* last = nullptr;
    for (size_t i = 0; i < source->size(); ++i) {
        if ((*source)[i].name != name) continue;
        taken[i] = true;
        last = &(*source)[i].value;
    }
    return last;
}

void Fields::ReportBadValue(std::string_view name, const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value.content);
    Fail(text ? fmt::format(R"(field "{}" cannot be "{}")", name, *text)
              : fmt::format(R"(field "{}" has a value of the wrong form, or names a missing object)", name));
}

void Fields::ReportUnknown() {
    for (size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) Fail(fmt::format(R"(there is no field "{}")", (*source)[i].name));
    }
}

bool Fields::Read(const FieldValue& value, double& out) {
    const auto* number = std::get_if<double>(&value.content);
    if (number) out = *number;
    return number != nullptr;
}

bool Fields::Read(const FieldValue& value, bool& out) {
    double number = 0;
    if (!Read(value, number)) return false;
    out = number != 0;
    return true;
}

// Accepts a number only if the conversion to int leaves it unchanged, so 2.5 is refused and `out`
// keeps its value.
bool Fields::Read(const FieldValue& value, int& out) {
    double number = 0;
    if (!Read(value, number) || number != ToInt(number)) return false;
    out = ToInt(number);
    return true;
}

bool Fields::Read(const FieldValue& value, float& out) {
    double number = 0;
    if (!Read(value, number)) return false;
    out = static_cast<float>(number);
    return true;
}

bool Fields::Read(const FieldValue& value, std::string& out) {
    const auto* text = std::get_if<std::string>(&value.content);
    if (text) out = *text;
    return text != nullptr;
}

// Alpha starts at 1 and three channels are tried first, so a lone 0.5 gives (0.5, 0.5, 0.5, 1). A
// list of four fails that first attempt on its size, before anything is written.
bool Fields::Read(const FieldValue& value, Color& out) {
    Vec4 channels{1};
    if (!ReadNumbers(value, &channels.x, 3) && !ReadNumbers(value, &channels.x, 4)) return false;
    out = {channels.r, channels.g, channels.b, channels.a};
    return true;
}

bool Fields::ReadNumbers(const FieldValue& value, float* out, size_t count) {
    const auto* list = std::get_if<FieldList>(&value.content);
    if (list && list->size() != count) return false;
    // One number stands for all: `scale=2`.
    for (size_t i = 0; i < count; ++i) {
        if (!Read(list ? (*list)[i] : value, out[i])) return false;
    }
    return true;
}

// A path is tried before a bare name, so a direct child wins over a deeper one of the same name.
// An empty value clears the reference and counts as success.
bool Fields::Read(const FieldValue& value, Handle<GameObject>& out) {
    out = nullptr;
    if (const auto* path = std::get_if<std::string>(&value.content)) {
        out = object->Find(*path);
        if (!out) out = object->FindDescendant(*path);
        return static_cast<bool>(out);
    }
    const auto* target = std::get_if<Handle<GameObject>>(&value.content);
    if (target) out = *target;
    return target || std::holds_alternative<std::monostate>(value.content);
}

FieldValue Fields::WriteNumbers(const float* numbers, size_t count) {
    FieldList list(count);
    for (size_t i = 0; i < count; ++i) list[i].content = double{numbers[i]};
    return {std::move(list)};
}

FieldValue Fields::Write(Color& color) {
    Vec4 channels{color.r, color.g, color.b, color.a};
    return Write(channels);
}

std::vector<std::string> ReadFields(Component& component, const FieldRecord& record) {
    std::vector<std::string> problems;
    Fields fields(record, component.Owner(), problems);
    component.Describe(fields);
    bool enabled = component.IsEnabled();
    // Each component takes this field without naming it in Describe. It is read before
    // ReportUnknown, which would otherwise reject it, and applied after Describe, so an OnEnabled
    // raised here sees the new values.
    fields("enabled", enabled);
    component.SetEnabled(enabled);
    fields.ReportUnknown();
    return problems;
}

// Leaves out "enabled"; Clone copies that flag itself.
FieldRecord WriteFields(Component& component) {
    Fields fields;
    component.Describe(fields);
    return std::move(fields.written);
}

std::unique_ptr<Component> MakeComponent(std::string_view typeName) {
    return MakeFrom(Registered().byName, typeName);
}

// typeid gives the dynamic type of the original, so the lookup finds the derived class. An
// unregistered type gives null, and Clone then skips the component.
std::unique_ptr<Component> MakeComponentLike(const Component& original) {
    return MakeFrom(Registered().byType, typeid(original));
}

bool IsComponentType(std::string_view typeName) {
    return Registered().byName.contains(typeName);
}

bool RegisterComponent(std::string_view typeName, const std::type_info& type, ComponentFactory make) {
    Registered().byType[type] = make;
    return Registered().byName.emplace(typeName, make).second;
}

}  // namespace kerbside
