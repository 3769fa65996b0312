#pragma once

#include "contentc/language/Value.h"

namespace kerbside::content {

/// The value of one expression of the content language, such as a table's formula. It sees the built-in functions and
/// `variables`, but nothing that a .kerb file defines.
Value EvaluateExpression(std::string_view text, Where where, const Record& variables);

}  // namespace kerbside::content
