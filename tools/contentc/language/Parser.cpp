/*
 * Turns source text into a tree of lines and expressions. Parse hands the text to BlockParser,
 * which splits it into statements, nests them by indentation and gives each to a fresh LineParser.
 * That one reads the tokens from left to right by recursive descent, from whole expressions
 * through operators and postfixes down to words and literals. Expressions inside quoted texts go
 * through the free ParseExpression, which tokenizes and parses them anew. Input that doesn't fit
 * ends in Fail; there is no attempt to read on.
 */
#include <algorithm>
#include <charconv>
#include <utility>

#include "contentc/language/Lexer.h"
#include "contentc/language/Syntax.h"

namespace kerbside::content {
namespace {

using Kind = Expression::Kind;

/// How tightly an operator binds.
enum Level { kOr, kAnd, kNot, kComparison, kRange, kSum, kProduct, kUnary };

struct Infix {
    std::string_view text;
    Level level;
    Operator operation = Operator::Add;
    Kind kind = Kind::Binary;
};

constexpr Infix kInfixes[] = {
    {"or", kOr, {}, Kind::Or},
    {"and", kAnd, {}, Kind::And},
    {"==", kComparison, Operator::Equal},
    {"!=", kComparison, Operator::NotEqual},
    {"<", kComparison, Operator::Less},
    {"<=", kComparison, Operator::AtMost},
    {">", kComparison, Operator::Greater},
    {">=", kComparison, Operator::AtLeast},
    {"in", kComparison, Operator::In},
    {"..", kRange, Operator::Range},
    {"++", kSum, Operator::Join},
    {"+", kSum, Operator::Add},
    {"-", kSum, Operator::Subtract},
    {"*", kProduct, Operator::Multiply},
    {"/", kProduct, Operator::Divide},
    {"%", kProduct, Operator::Modulo},
};

// "else" is not listed because ParseBlock takes it before ParseLine runs.
constexpr std::pair<std::string_view, Line::Kind> kKeywords[] = {
    {"call", Line::Kind::Call},     {"let", Line::Kind::Let},
    {"set", Line::Kind::Set},       {"if", Line::Kind::If},
    {"for", Line::Kind::For},       {"def", Line::Kind::Def},
    {"fn", Line::Kind::Fn},         {"into", Line::Kind::Into},
    {"return", Line::Kind::Return}, {"children", Line::Kind::Children},
    {"error", Line::Kind::Error},   {"assert", Line::Kind::Assert},
    {"print", Line::Kind::Print},
};

// Three digits are doubled one by one, and a missing alpha is filled with "ff": "f80" becomes
// "ff8800ff", which splits into 0xff8800 and an alpha of 1.
Color ParseColor(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() == 3 ? 2 : 1, digit);
    full.resize(8, 'f');
    uint32_t rgba = 0;
    std::from_chars(full.data(), full.data() + full.size(), rgba, 16);
    return Color::FromHex(rgba >> 8, (rgba & 255) / 255.0f);
}

/// Parses the tokens of one line.
class LineParser {
public:
    LineParser(std::string_view fileName, const TokenLine& line) : file(fileName), tokens(line.tokens) {}

    bool Accept(std::string_view text) {
        if (Peek().text != text) return false;
        ++next;
        return true;
    }
    Where Here() const { return {file, Peek().line}; }
    void ExpectEnd() const {
        if (!AtEnd()) Unexpected("the end of the line");
    }

    Expression ParseLoneExpression() {
        Expression expression = ParseExpression();
        ExpectEnd();
        return expression;
    }

    Line ParseLine() {
        Line line{.where = Here(), .word = ParseName()};
        for (const auto& [text, kind] : kKeywords) {
            if (line.word.text == text) line.kind = kind;
        }
        switch (line.kind) {
        case Line::Kind::Let:
        case Line::Kind::Set:
        // "let" and "set" read "a, b = value" and "for" reads "a, b in list"; all three then share
        // the single expression of "if" and "return".
        case Line::Kind::For: line.targets = ParseTargets(line.kind == Line::Kind::For ? "in" : "="); [[fallthrough]];
        case Line::Kind::If:
        case Line::Kind::Return: line.arguments.push_back(ParseExpression()); break;
        case Line::Kind::Def:
        case Line::Kind::Fn: ParseSignature(line); break;
        case Line::Kind::Children:
        case Line::Kind::Into:
            line.word = Peek().kind == Token::Kind::Text ? Name(ParsePrimary().constant.ToText(), "") : Name();
            [[fallthrough]];
        default: line.arguments = ParseArguments();
        }
        ExpectEnd();
        return line;
    }

private:
    // Looking past the end gives the End token again, so callers need no bounds check.
    const Token& Peek(size_t ahead = 0) const { return tokens[std::min(next + ahead, tokens.size() - 1)]; }
    bool AtEnd() const { return Peek().kind == Token::Kind::End; }
    bool AtLabel() const { return Peek().kind == Token::Kind::Word && Peek(1).text == "="; }
    // Spacing decides here: "f(x)" is a call, while "f (x)" among a statement's arguments is two
    // values.
    bool AcceptAttached(std::string_view text) { return !Peek().spaceBefore && Accept(text); }
    [[noreturn]] void Unexpected(std::string_view wanted) const {
        if (AtEnd()) Fail(Here(), "expected {}, but the line ends", wanted);
        Fail(Here(), "expected {}, not \"{}\"", wanted, Peek().text);
    }
    void Expect(std::string_view text) {
        if (!Accept(text)) Unexpected(fmt::format("\"{}\"", text));
    }

    template <class... Operands>
    Expression Make(Kind kind, Operands... operands) const {
        // Operands are parsed before Make is entered, so this is the position of the token after
        // them. ParseWord sets its own for that reason.
        Expression made{.kind = kind, .where = Here()};
        (made.operands.push_back(std::move(operands)), ...);
        return made;
    }
    Expression Constant(Value value) const { return {.where = Here(), .constant = std::move(value)}; }
    static Expression Labelled(std::string label, Expression value) {
        value.label = std::move(label);
        return value;
    }

    Name ParseName() {
        if (Peek().kind != Token::Kind::Word) Unexpected("a name");
        return {tokens[next++].text, file};
    }

    std::vector<Name> ParseTargets(std::string_view end) {
        std::vector<Name> targets{ParseName()};
        while (Accept(",")) targets.push_back(ParseName());
        Expect(end);
        return targets;
    }

    void ParseSignature(Line& line) {
        line.word = ParseName();
        if (Accept("(")) {
            while (!Accept(")")) {
                if (Accept("...")) {
                    line.rest = ParseName();
                } else {
                    line.parameters.push_back({ParseName()});
                    if (Accept("=")) line.parameters.back().fallback = ParseExpression();
                }
                if (Peek().text != ")") Expect(",");
            }
        }
        if (line.kind == Line::Kind::Fn && Accept("=")) {
            // The short form "fn f(x) = x * 2" becomes a block of one return line. Because the
            // block is then filled, AddBlock refuses indented lines below it.
            line.block.push_back({.kind = Line::Kind::Return, .where = line.where, .arguments = {ParseExpression()}});
        }
    }

    std::vector<Expression> ParseArguments() {
        // Stays set for the rest of the line, except inside brackets. Commas between arguments are
        // optional.
        spacesSeparate = true;
        std::vector<Expression> arguments;
        while (!AtEnd()) {
            Expression argument = ParseItem();
            if (Accept(":")) {
                // "0: 5" is short for a record with time 0 and value 5.
                argument =
                    Make(Kind::RecordOf, Labelled("time", std::move(argument)), Labelled("value", ParseExpression()));
            }
            arguments.push_back(std::move(argument));
            Accept(",");
        }
        return arguments;
    }

    Expression ParseItem() {
        std::string label;
        if (AtLabel()) {
            label = Peek().text;
            next += 2;
        }
        const bool spread = label.empty() && Accept("...");
        Expression item = Labelled(std::move(label), ParseExpression());
        item.spread = spread;
        return item;
    }

    /// The items up to a closing bracket, as the operands of a new expression.
    Expression ParseBrackets(Kind kind, std::string_view close) {
        // Inside brackets commas separate the items, so a minus can subtract whatever its spacing.
        // The outer setting comes back after the closing bracket.
        const bool outer = std::exchange(spacesSeparate, false);
        Expression made = Make(kind);
        while (!Accept(close)) {
            made.operands.push_back(ParseItem());
            if (kind == Kind::ListOf && made.operands.size() == 1 && Accept("for")) {
                made.kind = Kind::Comprehension;
                made.targets = ParseTargets("in");
                // The operands are the item, the source and the condition, which is the constant
                // for true if none is written. ParseExpression would take the "if" after the
                // source for the start of "a if b else c" and demand an "else", so the source is
                // read without choices.
                made.operands.push_back(ParseLevel(kOr));
                made.operands.push_back(Accept("if") ? ParseExpression() : Constant(1.0));
                Expect(close);
                break;
            }
            if (Peek().text != close && !Accept(",")) Unexpected(fmt::format(R"("," or "{}")", close));
        }
        spacesSeparate = outer;
        return made;
    }

    // Reads "a if test else b" into the operands a, test and b, in that order. The last part is a
    // full expression, so "a if p else b if q else c" groups as a if p else (b if q else c).
    Expression ParseExpression() {
        Expression value = ParseLevel(kOr);
        if (!Accept("if")) return value;
        Expression test = ParseLevel(kOr);
        Expect("else");
        return Make(Kind::Choice, std::move(value), std::move(test), ParseExpression());
    }

    // Precedence climbing: takes operators of the given level or tighter. The right operand is
    // read one level higher, so equal levels group from the left: in "1 - 2 - 3" the right side of
    // the first minus stops at the second, which gives (1 - 2) - 3. In "1 + 2 * 3" it runs on
    // through the tighter "*".
    Expression ParseLevel(int level) {
        Expression left = ParsePrefix();
        // Lets an operator word serve as a label: in "f a in=3" the "in" starts a new argument.
        while (!AtLabel()) {
            const bool negated = Peek().text == "not" && Peek(1).text == "in";
            const auto* infix = std::ranges::find(kInfixes, Peek(negated ? 1 : 0).text, &Infix::text);
            if (infix == std::end(kInfixes) || infix->level < level) break;
            // A minus with a space before it but none after starts the next argument, while "a -
            // 1" and "a-1" subtract.
            if (spacesSeparate && infix->text == "-" && Peek().spaceBefore && !Peek(1).spaceBefore) break;
            next += negated ? 2 : 1;
            left = Make(infix->kind, std::move(left), ParseLevel(infix->level + 1));
            left.operation = infix->operation;
            if (negated) left = Make(Kind::Not, std::move(left));
        }
        return left;
    }

    Expression ParsePrefix() {
        // Comparisons bind tighter than "not", so "not a == b" negates the comparison, but "not a
        // and b" negates a alone.
        if (Accept("not")) return Make(Kind::Not, ParseLevel(kNot));
        if (!Accept("-")) return ParsePostfix();
        // No infix operator reaches kUnary, so the minus takes one operand with its postfixes:
        // "-a.x * 2" is (0 - a.x) * 2.
        Expression negated = Make(Kind::Binary, Constant(0.0), ParseLevel(kUnary));
        negated.operation = Operator::Subtract;
        // A negated number becomes a constant, so that Folded can still fold a list such as "[-1,
        // 2]". Subtracting from 0 turns "-0" into plain zero.
        const double* number = negated.operands[1].constant.IfNumber();
        return number ? Constant(0 - *number) : negated;
    }

    Expression ParsePostfix() {
        Expression value = ParsePrimary();
        while (true) {
            if (AcceptAttached(".")) {
                value = Make(Kind::Index, std::move(value), Constant(ParseName().text));
            } else if (AcceptAttached("[")) {
                const bool outer = std::exchange(spacesSeparate, false);
                value = Make(Kind::Index, std::move(value), ParseExpression());
                spacesSeparate = outer;
                Expect("]");
            } else {
                return value;
            }
        }
    }

    Expression ParsePrimary() {
        const Token& token = Peek();
        if (token.kind == Token::Kind::Word) return ParseWord();
        if (Accept("@")) return {.kind = Kind::Definition, .where = Here(), .name = ParseName()};
        if (Accept("{")) return ParseBrackets(Kind::RecordOf, "}");
        if (Accept("[")) return Folded(ParseBrackets(Kind::ListOf, "]"));
        if (Accept("(")) {
            Expression list = ParseBrackets(Kind::ListOf, ")");
            // The token at next - 2 is the one before the closing bracket. "(1)" is just the value
            // 1, while "(1,)", "(...a)" and "(x=1)" are lists of one item and "()" is an empty
            // list.
            const bool onlyGroups = list.operands.size() == 1 && tokens[next - 2].text != "," &&
                                    !list.operands[0].spread && list.operands[0].label.empty();
            return onlyGroups ? std::move(list.operands[0]) : Folded(std::move(list));
        }
        if (token.kind == Token::Kind::Symbol || AtEnd()) Unexpected("a value");
        ++next;
        if (token.kind == Token::Kind::Color) return Constant(ParseColor(token.text.substr(1)));
        if (token.kind == Token::Kind::Text) return ParseText(token.text.substr(1, token.text.size() - 2));
        double number = 0;
        const char* end = token.text.data() + token.text.size();
        // The lexer keeps trailing letters in the token, so "3m" arrives whole and fails because
        // the conversion stops at the "m".
        if (std::from_chars(token.text.data(), end, number).ptr != end)
            Fail(Here(), "\"{}\" is not a number", token.text);
        return Constant(number);
    }

    /// A list of constants is one constant.
    Expression Folded(Expression list) const {
        // Inner lists are folded already, so "[[1, 2], [3]]" becomes one constant too, and so does
        // an empty list. A single item that is computed, spread or labelled leaves the whole list
        // as it was.
        List items;
        for (const Expression& item : list.operands) {
            if (list.kind != Kind::ListOf || item.kind != Kind::Constant || item.spread || !item.label.empty())
                return list;
            items.push_back(item.constant);
        }
        return Constant(std::move(items));
    }

    Expression ParseWord() {
        if (Accept("true")) return Constant(1.0);
        if (Accept("false")) return Constant(0.0);
        if (Accept("none")) return Constant({});
        if (Accept("pi")) return Constant(glm::pi<double>());
        const size_t start = next;
        const Where where = Here();
        Name name = ParseName();
        Expression word = AcceptAttached("(") ? ParseBrackets(Kind::Call, ")") : Make(Kind::Variable);
        word.where = where;
        word.name = std::move(name);
        // A call is known by how its line begins and by its own words, never by its line number.
        word.site = CombineHashes(HashBytes(tokens[0].text), HashBytes(tokens[1].text));
        // Covers the tokens from the name through the closing bracket, so spacing, comments and
        // lines added above leave the site as it is, while a changed argument gives another. The
        // same call written twice in one statement has one site, and draws made with it from one
        // Chance continue a single sequence.
        for (size_t i = start; i < next; ++i) word.site = CombineHashes(word.site, HashBytes(tokens[i].text));
        return word;
    }

    // The operands alternate between literals and expressions and begin and end with a literal,
    // even an empty one: "a{b}" gives "a", b and "". A text without expressions is a plain
    // constant.
    Expression ParseText(std::string_view raw) {
        Expression text = Make(Kind::Text);
        std::string literal;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '{') {
                // Can't be 0, since the lexer measured the same braces before it accepted the
                // text.
                const size_t length = QuotedLength(raw.substr(i));
                text.operands.push_back(Constant(std::exchange(literal, {})));
                text.operands.push_back(content::ParseExpression(Here(), raw.substr(i + 1, length - 2)));
                i += length - 1;
            } else if (raw[i] == '\\') {
                // The lexer skips the character after a backslash when it looks for the closing
                // quote, so raw can't end in a lone backslash. Apart from "n", the character
                // stands for itself, which is how a text holds a quote or a brace.
                ++i;
                literal += raw[i] == 'n' ? '\n' : raw[i];
            } else {
                literal += raw[i];
            }
        }
        if (text.operands.empty()) return Constant(literal);
        text.operands.push_back(Constant(literal));
        return text;
    }

    std::string_view file;
    const std::vector<Token>& tokens;
    size_t next = 0;
    bool spacesSeparate = false;  // Among a statement's arguments, where `a -1` is two values.
};

/// Nests lines by their indentation.
class BlockParser {
public:
    BlockParser(std::string_view fileName, std::string_view text) : file(fileName), lines(Tokenize({file, 1}, text)) {}

    // Reads the lines at one indentation and returns at the first line further left. Deeper lines
    // are taken by ParseBelow, so one that turns up here fits no open block: with blocks at 0 and
    // 4, a line at 2 ends the inner one and fails in the outer.
    std::vector<Line> ParseBlock(int indent) {
        std::vector<Line> block;
        Line* openIf = nullptr;  // The `if` that an `else` would belong to.
        while (next < lines.size() && lines[next].indent >= indent) {
            LineParser parser(file, lines[next]);
            if (lines[next++].indent != indent) Fail(parser.Here(), "the indentation matches no line above");
            const bool isElse = parser.Accept("else");
            if (isElse && !openIf) Fail(parser.Here(), "else has no if");
            if (isElse && lines[next - 1].tokens[1].text != "if") {
                parser.ExpectEnd();
                // Clearing openIf makes a second "else" for the same "if" an error.
                std::exchange(openIf, nullptr)->otherwise = ParseBelow(indent);
                continue;
            }
            // An "else if" is stored in the otherwise of the "if" before it and becomes the open
            // "if" itself, so each link of a chain nests one level deeper. openIf is set anew
            // after each such line, because a growing block may move the lines it points to.
            Line& line = (isElse ? openIf->otherwise : block).emplace_back(parser.ParseLine());
            AddBlock(line, indent);
            openIf = line.kind == Line::Kind::If ? &line : nullptr;
        }
        return block;
    }

private:
    std::vector<Line> ParseBelow(int indent) {
        // The first deeper line sets the indentation for its whole block.
        return next < lines.size() && lines[next].indent > indent ? ParseBlock(lines[next].indent)
                                                                  : std::vector<Line>{};
    }

    void AddBlock(Line& line, int indent) {
        using enum Line::Kind;
        const bool defines = line.kind == Def || line.kind == Fn;
        // Since defs can't nest, one slots list is enough for the def being read.
        if (defines && indent > 0) Fail(line.where, "a def or fn belongs at the top level of a file");
        if (defines) slots.clear();
        if (line.kind == Children) slots.push_back(line.word.text);
        // Reading the block comes back to AddBlock for the lines in it, so "children" lines at any
        // depth add to slots. That is why slots is cleared before this call and copied to the def
        // after it.
        std::vector<Line> below = ParseBelow(indent);
        if (below.empty()) return;
        if (!line.block.empty() || std::ranges::count(std::array{Let, Set, Return, Assert, Error, Print}, line.kind)) {
            Fail(below[0].where, "this line is indented, but the one above takes no block");
        }
        line.block = std::move(below);
        if (defines) line.slots = slots;
    }

    std::string_view file;
    std::vector<TokenLine> lines;
    size_t next = 0;
    std::vector<std::string> slots;  // Of the def being read.
};

}  // namespace

// The file is one block at indentation 0, so an indented first statement fails.
std::vector<Line> Parse(std::string_view file, std::string_view text) {
    return BlockParser(file, text).ParseBlock(0);
}

// Accepts exactly one statement: blank text gives none, and a line break outside brackets can give
// two. The position passed in lets errors inside a quoted text name a line of the file.
Expression ParseExpression(Where where, std::string_view text) {
    const std::vector<TokenLine> lines = Tokenize(where, text);
    if (lines.size() != 1) Fail(where, "expected one value, not \"{}\"", text);
    return LineParser(where.file, lines[0]).ParseLoneExpression();
}

}  // namespace kerbside::content
