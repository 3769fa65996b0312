/*
 * Finds the block below a Statement, checks its argument names and hashes it with all that lies
 * below it; where takes no part in the hash.
 */
#include "contentc/language/Statement.h"

#include <algorithm>

namespace kerbside::content {

std::span<const Statement> Statement::Children() const {
    return block ? std::span(*block) : std::span<const Statement>{};
}

void Statement::Allow(std::initializer_list<std::string_view> names, std::span<const std::string_view> more) const {
    for (const Named& argument : named) {
        const std::string_view name = argument.name;
        if (std::ranges::count(names, name) + std::ranges::count(more, name) == 0) {
            Fail(where, "{} has no argument \"{}\"", kind, name);
        }
    }
}

uint64_t Statement::Hash() const {
    uint64_t hash = CombineHashes(HashBytes(kind), CombineHashes(HashOf(values), HashOf(named)));
    // Children fold in one by one, so their order counts, and the recursion reaches every level.
    for (const Statement& child : Children()) hash = CombineHashes(hash, child.Hash());
    return hash;
}

}  // namespace kerbside::content
