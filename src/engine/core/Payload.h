#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace kerbside {

/// One loosely typed value of a message. Reading it as the wrong type logs an error and gives a neutral value.
class Value {
public:
    /// Anything else, by copy: a table row's address, a small record. Make it with Value::Of.
    struct Other {
        std::any content;
    };
    using Variant = std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Handle<Object>,
                                 Action, Callback<bool>, Other>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto value) : content(value) {}  // A template, so that no pointer turns into a bool.
    Value(int value) : content(value) {}
    Value(float value) : content(value) {}
    Value(double value) : content(value) {}
    Value(const char* value) : content(std::string(value)) {}
    Value(std::string_view value) : content(std::string(value)) {}
    Value(std::string value) : content(std::move(value)) {}
    Value(Vec2 value) : content(value) {}
    Value(Vec3 value) : content(value) {}
    Value(Object* value) : content(Handle<Object>(value)) {}
    template <class T>
    Value(const Handle<T>& value) : Value(static_cast<Object*>(value.Get())) {}
    Value(Action value) : content(std::move(value)) {}
    Value(Callback<bool> value) : content(std::move(value)) {}
    template <class Enum>
    Value(Enum value) requires std::is_enum_v<Enum> : content(static_cast<int>(value)) {}

    template <class T>
    static Value Of(T other) {
        Value value;
        value.content = Other{std::move(other)};
        return value;
    }

    bool IsNone() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(content);
    }
    const Variant& Content() const { return content; }

    bool AsBool() const;
    /// The three kinds of number convert into each other.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;
    /// The two kinds of vector convert into each other.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// These may be left out: none reads as empty, without an error. So does an object that has died.
    Action AsAction() const;
    Callback<bool> AsBoolCallback() const;
    template <class T>
    T* AsObject() const {
        Object* object = AnyObject();
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed) ReportNot("that kind of object");
        return typed;
    }
    /// What Value::Of was given.
    template <class T>
    T As() const {
        const Other* other = std::get_if<Other>(&content);
        if (const T* value = other ? std::any_cast<T>(&other->content) : nullptr) return *value;
        ReportNot("that kind of record");
        return T{};
    }

private:
    template <class T>
    T Read(std::string_view kind, bool optional = false) const;
    Object* AnyObject() const;
    void ReportNot(std::string_view kind) const;

    Variant content;
};

/// The values that go with an event or a window message: `{kCoins, position, Action{this, &Quest::OnPaid}}`.
class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<Value> list) : values(list) {}

    void Add(Value value) { values.push_back(std::move(value)); }
    size_t Size() const { return values.size(); }
    /// An element that is missing reads as none.
    const Value& operator[](size_t index) const;

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::vector<Value> values;
};

}  // namespace kerbside
