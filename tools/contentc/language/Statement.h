#pragma once

#include <initializer_list>
#include <span>

#include "contentc/language/Value.h"

namespace kerbside::content {

/// One line of content with the block below it, after defs, loops and expressions have been worked out:
///
///     sound "coin" volume=.5         kind "sound", values {"coin"}, named {volume}, one child
///         tone 880 length=.1
///
/// Named arguments whose value is `none` are left out. Every getter throws an Error for a value of the wrong form.
struct Statement {
    std::string kind;
    Where where;
    List values;
    Record named;
    std::shared_ptr<const std::vector<Statement>> block;  // Shared between equal uses of a def; may be null.

    std::span<const Statement> Children() const;

    /// A positional value that must be there. T is one of the types of Value::As.
    template <class T>
    T At(size_t index) const {
        if (index >= values.size()) Fail(where, "{} needs {} value(s) after it", kind, index + 1);
        return values[index].As<T>(where, kind);
    }
    bool Has(std::string_view name) const { return Find(named, name) != nullptr; }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Value* value = Find(named, name);
        return value ? value->As<T>(where, name) : fallback;
    }
    /// A named value that must be there.
    template <class T>
    T Get(std::string_view name) const {
        if (!Has(name)) Fail(where, "{} needs {}=", kind, name);
        return Get<T>(name, {});
    }
    /// Refuses any named argument that is in neither list.
    void Allow(std::initializer_list<std::string_view> names, std::span<const std::string_view> more = {}) const;

    /// Of all that it says, block included, but not of where it stands; for cache keys.
    uint64_t Hash() const;
};

}  // namespace kerbside::content
