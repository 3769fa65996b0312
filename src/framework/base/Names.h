/*
 * Gives enumerations readable names at compile time. The macro turns its enumerator list into
 * text, which CountNames and SplitNames cut into an array, and EnumName uses a value as the index
 * into it. This relies on position and value being equal, so an enumerator must not be given a
 * value of its own.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <typeinfo>

namespace kerbside {

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

// Commas separate the names, so "A, B, C" has two and gives 3. A trailing comma would count as one
// more name.
constexpr size_t CountNames(std::string_view list) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}

template <size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        name = list.substr(0, list.find(','));
        // The size is taken before the leading space is stripped, so that space is removed from
        // the list too. For "Idle, Run", the first pass removes 5 characters and leaves " Run";
        // the min stops the last pass at the end.
        list.remove_prefix(std::min(list.size(), name.size() + 1));
        if (name.starts_with(' ')) name.remove_prefix(1);
    }
    return names;
}

}  // namespace detail

/// Declares an enumeration, numbered from 0, whose enumerators know their names (see EnumName).
#define KERBSIDE_NAMED_ENUM(Enum, ...)                                                          \
    enum class Enum { __VA_ARGS__ };                                                            \
    inline constexpr auto k##Enum##Names =                                                      \
        kerbside::detail::SplitNames<kerbside::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    constexpr const auto& EnumNames(Enum) {                                                     \
        return k##Enum##Names;                                                                  \
    }                                                                                           \
    static_assert(true)

/// Empty for a value outside the enumeration.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    // The value's type selects the overload that the macro declared beside the enumeration.
    const auto& names = EnumNames(value);
    // A negative value becomes a huge size_t, so it also fails this test.
    return static_cast<size_t>(value) < names.size() ? names[static_cast<size_t>(value)] : std::string_view{};
}

}  // namespace kerbside
