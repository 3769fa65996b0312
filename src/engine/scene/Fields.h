#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace kerbside {

struct FieldValue;
struct NamedField;
using FieldList = std::vector<FieldValue>;
using FieldRecord = std::vector<NamedField>;

/// An authored value, as content gives it to a component. A bool is the number 0 or 1; a vector or colour is a list
/// of numbers; an enumerator is its name; a reference to an object is a path (see Fields) or, in a copy, a handle.
struct FieldValue {
    std::variant<std::monostate, double, std::string, FieldList, FieldRecord, Handle<GameObject>> content;
};

struct NamedField {
    std::string name;
    FieldValue value;
};

/// Carries a component's authored fields in either direction, so that one Describe serves loading and copying.
///
///     void FixBuild::Describe(Fields& fields) {
///         fields("timeForFix", timeForFix);
///         fields("listBuilding", listBuilding);
///     }
///     KERBSIDE_COMPONENT(FixBuild);
///
/// A field is a bool, int, float, double, string, Vec2/3/4, Color, enum, Handle to an object or a component, a struct
/// with its own Describe, or a std::vector of these. An enum lists its names, from 0 up, in a function beside it:
///
///     constexpr auto EnumNames(Align) { return std::array{"left", "centre", "right"}; }
///
/// A reference is written as a path from the component's object ("Frames/a", "../door", "."), or as the bare name of
/// any descendant.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& member) {
        if (!source) return written.push_back({std::string(name), Write(member)});
        if (const FieldValue* value = Take(name); value && !Read(*value, member)) ReportBadValue(name, *value);
    }

    /// True while the members are being set, false while they are being read out for a copy.
    bool IsReading() const { return source != nullptr; }
    /// While reading: whether the content gives this field.
    bool Has(std::string_view name) const;
    /// While reading: refuses the content.
    void Fail(std::string problem);

private:
    friend std::vector<std::string> ReadFields(Component&, const FieldRecord&);
    friend FieldRecord WriteFields(Component&);

    Fields() = default;
    Fields(const FieldRecord& from, GameObject& on, std::vector<std::string>& problemList)
        : source(&from), object(&on), problems(&problemList), taken(from.size()) {}

    const FieldValue* Take(std::string_view name);
    void ReportBadValue(std::string_view name, const FieldValue& value);
    void ReportUnknown();

    static bool Read(const FieldValue& value, bool& out);
    static bool Read(const FieldValue& value, int& out);
    static bool Read(const FieldValue& value, float& out);
    static bool Read(const FieldValue& value, double& out);
    static bool Read(const FieldValue& value, std::string& out);
    static bool Read(const FieldValue& value, Color& out);
    static bool ReadNumbers(const FieldValue& value, float* out, size_t count);
    template <int N>
    static bool Read(const FieldValue& value, glm::vec<N, float>& out) {
        return ReadNumbers(value, &out.x, N);
    }
    bool Read(const FieldValue& value, Handle<GameObject>& out);
    template <class T>
    bool Read(const FieldValue& value, Handle<T>& out) {
        Handle<GameObject> target;
        if (!Read(value, target)) return false;
        out = target ? target->GetComponent<T>() : nullptr;
        return out || !target;
    }
    template <class T>
    bool Read(const FieldValue& value, std::vector<T>& out) {
        const auto* list = std::get_if<FieldList>(&value.content);
        if (!list) return false;
        out.assign(list->size(), T{});
        for (size_t i = 0; i < out.size(); ++i) {
            if (!Read((*list)[i], out[i])) return false;
        }
        return true;
    }
    template <class T>
    bool Read(const FieldValue& value, T& out) {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (requires { EnumNames(out); }) {
                if (const auto* text = std::get_if<std::string>(&value.content)) {
                    const auto names = EnumNames(out);
                    const auto found = std::find(std::begin(names), std::end(names), *text);
                    if (found != std::end(names)) out = static_cast<T>(found - std::begin(names));
                    return found != std::end(names);
                }
            }
            int number = 0;
            if (!Read(value, number)) return false;
            out = static_cast<T>(number);
        } else {
            const auto* record = std::get_if<FieldRecord>(&value.content);
            if (!record) return false;
            Fields inner(*record, *object, *problems);
            out.Describe(inner);
            inner.ReportUnknown();
        }
        return true;
    }

    static FieldValue WriteNumbers(const float* numbers, size_t count);
    static FieldValue Write(std::string& text) { return {text}; }
    static FieldValue Write(Color& color);
    template <int N>
    static FieldValue Write(glm::vec<N, float>& vector) {
        return WriteNumbers(&vector.x, N);
    }
    static FieldValue Write(Handle<GameObject>& target) { return {target}; }
    template <class T>
    static FieldValue Write(Handle<T>& target) {
        return {Handle<GameObject>(target ? &target->Owner() : nullptr)};
    }
    template <class T>
    static FieldValue Write(std::vector<T>& items) {
        FieldList list;
        for (T& item : items) list.push_back(Write(item));
        return {std::move(list)};
    }
    template <class T>
    static FieldValue Write(T& member) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return {static_cast<double>(member)};
        } else {
            Fields inner;
            member.Describe(inner);
            return {std::move(inner.written)};
        }
    }

    const FieldRecord* source = nullptr;
    GameObject* object = nullptr;
    std::vector<std::string>* problems = nullptr;
    std::vector<bool> taken;
    FieldRecord written;
};

/// Sets the fields of an attached component, once the objects that they refer to exist. Returns what was wrong:
/// unknown fields, values of the wrong form, references that lead nowhere.
std::vector<std::string> ReadFields(Component& component, const FieldRecord& record);
FieldRecord WriteFields(Component& component);

/// A new component of a registered type; null for any other.
std::unique_ptr<Component> MakeComponent(std::string_view typeName);
std::unique_ptr<Component> MakeComponentLike(const Component& original);
bool IsComponentType(std::string_view typeName);

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view typeName, const std::type_info& type, ComponentFactory make);

/// Lets content and copies make the component. Write it once, in the component's .cpp file, inside its namespace.
#define KERBSIDE_COMPONENT(Type)                                                            \
    [[maybe_unused]] static const bool k##Type##IsRegistered = kerbside::RegisterComponent( \
        #Type, typeid(Type), []() -> std::unique_ptr<kerbside::Component> { return std::make_unique<Type>(); })

}  // namespace kerbside
