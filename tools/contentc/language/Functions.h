#pragma once

#include <unordered_map>

#include "contentc/language/Syntax.h"

namespace kerbside::content {

/// The random draws of one model or one use of a def. Each place in the text has a sequence of its own.
class Chance {
public:
    explicit Chance(uint64_t seedValue) : seed(seedValue) {}

    /// In [0, 1).
    double Draw(uint64_t site) {
        return static_cast<double>(CombineHashes(CombineHashes(seed, site), draws[site]++) >> 11) * 0x1p-53;
    }
    bool WasDrawnOn() const { return !draws.empty(); }

private:
    uint64_t seed;
    std::unordered_map<uint64_t, uint64_t> draws;
};

Value Operate(Operator operation, const Value& left, const Value& right, Where where);
/// `list[2]`, `vector.x`, `record.name`.
Value Index(const Value& whole, const Value& key, Where where);

bool IsBuiltIn(std::string_view function);
/// Runs the built-in function that `call` names.
Value CallBuiltIn(const Expression& call, const List& arguments, Chance& chance);

}  // namespace kerbside::content
