/*
 * Parses a table from comma-separated text into named columns and rows of values. ReadCsv goes
 * line by line: the first line that is neither blank nor a # comment becomes the columns, and
 * later ones go through Split and AddRows. The functions that take cells eat the line from the
 * front, so each continues where the last one stopped. A row with a range of ids is written out
 * once for each id, with its formulas worked out anew.
 */
#include "contentc/tables/Csv.h"

#include "contentc/language/Expression.h"
#include "engine/core/ParseNumber.h"

namespace kerbside::content {
namespace {

// The flag outlives the quotes themselves, so that ValueOf can keep a quoted "7" or "=id" as text.
struct Cell {
    std::string text;
    bool quoted = false;
};

std::string_view Trimmed(std::string_view text) {
    // Dropping \r lets files with Windows line ends through.
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

/// Takes a "quoted" cell off the front. In it, "" is a quote and \n a line break.
Cell TakeQuoted(std::string_view& line, Where where) {
    Cell cell{.quoted = true};
    for (line.remove_prefix(1); !line.empty();) {
        // Pairs are tested before the single quote, or the first half of "" would close the cell.
        if (line.starts_with("\"\"") || line.starts_with("\\n")) {
            cell.text += line[0] == '"' ? '"' : '\n';
            line.remove_prefix(2);
            continue;
        }
        const char letter = line[0];
        line.remove_prefix(1);
        if (letter == '"') return cell;
        cell.text += letter;
    }
    Fail(where, "a quote is never closed");
}

/// Takes a plain cell off the front. A formula may hold commas within its brackets.
Cell TakePlain(std::string_view& line) {
    size_t end = 0;
    for (int depth = 0; end < line.size() && (line[end] != ',' || depth > 0); ++end) {
        // Brackets count only in a cell that begins with "=". In "=max(id, 3), 5" the first comma
        // is at depth 1 and stays in the cell, and the second ends it.
        if (line[0] == '=') depth += (line[end] == '(' || line[end] == '[') - (line[end] == ')' || line[end] == ']');
    }
    Cell cell{std::string(Trimmed(line.substr(0, end)))};
    line.remove_prefix(end);
    return cell;
}

std::vector<Cell> Split(std::string_view line, Where where) {
    std::vector<Cell> cells;
    // The step of the loop removes the comma. After a comma at the line's end one more empty cell
    // is taken, so "a," has two cells.
    for (;; line.remove_prefix(1)) {
        line = Trimmed(line);
        cells.push_back(line.starts_with('"') ? TakeQuoted(line, where) : TakePlain(line));
        line = Trimmed(line);
        if (line.empty()) return cells;
        // Only a quoted cell can get here, as a plain one stops at a comma or at the end.
        if (line[0] != ',') Fail(where, "a comma must follow a closing quote");
    }
}

struct IdRange {
    int first, last;
};

/// "7", or "1-40" with both ends included.
IdRange ReadIds(std::string_view text, Where where) {
    // The limit on rows stops a mistyped range from filling memory: 1-10000 is still allowed,
    // 1-10001 is not.
    constexpr int kHighestId = 1'000'000, kMostRows = 10'000;
    const size_t dash = text.find('-');
    const std::optional<int> first = ParseNumber<int>(text.substr(0, dash));
    const std::optional<int> last = dash == text.npos ? first : ParseNumber<int>(text.substr(dash + 1));
    if (!first || !last || *last < *first || *last > kHighestId || *last - *first >= kMostRows) {
        Fail(where, "\"{}\" is neither an id nor a range of ids such as 1-40", text);
    }
    return {*first, *last};
}

Value ValueOf(const Cell& cell, double id, Where where) {
    if (!cell.quoted && cell.text.starts_with('=')) return EvaluateExpression(cell.text.substr(1), where, {{"id", id}});
    const std::optional<double> number = cell.quoted ? std::nullopt : ParseNumber<double>(cell.text);
    return number ? Value(*number) : Value(cell.text);
}

void AddRows(Csv& csv, const std::vector<Cell>& cells, Where where) {
    if (cells.size() != csv.columns.size()) {
        Fail(where, "this row has {} cells, but the table has {} columns", cells.size(), csv.columns.size());
    }
    const IdRange ids = ReadIds(cells[0].text, where);
    // With ids 1-3, a cell "=id*10" gives 10, 20 and 30. The rows of a range share one source
    // line, so errors in them point there.
    for (double id = ids.first; id <= ids.last; ++id) {
        Record row{{"t_id", id}};
        for (size_t i = 1; i < cells.size(); ++i) row.push_back({csv.columns[i].name, ValueOf(cells[i], id, where)});
        csv.rows.push_back({where, std::move(row)});
    }
}

void AddColumns(Csv& csv, const std::vector<Cell>& cells, Where where) {
    csv.header = where;
    for (const Cell& cell : cells) {
        // Only the first colon splits, and anything after it belongs to refersTo.
        const size_t colon = cell.text.find(':');
        Csv::Column column{cell.text.substr(0, colon), colon == cell.text.npos ? "" : cell.text.substr(colon + 1)};
        if (std::ranges::count(csv.columns, column.name, &Csv::Column::name))
            Fail(where, "{} is named twice", column.name);
        csv.columns.push_back(std::move(column));
    }
    // Split returns at least one cell, so there is a first column to look at. AddRows relies on it
    // when it reads the ids from cell 0.
    if (csv.columns[0].name != "t_id") Fail(where, "the first column must be t_id");
}

}  // namespace

Csv ReadCsv(std::string_view file, std::string_view text) {
    Csv csv{.header = {file}};
    // The line number also goes up for blank lines and comments, so that errors name the line as
    // an editor shows it.
    for (Where where{file}; !text.empty(); ++where.line) {
        // Lines are split before quotes are looked at, so a quoted cell can't span two lines and
        // needs \n for a break.
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == text.npos ? "" : text.substr(end + 1);
        if (line.empty() || line[0] == '#') continue;
        (csv.columns.empty() ? AddColumns : AddRows)(csv, Split(line, where), where);
    }
    return csv;
}

}  // namespace kerbside::content
