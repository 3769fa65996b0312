/*
 * Interprets parsed lines and turns them into a tree of plain Statements: loops, conditions,
 * variables and uses of defs are worked out, and a word that names no def is passed on as a
 * statement of its own. AddFile has to come first for all files, because it fills the tables of
 * constants, defs and fns in which Run looks names up. RunLine dispatches a line and sends uses
 * through UseDef, Expand, Bind and Enter, while expressions reach fns through the same Bind and
 * Enter. Variables live in a chain of Scopes on the C++ stack, which also carries the source of
 * random draws. Constants, tables and shareable expansions are kept for reuse, and errors travel
 * as exceptions up to Run.
 */
#include "contentc/language/Program.h"

#include <algorithm>

#include "contentc/language/Expression.h"
#include "contentc/language/Functions.h"

namespace kerbside::content {
namespace {

// Defs and fns count together, since both pass through Enter: 48 nested levels run and the 49th
// fails.
constexpr int kDeepestCall = 48;

// What every use of a def takes without declaring it.
constexpr std::string_view kGroupArguments[] = {"at", "rot", "scale", "mirror", "color", "glow", "wash"};
// These go to the first node that the def makes, whereas the group arguments wrap everything it
// makes.
constexpr std::string_view kNodeArguments[] = {"name", "active", "layer", "tag", "static"};

bool Declares(const Line& definition, std::string_view name) {
    return std::ranges::any_of(definition.parameters, [&](const Parameter& each) { return each.name.text == name; });
}

bool HasSlot(const Line& def, std::string_view name) {
    return std::ranges::count(def.slots, name) > 0;
}

/// The item of a value that goes to one of several targets: `let x, y = pair`.
Value Unpack(const Value& value, size_t index, size_t count, Where where) {
    // A single target takes the value whole, even a list: `let x = [1, 2]` makes x the list. With
    // two targets the same list gives 1 and 2, and a list of three fails.
    if (count == 1) return value;
    const List* items = value.IfList();
    if (!items || items->size() != count) Fail(where, "cannot split {:.80} into {} values", value.ToText(), count);
    return (*items)[index];
}

/// Adds arguments and lines to the first node among `made`, looking into groups. False if there is none.
bool AmendFirstNode(std::vector<Statement>& made, const Record& arguments, std::vector<Statement>& lines) {
    // Searches depth first in order and stops at the first node. On false neither `made` nor
    // `lines` has changed, so the caller can still place the lines elsewhere.
    for (Statement& statement : made) {
        const bool isNode = statement.kind == "node" || statement.kind == "use" || statement.kind == "model";
        if (!isNode && statement.kind != "group") continue;
        // The block is const and may be shared with a kept expansion, so a copy is changed and
        // then swapped in.
        std::vector<Statement> block(statement.Children().begin(), statement.Children().end());
        if (isNode) {
            for (const Named& argument : arguments) Set(statement.named, argument.name, argument.value);
            std::ranges::move(lines, std::back_inserter(block));
        } else if (!AmendFirstNode(block, arguments, lines)) {
            // This group holds no node, so its copy is dropped and the search goes on with the
            // next statement.
            continue;
        }
        statement.block = std::make_shared<const std::vector<Statement>>(std::move(block));
        return true;
    }
    return false;
}

}  // namespace

/// The line that uses the running def, and the variables that its block sees.
struct Program::Use {
    const Line& line;
    Scope& scope;
};

// A scope points to its parent, chance and use without owning them, so all three must outlive it.
// A scope with a parent sees the parent's variables and inherits the other two; one made from a
// Chance starts a chain of its own, which is how the bodies of defs and fns are kept from their
// caller's variables.
struct Program::Scope {
    explicit Scope(Chance& draws, const Use* usedBy = nullptr) : chance(&draws), use(usedBy) {}
    explicit Scope(Scope* outer) : parent(outer), chance(outer->chance), use(outer->use) {}

    Value* Find(const Name& name) {
        for (Scope* scope = this; scope; scope = scope->parent) {
            // Going backwards lets a later `let` of the same name hide an earlier one in the same
            // scope. The pointer returned is good until the next Add to that scope, which may move
            // the variables.
            for (size_t i = scope->variables.size(); i-- > 0;) {
                if (scope->variables[i].first == name.id) return &scope->variables[i].second;
            }
        }
        return nullptr;
    }
    void Add(const Name& name, Value value) { variables.emplace_back(name.id, std::move(value)); }
    void Add(const std::vector<Name>& targets, const Value& value, Where where) {
        for (size_t i = 0; i < targets.size(); ++i) Add(targets[i], Unpack(value, i, targets.size(), where));
    }

    Scope* parent = nullptr;
    Chance* chance;
    const Use* use;
    std::vector<std::pair<uint64_t, Value>> variables;
};

void Program::AddFile(std::string_view file, std::string_view text) {
    // The tables keep pointers to these lines. A deque leaves its elements in place when it grows
    // at the end, so adding files does not break them; the parsed lines must not be changed
    // afterwards.
    for (const Line& line : files.emplace_back(Parse(file, text))) Declare(line);
}

void Program::Declare(const Line& line) {
    // Reports without throwing, so the first definition stays in force and the rest of the file is
    // still declared.
    const auto refuse = [&](const Name& name, const Line& first) {
        host.report({line.where,
                     fmt::format("\"{}\" is already defined at {}:{}", name.text, first.where.file, first.where.line)});
    };
    if (line.kind == Line::Kind::Let) {
        // `let a, b = pair` makes two constants that share the line, with targets 0 and 1. ValueOf
        // picks the item by that number.
        for (size_t i = 0; i < line.targets.size(); ++i) {
            const auto [entry, isNew] = constants.try_emplace(line.targets[i].id, Constant{&line, i});
            if (!isNew) refuse(line.targets[i], *entry->second.line);
        }
    } else if (line.kind == Line::Kind::Def || line.kind == Line::Kind::Fn) {
        const bool isDef = line.kind == Line::Kind::Def;
        if (isDef ? host.isReserved(line.word.text) : IsBuiltIn(line.word.text)) {
            return host.report({line.where, fmt::format("\"{}\" is built in; choose another name", line.word.text)});
        }
        // Defs and fns have separate tables, so a def and a fn may share a name.
        const auto [entry, isNew] = (isDef ? defs : fns).try_emplace(line.word.id, &line);
        if (!isNew) refuse(line.word, *entry->second);
    }
}

std::vector<Statement> Program::Run() {
    Statements all;
    for (const std::vector<Line>& file : files) {
        for (const Line& line : file) {
            // Top-level lets are constants. LookUp works them out on first use, so their order
            // does not matter and one that nothing uses is not evaluated.
            if (line.kind == Line::Kind::Let) continue;
            // Each line starts afresh from the file's name, so the draws of one top-level line do
            // not shift those of the lines after it.
            Chance chance(HashBytes(line.where.file));
            Scope scope(chance);
            try {
                if (RunLine(line, scope, all)) Fail(line.where, "return belongs in a fn");
            } catch (const Error& error) {
                // An exception skips the clean-up in Enter and ValueOf. Without these resets,
                // later lines would start with too great a depth, or be told that a constant
                // depends on itself when it merely failed before.
                depth = 0;
                for (auto& [id, constant] : constants) constant.beingWorkedOut = false;
                host.report(error);
            }
        }
    }
    expansions.clear();
    return all;
}

std::optional<Value> Program::RunBlock(const std::vector<Line>& lines, Scope& outer, Statements& out) {
    // A scope per block makes its lets end with it. The first `return` stops the block, and its
    // value passes up through enclosing ifs and loops to Enter.
    Scope scope(&outer);
    for (const Line& line : lines) {
        if (std::optional<Value> result = RunLine(line, scope, out)) return result;
    }
    return std::nullopt;
}

std::optional<Value> Program::RunLine(const Line& line, Scope& scope, Statements& out) {
    switch (line.kind) {
    case Line::Kind::If:
        return RunBlock(Evaluate(line.arguments[0], scope).IsTrue() ? line.block : line.otherwise, scope, out);
    case Line::Kind::For: return RunLoop(line, scope, out);
    case Line::Kind::Return: return Evaluate(line.arguments[0], scope);
    case Line::Kind::Use:
    case Line::Kind::Call: RunUse(line, scope, out); break;
    case Line::Kind::Let:
    case Line::Kind::Set: RunAssignment(line, scope); break;
    case Line::Kind::Children: RunChildren(line, scope, out); break;
    case Line::Kind::Assert:
    case Line::Kind::Error:
    case Line::Kind::Print: RunMessage(line, scope); break;
    case Line::Kind::Into: Fail(line.where, "into belongs directly below the use of a def");
    case Line::Kind::Def:
    // Declare has already entered top-level definitions, so running them does nothing.
    case Line::Kind::Fn: break;
    }
    return std::nullopt;
}

std::optional<Value> Program::RunLoop(const Line& line, Scope& scope, Statements& out) {
    // Holds just the loop's variables and is emptied for each item. The list is evaluated in the
    // outer scope and so cannot see them, while a `set` in the body can still change variables
    // outside the loop.
    Scope round(&scope);
    for (const Value& item : Evaluate(line.arguments[0], scope).As<List>(line.where, "for")) {
        round.variables.clear();
        round.Add(line.targets, item, line.where);
        if (std::optional<Value> result = RunBlock(line.block, round, out)) return result;
    }
    return std::nullopt;
}

void Program::RunAssignment(const Line& line, Scope& scope) {
    // Evaluated before any target changes, so setting a, b to [b, a] swaps them: with a = 1 and b
    // = 2 the list is [2, 1], and a becomes 2 and b 1.
    const Value value = Evaluate(line.arguments[0], scope);
    if (line.kind == Line::Kind::Let) return scope.Add(line.targets, value, line.where);
    for (size_t i = 0; i < line.targets.size(); ++i) {
        // Looks outwards through the enclosing scopes, but constants are not in any scope and so
        // cannot be set.
        Value* variable = scope.Find(line.targets[i]);
        if (!variable) Fail(line.where, "there is no variable \"{}\" to set", line.targets[i].text);
        *variable = Unpack(value, i, line.targets.size(), line.where);
    }
}

void Program::RunMessage(const Line& line, Scope& scope) {
    size_t next = 0;
    // For an assert the first argument is the condition, and `next` moves past it so that the
    // message starts at the second. Errors and prints use all their arguments as text.
    if (line.kind == Line::Kind::Assert && !line.arguments.empty() &&
        Evaluate(line.arguments[next++], scope).IsTrue()) {
        return;
    }
    std::string text;
    for (; next < line.arguments.size(); ++next) {
        text += (text.empty() ? "" : " ") + Evaluate(line.arguments[next], scope).ToText();
    }
    if (line.kind != Line::Kind::Print) throw Error(line.where, text.empty() ? "this does not hold" : text);
    fmt::print("{}:{}: {}\n", line.where.file, line.where.line, text);
}

void Program::RunChildren(const Line& line, Scope& scope, Statements& out) {
    if (!scope.use) Fail(line.where, "children belongs in a def");
    // The lines handed to a def belong to its user: they see the user's variables, draw on the
    // user's chance, and a `children` among them means the def that the user is itself in.
    Scope inner(&scope.use->scope);
    const Arguments handed = EvaluateAll(line.arguments, scope);
    if (!handed.values.empty()) Fail(line.where, "children takes a slot's name in quotes, and name=value pairs");
    // The values are worked out in the def's scope, but the names are made with the user's file,
    // because that is where the lines that read them were written.
    for (const Named& variable : handed.named) inner.Add({variable.name, scope.use->line.where.file}, variable.value);

    bool filled = false;
    for (const Line& each : scope.use->line.block) {
        const bool isInto = each.kind == Line::Kind::Into;
        // Lets run whichever slot is being filled, so all slots can use them. They do not count as
        // filling one.
        if (each.kind == Line::Kind::Let) {
            RunLine(each, inner, out);
        } else if (line.word.text == (isInto ? each.word.text : "")) {
            isInto ? RunBlock(each.block, inner, out) : RunLine(each, inner, out);
            filled = true;
        }
    }
    // The block below `children` is the default content, and it runs in the def's own scope.
    if (!filled) RunBlock(line.block, scope, out);
}

void Program::RunUse(const Line& line, Scope& scope, Statements& out) {
    Arguments arguments = EvaluateAll(line.arguments, scope);
    Name word = line.word;
    const Line* def = nullptr;
    if (line.kind == Line::Kind::Use) {
        def = FindDefinition(defs, word, &scope);
    } else {
        if (arguments.values.empty()) Fail(line.where, "call needs a def or its name");
        const Value callee = arguments.values[0];
        // With the callee removed, the remaining values line up with the def's parameters.
        arguments.values.erase(arguments.values.begin());
        def = callee.IfDefinition();
        if (!def) word = {callee.As<std::string>(line.where, "call"), line.where.file};
        if (!def) def = FindDefinition(defs, word, nullptr);
    }
    // A variable can also hold a fn, which makes no statements, so the kind is checked. Whatever
    // is not a def becomes a plain statement.
    if (def && def->kind == Line::Kind::Def) return UseDef(*def, std::move(arguments), line, scope, out);
    Emit(std::move(word.text), std::move(arguments), line, scope, out);
}

void Program::Emit(std::string kind, Arguments arguments, const Line& line, Scope& scope, Statements& out) {
    // Dropping none lets a def pass on an optional parameter without checking whether it was
    // given.
    std::erase_if(arguments.named, [](const Named& argument) { return argument.value.IsNone(); });
    Statement statement{std::move(kind), line.where, std::move(arguments.values), std::move(arguments.named)};
    if (!line.block.empty()) {
        Scope inner(&scope);
        std::optional<Chance> own;
        // A model's block draws from a seed made of its positional values alone. Models with equal
        // values therefore get the same draws wherever they stand, and the draws leave the outer
        // chance untouched.
        if (statement.kind == "model") inner.chance = &own.emplace(HashOf(statement.values));
        Statements block;
        RunBlock(line.block, inner, block);
        statement.block = std::make_shared<const Statements>(std::move(block));
    }
    out.push_back(std::move(statement));
}

void Program::UseDef(const Line& def, Arguments arguments, const Line& line, Scope& scope, Statements& out) {
    const Value* seed = Find(arguments.named, "seed");
    const bool seeded = seed && !seed->IsNone();
    // Without a seed the place decides, so uses at different places can vary while the same place
    // gives the same result. The hash is taken here because erase_if below moves the arguments
    // that these pointers refer to.
    const Value* source = seeded ? seed : Find(arguments.named, "at");
    const uint64_t variety = source ? source->Hash() : 0;

    Record forGroup, forNode;
    std::erase_if(arguments.named, [&](const Named& argument) {
        const std::string_view name = argument.name;
        if (Declares(def, name)) return false;
        if (name == "seed") return true;
        const bool places = std::ranges::count(kGroupArguments, name) > 0;
        // What stays is left to Bind, which puts it in the def's rest parameter or refuses it. A
        // def with a rest parameter therefore receives even `at` and `name` itself.
        if (def.rest || (!places && std::ranges::count(kNodeArguments, name) == 0)) return false;
        if (!argument.value.IsNone()) (places ? forGroup : forNode).push_back(argument);
        return true;
    });
    for (const Line& each : line.block) {
        if (each.kind == Line::Kind::Into && !HasSlot(def, each.word.text)) {
            Fail(each.where, R"({} has no children "{}")", def.word.text, each.word.text);
        }
    }

    const Use use{line, scope};
    Block made = Expand(def, std::move(arguments), variety, seeded, use);

    Statements added;
    // The def has no place for these lines, so they run in the user's scope and go below the first
    // node made. Lines in an `into` were checked against the slots above.
    if (!line.block.empty() && !HasSlot(def, "")) {
        Scope inner(&scope);
        for (const Line& each : line.block) {
            if (each.kind != Line::Kind::Into) RunLine(each, inner, added);
        }
    }
    if (!added.empty() || !forNode.empty()) {
        // `made` may be kept in `expansions` for other uses, so the changes go to a copy.
        Statements amended = *made;
        if (!AmendFirstNode(amended, forNode, added)) {
            if (!forNode.empty()) Fail(line.where, "{} makes no node to take {}=", def.word.text, forNode[0].name);
            std::ranges::move(added, std::back_inserter(amended));
        }
        made = std::make_shared<const Statements>(std::move(amended));
    }

    // Without group arguments the statements join the output directly. For a use with at= and
    // name=, neither declared, name goes to the first node and at to a group around everything.
    if (forGroup.empty()) {
        out.insert(out.end(), made->begin(), made->end());
    } else {
        out.push_back({"group", line.where, {}, std::move(forGroup), std::move(made)});
    }
}

/// What a def makes depends only on its arguments and, if it draws at random, on `variety`; so it is worked out once.
Program::Block Program::Expand(const Line& def, Arguments arguments, uint64_t variety, bool seeded, const Use& use) {
    const uint64_t key = CombineHashes(def.word.id, CombineHashes(HashOf(arguments.values), HashOf(arguments.named)));
    // Adding `seeded` keeps a seed and a place with equal hashes apart, since they start different
    // draws: a hash of 7 counts as 8 for the seed and 7 for the place.
    const uint64_t variedKey = CombineHashes(key, variety + seeded);
    // Lines handed to a slot can read the user's variables, which the key does not cover, so such
    // a result must not be shared.
    const bool canShare = use.line.block.empty() || def.slots.empty();
    for (const uint64_t each : {key, variedKey}) {
        if (const auto known = expansions.find(each); canShare && known != expansions.end()) return known->second;
    }

    // An explicit seed leaves the other arguments out, so changing one of them keeps the starting
    // point of the draws.
    Chance chance(seeded ? CombineHashes(def.word.id, variety) : variedKey);
    Scope scope(chance, &use);
    Bind(def, std::move(arguments), scope, use.line.where);
    Statements made;
    Enter(def, scope, made, use.line.where);
    Block block = std::make_shared<const Statements>(std::move(made));
    // A def that drew nothing is stored under `key` and serves uses at any place. One that drew is
    // stored under `variedKey`, so a use with another place or seed misses it and is expanded
    // anew.
    if (canShare) expansions[chance.WasDrawnOn() ? variedKey : key] = block;
    return block;
}

void Program::Bind(const Line& definition, Arguments arguments, Scope& scope, Where where) {
    const std::string& name = definition.word.text;
    if (arguments.values.size() > definition.parameters.size()) {
        Fail(where, "{} takes at most {} value(s)", name, definition.parameters.size());
    }
    Record rest;
    for (const Named& argument : arguments.named) {
        // Rest collects undeclared names; without a rest parameter a misspelt name is an error.
        if (Declares(definition, argument.name)) continue;
        if (!definition.rest) Fail(where, "{} has no parameter \"{}\"", name, argument.name);
        rest.push_back(argument);
    }
    scope.variables.reserve(definition.parameters.size() + 1);
    for (size_t i = 0; i < definition.parameters.size(); ++i) {
        const Parameter& parameter = definition.parameters[i];
        // A named argument wins over a positional one, and positions do not shift: for parameters
        // a and b, the arguments 1 and a=2 give a the value 2 and leave b without one.
        const Value* given = Find(arguments.named, parameter.name.text);
        if (!given && i < arguments.values.size()) given = &arguments.values[i];
        if (!given && !parameter.fallback) Fail(where, "{} needs \"{}\"", name, parameter.name.text);
        // Fallbacks are evaluated in the scope being filled, so they can use the parameters before
        // them. An argument given as none still counts as given.
        scope.Add(parameter.name, given ? *given : Evaluate(*parameter.fallback, scope));
    }
    if (definition.rest) scope.Add(*definition.rest, std::move(rest));
}

std::optional<Value> Program::Enter(const Line& definition, Scope& scope, Statements& out, Where from) {
    // The depth goes down again only on success; after an error Run sets it back to 0.
    if (++depth > kDeepestCall) Fail(from, "{} goes on using itself", definition.word.text);
    try {
        std::optional<Value> result = RunBlock(definition.block, scope, out);
        --depth;
        return result;
    } catch (const Error& error) {
        const std::string note = "in this use of " + definition.word.text;
        // A def that uses itself would add the same note at every level. Rethrowing when the note
        // is already last leaves one instead of dozens.
        if (std::string_view(error.what()).ends_with(note)) throw;
        throw Error(error, from, note);
    }
}

Value EvaluateExpression(std::string_view text, Where where, const Record& variables) {
    const auto noTables = [](const std::string&, Where at) -> Value { Fail(at, "a formula cannot read tables"); };
    // The temporary program has no files, so a formula sees its variables and the built-in
    // functions. Evaluation calls neither isReserved nor report, so `table` is all the host needs.
    return Program({.table = noTables}).Evaluate(ParseExpression(where, text), variables);
}

Value Program::Evaluate(const Expression& expression, const Record& variables) {
    // Seeding from the variables gives equal input equal draws.
    Chance chance(HashOf(variables));
    Scope scope(chance);
    for (const Named& variable : variables) scope.Add({variable.name, expression.where.file}, variable.value);
    return Evaluate(expression, scope);
}

Value Program::Evaluate(const Expression& expression, Scope& scope) {
    using Kind = Expression::Kind;
    const auto operand = [&](size_t index) { return Evaluate(expression.operands[index], scope); };
    switch (expression.kind) {
    case Kind::Constant: return expression.constant;
    case Kind::Variable:
    case Kind::Definition: return LookUp(expression, scope);
    case Kind::Text:
    case Kind::ListOf:
    case Kind::RecordOf: return EvaluateCollection(expression, scope);
    case Kind::Comprehension: return EvaluateComprehension(expression, scope);
    case Kind::Call: return EvaluateCall(expression, scope);
    default: break;
    }
    // The operands are the value if true, the condition and the value if false. This comes before
    // `first` is worked out so that the branch not taken is never evaluated.
    if (expression.kind == Kind::Choice) return operand(operand(1).IsTrue() ? 0 : 2);
    Value first = operand(0);
    switch (expression.kind) {
    case Kind::Not: return !first.IsTrue();
    // `and` and `or` give back one of their operands rather than true or false, and skip the
    // second when the first decides.
    case Kind::And: return first.IsTrue() ? operand(1) : first;
    case Kind::Or: return first.IsTrue() ? first : operand(1);
    case Kind::Index: return Index(first, operand(1), expression.where);
    default: return Operate(expression.operation, first, operand(1), expression.where);
    }
}

Program::Arguments Program::EvaluateAll(const std::vector<Expression>& items, Scope& scope) {
    Arguments all;
    for (const Expression& item : items) {
        Value value = Evaluate(item, scope);
        if (!item.label.empty()) {
            Set(all.named, item.label, std::move(value));
        } else if (!item.spread) {
            if (all.values.empty()) all.values.reserve(items.size());
            all.values.push_back(std::move(value));
        } else if (const Record* record = value.IfRecord()) {
            // A spread record adds named arguments, a spread list adds positional ones and none
            // adds nothing. So 1, ...[2, 3], x=4 gives the values 1, 2, 3 and the name x.
            for (const Named& entry : *record) Set(all.named, entry.name, entry.value);
        } else if (!value.IsNone()) {
            for (const Value& each : value.As<List>(item.where, "...")) all.values.push_back(each);
        }
    }
    return all;
}

Value Program::EvaluateCollection(const Expression& expression, Scope& scope) {
    Arguments items = EvaluateAll(expression.operands, scope);
    if (expression.kind == Expression::Kind::RecordOf) {
        if (!items.values.empty()) Fail(expression.where, "every entry of a record needs a name");
        return std::move(items.named);
    }
    if (!items.named.empty()) Fail(expression.where, "a list has no names; a record is written in braces");
    if (expression.kind == Expression::Kind::ListOf) return std::move(items.values);
    std::string text;
    for (const Value& part : items.values) text += part.ToText();
    return text;
}

Value Program::EvaluateComprehension(const Expression& expression, Scope& scope) {
    List items;
    Scope round(&scope);
    for (const Value& item : Evaluate(expression.operands[1], scope).As<List>(expression.where, "for")) {
        round.variables.clear();
        round.Add(expression.targets, item, expression.where);
        // The condition is read for every item, so the expression must have a third operand. It
        // runs before the result is evaluated, which spares rejected items that work.
        if (Evaluate(expression.operands[2], round).IsTrue()) items.push_back(Evaluate(expression.operands[0], round));
    }
    return items;
}

Value Program::EvaluateCall(const Expression& call, Scope& scope) {
    Arguments arguments = EvaluateAll(call.operands, scope);
    const std::string& name = call.name.text;
    if (const Line* fn = FindDefinition(fns, call.name, &scope); fn && fn->kind == Line::Kind::Fn) {
        // A fn draws on its caller's chance, unless it is given a seed of its own.
        std::optional<Chance> own;
        if (const Value* seed = Find(arguments.named, "seed"); seed && !Declares(*fn, "seed")) {
            // The seed is hashed before erase_if moves the arguments it points into. A seed of
            // none is removed too, and the fn then draws on its caller's chance.
            if (!seed->IsNone()) own.emplace(CombineHashes(fn->word.id, seed->Hash()));
            std::erase_if(arguments.named, [](const Named& argument) { return argument.name == "seed"; });
        }
        // Sharing the caller's chance marks it as drawn on, which Expand relies on to choose the
        // key. There is no `use` here, so `children` fails inside a fn.
        Scope inner(own ? *own : *scope.chance);
        Bind(*fn, std::move(arguments), inner, call.where);
        Statements made;
        const std::optional<Value> result = Enter(*fn, inner, made, call.where);
        if (!made.empty()) Fail(made[0].where, "a fn cannot make {}; use a def", made[0].kind);
        return result.value_or(Value{});
    }
    if (!arguments.named.empty() && IsBuiltIn(name)) Fail(call.where, "{} takes no named arguments", name);
    // These two need the program's own tables, so they are handled here; with any other number of
    // arguments they go to CallBuiltIn.
    if ((name != "table" && name != "defined") || arguments.values.size() != 1) {
        return CallBuiltIn(call, arguments.values, *scope.chance);
    }
    const auto text = arguments.values[0].As<std::string>(call.where, name);
    if (name == "defined") {
        const Name wanted(text, call.where.file);
        return defs.contains(wanted.id) || fns.contains(wanted.id);
    }
    // The host is asked once per table name. The right side is evaluated first, so a failed load
    // leaves no entry behind.
    if (!tables.contains(text)) tables[text] = host.table(text, call.where);
    return tables[text];
}

Value Program::LookUp(const Expression& expression, Scope& scope) {
    const Name& name = expression.name;
    // Variables hide constants, constants hide defs, and defs hide fns. A Definition expression
    // skips the first two.
    if (expression.kind == Expression::Kind::Variable) {
        if (const Value* variable = scope.Find(name)) return *variable;
        if (const auto constant = constants.find(name.id); constant != constants.end())
            return ValueOf(constant->second);
    }
    for (const Definitions* table : {&defs, &fns}) {
        if (const Line* definition = FindDefinition(*table, name, nullptr)) return Value(*definition);
    }
    Fail(expression.where, "\"{}\" is not defined", name.text);
}

const Value& Program::ValueOf(Constant& constant) {
    if (constant.value) return *constant.value;
    const Line& line = *constant.line;
    // With a = b and b = a, working out a leads to b and back to a, whose mark is still set. After
    // success the stored value returns earlier, so the mark can stay.
    if (constant.beingWorkedOut) Fail(line.where, "\"{}\" depends on itself", line.targets[constant.target].text);
    constant.beingWorkedOut = true;
    // Seeded by the first target whichever one is wanted: `let a, b = ...` is evaluated once for
    // each, and both runs must draw alike to give items of the same list.
    Chance chance(line.targets[0].id);
    Scope scope(chance);
    constant.value = Unpack(Evaluate(line.arguments[0], scope), constant.target, line.targets.size(), line.where);
    return *constant.value;
}

const Line* Program::FindDefinition(const Definitions& table, const Name& name, Scope* scope) {
    const Value* variable = scope ? scope->Find(name) : nullptr;
    // A variable that holds anything but a definition is passed over, so a number named like a def
    // does not hide it.
    if (variable && variable->IfDefinition()) return variable->IfDefinition();
    const auto found = table.find(name.id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace kerbside::content
