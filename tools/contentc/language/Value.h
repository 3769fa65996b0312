#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contentc/Error.h"
#include "engine/core/Math.h"

namespace kerbside::content {

class Value;
struct Named;
struct Line;
using List = std::vector<Value>;
using Record = std::vector<Named>;

/// A value of the content language: none, a number (a bool is 0 or 1), text, a colour, a list (a vector is a list of
/// numbers), a record, or a def or fn. Values never change and are cheap to copy.
class Value {
public:
    Value() = default;
    Value(double number) : content(number) {}
    Value(Color color) : content(color) {}
    Value(std::string text);
    Value(List list);
    Value(Record record);
    explicit Value(Vec3 vector);
    explicit Value(const Line& definition) : content(&definition) {}

    bool IsNone() const { return content.index() == 0; }
    /// Each is null when the value is something else.
    const double* IfNumber() const { return std::get_if<double>(&content); }
    const Color* IfColor() const { return std::get_if<Color>(&content); }
    const std::string* IfText() const { return Shared<std::string>(); }
    const List* IfList() const { return Shared<List>(); }
    const Record* IfRecord() const { return Shared<Record>(); }
    const Line* IfDefinition() const;

    /// The value as a bool, int, float, double, std::string, Vec2/3/4 (one number stands for all), Color, List or
    /// Record. Otherwise it throws an Error that calls the value `name`.
    template <class T>
    T As(Where where, std::string_view name) const;

    /// False for none, 0, and empty text and lists.
    bool IsTrue() const;
    /// As it appears inside a text.
    std::string ToText() const;
    /// The same on every machine.
    uint64_t Hash() const;
    bool operator==(const Value& other) const;

private:
    template <class T>
    const T* Shared() const {
        const auto* shared = std::get_if<std::shared_ptr<const T>>(&content);
        return shared ? shared->get() : nullptr;
    }
    [[noreturn]] void Refuse(Where where, std::string_view name, std::string_view wanted) const;

    std::variant<std::monostate, double, Color, std::shared_ptr<const std::string>, std::shared_ptr<const List>,
                 std::shared_ptr<const Record>, const Line*>
        content;
};

struct Named {
    std::string name;
    Value value;

    bool operator==(const Named&) const = default;
};

/// Null if the record lacks the name.
const Value* Find(const Record& record, std::string_view name);
/// Adds the entry, or replaces the one of that name.
void Set(Record& record, std::string_view name, Value value);

/// Hashes that are the same on every machine; for cache keys and random seeds.
uint64_t HashBytes(std::string_view bytes);
uint64_t CombineHashes(uint64_t a, uint64_t b);
uint64_t HashOf(const List& list);
uint64_t HashOf(const Record& record);

}  // namespace kerbside::content
