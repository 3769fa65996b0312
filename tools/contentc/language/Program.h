#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "contentc/language/Statement.h"
#include "contentc/language/Syntax.h"

namespace kerbside::content {

/// All .kerb files as one program. Running it works out defs, loops and expressions and leaves plain Statements.
class Program {
public:
    struct Host {
        /// The rows of a table; throws if there is none.
        std::function<Value(const std::string& name, Where where)> table;
        /// Whether a word has a meaning of its own as a statement, so that no def may take it.
        std::function<bool(std::string_view word)> isReserved;
        std::function<void(const Error&)> report;
    };

    explicit Program(Host programHost) : host(std::move(programHost)) {}

    /// `file` must outlive the program and its statements.
    void AddFile(std::string_view file, std::string_view text);
    /// The top-level statements of every file. One that fails is reported and left out.
    std::vector<Statement> Run();
    Value Evaluate(const Expression& expression, const Record& variables);

private:
    using Statements = std::vector<Statement>;
    using Block = std::shared_ptr<const Statements>;
    struct Scope;
    struct Use;
    struct Arguments {
        List values;
        Record named;
    };
    struct Constant {
        const Line* line;
        size_t target;
        std::optional<Value> value;
        bool beingWorkedOut = false;
    };
    using Definitions = std::unordered_map<uint64_t, const Line*>;

    void Declare(const Line& line);

    // Statements. Those that return a value do so when a `return` was reached.
    std::optional<Value> RunBlock(const std::vector<Line>& lines, Scope& outer, Statements& out);
    std::optional<Value> RunLine(const Line& line, Scope& scope, Statements& out);
    std::optional<Value> RunLoop(const Line& line, Scope& scope, Statements& out);
    void RunAssignment(const Line& line, Scope& scope);
    void RunMessage(const Line& line, Scope& scope);
    void RunChildren(const Line& line, Scope& scope, Statements& out);
    void RunUse(const Line& line, Scope& scope, Statements& out);
    void Emit(std::string kind, Arguments arguments, const Line& line, Scope& scope, Statements& out);
    void UseDef(const Line& def, Arguments arguments, const Line& line, Scope& scope, Statements& out);
    Block Expand(const Line& def, Arguments arguments, uint64_t variety, bool seeded, const Use& use);
    void Bind(const Line& definition, Arguments arguments, Scope& scope, Where where);
    std::optional<Value> Enter(const Line& definition, Scope& scope, Statements& out, Where from);

    // Expressions
    Value Evaluate(const Expression& expression, Scope& scope);
    Arguments EvaluateAll(const std::vector<Expression>& items, Scope& scope);
    Value EvaluateCollection(const Expression& expression, Scope& scope);
    Value EvaluateComprehension(const Expression& expression, Scope& scope);
    Value EvaluateCall(const Expression& call, Scope& scope);
    Value LookUp(const Expression& expression, Scope& scope);
    const Value& ValueOf(Constant& constant);
    /// A def or fn of the given table, or one that a variable holds.
    static const Line* FindDefinition(const Definitions& table, const Name& name, Scope* scope);

    Host host;
    std::deque<std::vector<Line>> files;
    std::unordered_map<uint64_t, Constant> constants;
    Definitions defs, fns;
    std::unordered_map<uint64_t, Block> expansions;  // What defs have made, by their arguments.
    std::unordered_map<std::string, Value> tables;
    int depth = 0;
};

}  // namespace kerbside::content
