/*
 * Turns the loosely typed values of a message into the type that a caller asks for. The accessors
 * end in one template that returns the held value, or reports the mismatch and returns a default;
 * numbers and vectors are first converted between their own kinds.
 */
#include "engine/core/Payload.h"

#include "engine/core/Log.h"

namespace kerbside {

template <class T>
T Value::Read(std::string_view kind, bool optional) const {
    if (const T* value = std::get_if<T>(&content)) return *value;
    if (!(optional && IsNone())) ReportNot(kind);
    return T{};
}

void Value::ReportNot(std::string_view kind) const {
    log::Error("payload element is {}, expected {}", IsNone() ? "missing" : "of another type", kind);
}

bool Value::AsBool() const {
    return Read<bool>("a bool");
}

int Value::AsInt() const {
    // Going through double loses nothing, since a double holds each int exactly.
    return ToInt(AsDouble());
}

float Value::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Value::AsDouble() const {
    if (const int* whole = std::get_if<int>(&content)) return *whole;
    if (const float* single = std::get_if<float>(&content)) return *single;
    return Read<double>("a number");
}

std::string Value::AsText() const {
    return Read<std::string>("a text");
}

Vec2 Value::AsVec2() const {
    return AsVec3();
}

Vec3 Value::AsVec3() const {
    if (const Vec2* flat = std::get_if<Vec2>(&content)) return {*flat, 0};
    return Read<Vec3>("a vector");
}

Action Value::AsAction() const {
    return Read<Action>("an action", true);
}

Callback<bool> Value::AsBoolCallback() const {
    return Read<Callback<bool>>("a callback", true);
}

Object* Value::AnyObject() const {
    return Read<Handle<Object>>("an object", true).Get();
}

const Value& Payload::operator[](size_t index) const {
    // Static, so that the reference returned for an index past the end stays valid after the call.
    static const Value none;
    return index < values.size() ? values[index] : none;
}

}  // namespace kerbside
