/*
 * Builds, converts, prints, compares and hashes the values of the content language. Text, lists
 * and records sit behind shared pointers to const data, so copies of a Value share them. As goes
 * through the If getters and ends in Refuse when the form is wrong. Hash and HashOf call each
 * other down through nested lists and records, and mix what they find with CombineHashes.
 */
#include "contentc/language/Value.h"

#include <fmt/format.h>

#include <bit>

#include "contentc/language/Syntax.h"

namespace kerbside::content {

Value::Value(std::string text) : content(std::make_shared<const std::string>(std::move(text))) {}
Value::Value(List list) : content(std::make_shared<const List>(std::move(list))) {}
Value::Value(Record record) : content(std::make_shared<const Record>(std::move(record))) {}
Value::Value(Vec3 vector) : Value(List{vector.x, vector.y, vector.z}) {}

const Line* Value::IfDefinition() const {
    const auto* definition = std::get_if<const Line*>(&content);
    return definition ? *definition : nullptr;
}

void Value::Refuse(Where where, std::string_view name, std::string_view wanted) const {
    Fail(where, "{0} needs {1}, not {3}{2:.80}{3}", name, wanted, ToText(), IfText() ? "\"" : "");
}

template <class T>
T Value::As(Where where, std::string_view name) const {
    // Tests the pointer before it is read and passes on a reference, so text, lists and records
    // are copied just once, into the result.
    const auto need = [&](const auto* found, std::string_view wanted) -> decltype(auto) {
        if (!found) Refuse(where, name, wanted);
        return *found;
    };
    if constexpr (std::is_same_v<T, std::string>) {
        return need(IfText(), "text");
    } else if constexpr (std::is_same_v<T, Color>) {
        return need(IfColor(), "a colour");
    } else if constexpr (std::is_same_v<T, List>) {
        return need(IfList(), "a list");
    } else if constexpr (std::is_same_v<T, Record>) {
        return need(IfRecord(), "a record");
    } else if constexpr (std::is_same_v<T, bool>) {
        return need(IfNumber(), "true or false") != 0;
    } else if constexpr (std::is_same_v<T, int>) {
        const double number = need(IfNumber(), "a whole number");
        // 2.5 is refused because it differs from its own ToInt; 3.0 passes as 3.
        if (number != ToInt(number)) Refuse(where, name, "a whole number");
        return ToInt(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(need(IfNumber(), "a number"));
    } else {
        // One number fills the vector, so 2 read as Vec3 is (2, 2, 2). A list must have exactly as
        // many items as the vector, and As throws for an item that is not a number.
        if (const double* number = IfNumber()) return T(static_cast<float>(*number));
        const List* list = IfList();
        if (!list || std::ssize(*list) != T::length()) Refuse(where, name, fmt::format("{} numbers", T::length()));
        T vector{0};
        for (int i = 0; i < T::length(); ++i) vector[i] = (*list)[i].template As<float>(where, name);
        return vector;
    }
}

// The body of As is visible in this file alone, so other files can link only to the types
// instantiated here; a new type needs its own line.
template bool Value::As(Where, std::string_view) const;
template int Value::As(Where, std::string_view) const;
template float Value::As(Where, std::string_view) const;
template double Value::As(Where, std::string_view) const;
template std::string Value::As(Where, std::string_view) const;
template Vec2 Value::As(Where, std::string_view) const;
template Vec3 Value::As(Where, std::string_view) const;
template Vec4 Value::As(Where, std::string_view) const;
template Color Value::As(Where, std::string_view) const;
template List Value::As(Where, std::string_view) const;
template Record Value::As(Where, std::string_view) const;

bool Value::IsTrue() const {
    if (const double* number = IfNumber()) return *number != 0;
    if (const std::string* text = IfText()) return !text->empty();
    if (const List* list = IfList()) return !list->empty();
    // Colours, records and definitions are all true, even an empty record.
    return !IsNone();
}

std::string Value::ToText() const {
    if (const std::string* text = IfText()) return *text;
    if (const double* number = IfNumber()) return fmt::format("{:.10g}", *number + 0.0);
    if (const Line* definition = IfDefinition()) return definition->word.text;
    if (const Color* color = IfColor()) {
        const auto digits = [](float channel) { return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255)); };
        // Alpha is written only below 1: opaque red gives #ff0000, and red with alpha 0 gives
        // #ff000000.
        return "#" + digits(color->r) + digits(color->g) + digits(color->b) + (color->a < 1 ? digits(color->a) : "");
    }
    std::vector<std::string> items;
    if (const List* list = IfList()) {
        for (const Value& item : *list) items.push_back(item.ToText());
        return fmt::format("({})", fmt::join(items, ", "));
    }
    if (const Record* record = IfRecord()) {
        for (const Named& entry : *record) items.push_back(entry.name + "=" + entry.value.ToText());
        return fmt::format("{{{}}}", fmt::join(items, ", "));
    }
    return "none";
}

uint64_t Value::Hash() const {
    // The index keeps apart kinds whose content hashes alike: an empty list and an empty record
    // both give 0 from HashOf, but their indices are 4 and 5. Reordering the variant therefore
    // changes hashes.
    const uint64_t kind = content.index();
    // 0 and -0 compare equal but differ in their bits; adding 0.0 turns -0 into 0, so both hash
    // alike.
    if (const double* number = IfNumber()) return CombineHashes(kind, std::bit_cast<uint64_t>(*number + 0.0));
    if (const std::string* text = IfText()) return HashBytes(*text);
    if (const Color* color = IfColor()) return HashBytes({reinterpret_cast<const char*>(color), sizeof *color});
    if (const List* list = IfList()) return CombineHashes(kind, HashOf(*list));
    if (const Record* record = IfRecord()) return CombineHashes(kind, HashOf(*record));
    if (const Line* definition = IfDefinition()) return CombineHashes(kind, definition->word.id);
    return kind;
}

bool Value::operator==(const Value& other) const {
    // Settles none, numbers, colours and definitions, the last by address. For text, lists and
    // records it compares only the pointers, so equal content held in two places goes on to the
    // lines below.
    if (content == other.content) return true;
    if (IfText() && other.IfText()) return *IfText() == *other.IfText();
    if (IfList() && other.IfList()) return *IfList() == *other.IfList();
    return IfRecord() && other.IfRecord() && *IfRecord() == *other.IfRecord();
}

const Value* Find(const Record& record, std::string_view name) {
    for (const Named& entry : record) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

void Set(Record& record, std::string_view name, Value value) {
    for (Named& entry : record) {
        if (entry.name != name) continue;
        entry.value = std::move(value);
        return;
    }
    record.push_back({std::string(name), std::move(value)});
}

uint64_t HashBytes(std::string_view bytes) {
    // Starting from the length keeps apart inputs that zero padding would make equal. Ten bytes
    // make two words, the second holding two bytes and six zeros.
    uint64_t hash = bytes.size();
    for (; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), sizeof hash))) {
        uint64_t word = 0;
        bytes.copy(reinterpret_cast<char*>(&word), sizeof word);
        hash = CombineHashes(hash, word);
    }
    return hash;
}

uint64_t CombineHashes(uint64_t a, uint64_t b) {
    // Only a is rotated and multiplied before b comes in, so the order of the arguments counts.
    // Hashes of lists and records rely on that to tell one order of items from another.
    uint64_t mixed = (std::rotl(a, 23) + 0x9e3779b97f4a7c15) * 0xd6e8feb86659fd93 ^ b;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

uint64_t HashOf(const List& list) {
    uint64_t hash = list.size();
    for (const Value& item : list) hash = CombineHashes(hash, item.Hash());
    return hash;
}

uint64_t HashOf(const Record& record) {
    uint64_t hash = record.size();
    for (const Named& entry : record) {
        hash = CombineHashes(hash, CombineHashes(HashBytes(entry.name), entry.value.Hash()));
    }
    return hash;
}

}  // namespace kerbside::content
