/*
 * Cuts source text into tokens and groups them into statements for the parser. Tokenize walks the
 * text once, handles spaces, line ends and comments itself, and leaves the rest to ReadToken,
 * which picks a kind by the first character and measures the token. Tokens are views into the
 * source, so the text must outlive the lines returned. An open bracket or a trailing comma carries
 * a statement over a line end.
 */
#include "contentc/language/Lexer.h"

#include <algorithm>

namespace kerbside::content {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWordPart(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

size_t Skip(std::string_view text, size_t from, bool (*accepts)(char)) {
    while (from < text.size() && accepts(text[from])) ++from;
    return from;
}

/// 0 where the "#" starts a comment.
size_t ColorLength(std::string_view text) {
    // Takes the whole word after the "#", so "#fade" with its four digits and "#facts" with other
    // letters both give 0, while "#fa0" gives 4.
    const std::string_view digits = text.substr(1, Skip(text, 1, IsWordPart) - 1);
    const bool isHex = digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos;
    return isHex && (digits.size() == 3 || digits.size() == 6 || digits.size() == 8) ? digits.size() + 1 : 0;
}

size_t NumberLength(std::string_view text) {
    size_t end = Skip(text, 0, IsDigit);
    // A dot belongs to the number unless it starts a range: "1.5" is one token, "1..5" is three.
    if (text.substr(end).starts_with('.') && !text.substr(end).starts_with("..")) ++end;
    return Skip(text, end, IsWordPart);  // Letters too, so that "3m" is refused as a whole.
}

Token ReadToken(std::string_view text, Where where) {
    const auto token = [&](Token::Kind kind, size_t length) { return Token{kind, text.substr(0, length), where.line}; };
    const char first = text[0];
    if (IsDigit(first) || (first == '.' && text.size() > 1 && IsDigit(text[1]))) {
        return token(Token::Kind::Number, NumberLength(text));
    }
    if (IsWordPart(first)) return token(Token::Kind::Word, Skip(text, 0, IsWordPart));
    if (first == '#') return token(Token::Kind::Color, ColorLength(text));
    if (first == '"') {
        const size_t length = QuotedLength(text);
        if (length == 0) Fail(where, "a text is not closed");
        return token(Token::Kind::Text, length);
    }
    // Longer symbols come first; with ".." ahead of "...", a spread would be read as ".." and ".".
    for (const std::string_view symbol : {"...", "..", "==", "!=", "<=", ">=", "++"}) {
        if (text.starts_with(symbol)) return token(Token::Kind::Symbol, symbol.size());
    }
    if (first == '\t') Fail(where, "use spaces, not tabs");
    if (std::string_view("()[]{}=<>+-*/%,.:@").find(first) == text.npos) {
        Fail(where, "unexpected character in \"{}\"", text.substr(0, text.find_first_of(" \n")));
    }
    return token(Token::Kind::Symbol, 1);
}

}  // namespace

size_t QuotedLength(std::string_view text) {
    const bool isText = text[0] == '"';
    for (size_t i = 1; i < text.size() && text[i] != '\n'; ++i) {
        // The closing mark is tested first, so a quote ends a text but opens one inside braces. In
        // "a{b}" the inner call returns 3, the scan moves on to the last quote, and the result is
        // 6.
        if (text[i] == (isText ? '"' : '}')) return i + 1;
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{' || text[i] == '"') {
            const size_t inner = QuotedLength(text.substr(i));
            if (inner == 0) break;
            i += inner - 1;
        }
    }
    return 0;
}

std::vector<TokenLine> Tokenize(Where where, std::string_view text) {
    std::vector<TokenLine> lines;
    TokenLine current;
    std::vector<Token> openBrackets;
    int spaces = 0;
    const auto endLine = [&] {
        if (current.tokens.empty()) return;
        // Gives each statement at least two tokens, so the parser can read tokens[1] without a
        // check.
        current.tokens.push_back({Token::Kind::End, "", current.tokens.back().line});
        lines.push_back(std::move(current));
        current = {};
    };

    while (!text.empty()) {
        size_t length = 1;
        if (text[0] == ' ' || text[0] == '\r') {
            ++spaces;
        } else if (text[0] == '\n') {
            const bool goesOn = !openBrackets.empty() || (!current.tokens.empty() && current.tokens.back().text == ",");
            if (!goesOn) endLine();
            // A line end inside a statement counts as a space, so a bracket that opens the next
            // line is not attached to the word before it.
            spaces = goesOn ? 1 : 0;
            ++where.line;
        } else if (text[0] == '#' && (current.tokens.empty() || ColorLength(text) == 0)) {
            // At the start of a statement even "#fff" is a comment. The newline is left for the
            // next round, which ends the statement.
            length = std::min(text.find('\n'), text.size());
        } else {
            Token token = ReadToken(text, where);
            token.spaceBefore = spaces > 0;
            if (current.tokens.empty()) current.indent = spaces;
            if (token.text == "(" || token.text == "[" || token.text == "{") openBrackets.push_back(token);
            if (token.text == ")" || token.text == "]" || token.text == "}") {
                if (openBrackets.empty()) Fail(where, "\"{}\" closes nothing", token.text);
                openBrackets.pop_back();
            }
            current.tokens.push_back(token);
            length = token.text.size();
            spaces = 0;
        }
        text.remove_prefix(length);
    }
    if (!openBrackets.empty()) Fail({where.file, openBrackets[0].line}, "\"{}\" is not closed", openBrackets[0].text);
    endLine();
    return lines;
}

}  // namespace kerbside::content
