#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contentc/language/Value.h"

namespace kerbside::content {

/// A table's source, with its id ranges and formulas worked out. docs/tables.md describes the form.
struct Csv {
    struct Column {
        std::string name;
        std::string refersTo;  // What followed a colon: "model", or "sprite=ATLAS".
    };
    struct Row {
        Where where;
        Record cells;  // A number for each unquoted cell that spells one, else a text.
    };

    Where header;
    std::vector<Column> columns;
    std::vector<Row> rows;
};

/// Throws an Error at the first bad line. `file` must outlive the result.
Csv ReadCsv(std::string_view file, std::string_view text);

}  // namespace kerbside::content
