#pragma once

#include <optional>

#include "contentc/language/Value.h"

namespace kerbside::content {

struct Name {
    Name() = default;
    /// A name that starts with "_" is another name in every file.
    Name(std::string_view name, std::string_view file)
        : text(name), id(CombineHashes(HashBytes(name), name.starts_with('_') ? HashBytes(file) : 0)) {}

    std::string text;
    uint64_t id = 0;
};

enum class Operator {
    Equal,
    NotEqual,
    Less,
    AtMost,
    Greater,
    AtLeast,
    In,
    Range,
    Join,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo
};

struct Expression {
    enum class Kind {
        Constant,
        Variable,
        Definition,  // @name
        Text,        // The operands, joined.
        ListOf,
        RecordOf,
        Comprehension,  // [operand 0 for targets in operand 1 if operand 2]
        Call,
        Index,
        Not,
        And,
        Or,
        Choice,  // operand 0 if operand 1 else operand 2
        Binary,
    };

    Kind kind = Kind::Constant;
    Where where;
    Value constant;
    Name name;
    Operator operation = Operator::Add;
    std::vector<Expression> operands;
    std::vector<Name> targets;
    uint64_t site = 0;  // Of a call: tells its random draws from those of other calls.

    // As an argument or item:
    std::string label;
    bool spread = false;
};

struct Parameter {
    Name name;
    std::optional<Expression> fallback;
};

/// A line of a file as it was written, with the block below it.
struct Line {
    enum class Kind { Use, Call, Let, Set, If, For, Def, Fn, Return, Children, Into, Assert, Error, Print };

    Kind kind = Kind::Use;
    Where where;
    Name word;                  // What is used or defined, or the name of a slot.
    std::vector<Name> targets;  // Of let, set and for.
    std::vector<Expression> arguments;
    std::vector<Line> block, otherwise;

    // Of a def or fn:
    std::vector<Parameter> parameters;
    std::optional<Name> rest;
    std::vector<std::string> slots;  // Named by its `children` lines; "" is the plain one.
};

/// Throws an Error at the first thing that is wrong. `file` must outlive the result.
std::vector<Line> Parse(std::string_view file, std::string_view text);
Expression ParseExpression(Where where, std::string_view text);

}  // namespace kerbside::content
