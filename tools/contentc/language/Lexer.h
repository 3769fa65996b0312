#pragma once

#include <string_view>
#include <vector>

#include "contentc/Error.h"

namespace kerbside::content {

struct Token {
    enum class Kind { Word, Number, Text, Color, Symbol, End };

    Kind kind = Kind::End;
    std::string_view text;  // As written; a text has its quotes.
    int line = 0;
    bool spaceBefore = true;
};

/// One statement's tokens, however many lines it runs over. The last is an End.
struct TokenLine {
    int indent = 0;
    std::vector<Token> tokens;
};

/// Splits source text that begins at `start`. Blank lines and comments leave nothing.
std::vector<TokenLine> Tokenize(Where start, std::string_view text);

/// The length of the quoted text, or of the {expression} inside one, with which `text` begins; 0 if it is not closed.
size_t QuotedLength(std::string_view text);

}  // namespace kerbside::content
