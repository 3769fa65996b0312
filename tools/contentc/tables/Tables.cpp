/*
 * Turns the game's tables into one block of bytes and checks what they say. The constructor of
 * Tables gathers rows by table, from CSV files first and `row` statements second; PackRecord then
 * gives missing ids, drops repeats and encodes each row through RowWriter. The same bytes are
 * loaded back, so the checks that follow read what the packed data really holds.
 * CheckAndPackTables drives this order and writes the block once packing has added no error.
 */
#include "contentc/tables/Tables.h"

#include <bit>
#include <cfloat>
#include <climits>

#include "data/tables/DataInputStream.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace kerbside::content {
namespace {

using Data::Containers::AnyTable;

// Writes the highest byte first: 300 in two bytes becomes 1 and 44. Bytes of the value above
// byteCount are dropped, so callers check the range first where it matters.
void AppendBigEndian(std::string& bytes, auto value, int byteCount = 4) {
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 255);
}

/// Packs one row. A column that the row leaves out or leaves empty is 0 or an empty text.
class RowWriter final : public ColumnVisitor {
public:
    // VisitColumns calls back once per column, and the order of those calls is the order of the
    // bytes. The columns seen on the way are then compared with the row's cells, so a misspelt
    // column name fails instead of being ignored.
    static std::string Pack(const AnyTable& table, const Csv::Row& row) {
        RowWriter writer(row);
        table.VisitColumns(writer);
        for (const Named& cell : row.cells) {
            if (!writer.columns.contains(cell.name))
                Fail(row.where, "the {} table has no column {}", table.Name(), cell.name);
        }
        return std::move(writer.bytes);
    }

private:
    explicit RowWriter(const Csv::Row& source) : row(source) {}

    void operator()(std::string_view name, int& /*blank*/) override {
        const double number = Number(name, INT_MAX);
        // Number has already refused what does not fit an int, so a fraction such as 2.5 is what
        // remains to be caught before ToInt.
        if (number != std::floor(number)) Fail(row.where, "{} must be a whole number, not {}", name, number);
        AppendBigEndian(bytes, ToInt(number));
    }

    void operator()(std::string_view name, float& /*blank*/) override {
        AppendBigEndian(bytes, std::bit_cast<uint32_t>(static_cast<float>(Number(name, FLT_MAX))));
    }

    void operator()(std::string_view name, std::string& /*blank*/) override {
        const Value* cell = Cell(name);
        const std::string text = cell ? cell->ToText() : "";
        // The length goes in front as two bytes and counts bytes, not characters, so 65535 is the
        // most it can hold. "abc" is packed as 0, 3 and then its three letters.
        if (text.size() > UINT16_MAX) Fail(row.where, "{} is longer than {} bytes", name, UINT16_MAX);
        if (ToValidUtf8(text) != text) Fail(row.where, "{} is not UTF-8", name);
        AppendBigEndian(bytes, text.size(), 2);
        bytes += text;
    }

    const Value* Cell(std::string_view name) {
        // Noted even when the row has no such cell, since Pack uses the set as the list of columns
        // the table knows.
        columns.insert(name);
        const Value* cell = Find(row.cells, name);
        return cell && cell->IfText() && cell->IfText()->empty() ? nullptr : cell;
    }

    double Number(std::string_view name, double largest) {
        const Value* cell = Cell(name);
        const double number = cell ? cell->As<double>(row.where, name) : 0;
        // Written as a negated comparison so that a NaN, which compares false with everything, is
        // refused as well.
        if (!(std::abs(number) <= largest)) Fail(row.where, "{} is out of range: {}", name, number);
        return number;
    }

    const Csv::Row& row;
    std::set<std::string_view> columns;
    std::string bytes;
};

// Empty when the cell is missing or is not a number. PackRecord takes that as a request for an id,
// and WhereIs never matches such a row.
std::optional<int> IdOf(const Csv::Row& row) {
    const Value* id = Find(row.cells, "t_id");
    return id && id->IfNumber() ? std::optional(ToInt(*id->IfNumber())) : std::nullopt;
}

/// One table's record. Rows without an id take the next free ones, and a row that repeats an earlier one is dropped.
std::string PackRecord(Build& build, const AnyTable& table, std::vector<Csv::Row>& rows) {
    int lastId = 0;
    // New ids start above the highest one written anywhere in the table, so they cannot collide
    // with a row further down. With ids 3 and 7 and two rows without, the two get 8 and 9.
    for (const Csv::Row& row : rows) lastId = std::max(lastId, IdOf(row).value_or(0));

    std::string body;
    std::set<std::string> seen;
    std::map<int, Where> ids;
    for (Csv::Row& row : rows) {
        build.Try([&] {
            // Compared before an id is given; afterwards two equal rows without ids would differ
            // by their ids and both be kept.
            if (!seen.insert(RowWriter::Pack(table, row)).second) return;
            // The id is written into the row itself, which lives in `sources`, so WhereIs can find
            // the row by it later.
            if (!IdOf(row)) Set(row.cells, "t_id", lastId += 1);
            const auto [earlier, isNew] = ids.emplace(*IdOf(row), row.where);
            // An exact repeat was dropped above, so a row that gets here shares the id but differs
            // in some other column.
            if (!isNew)
                Fail(row.where, "id {} is taken by {}:{}", earlier->first, earlier->second.file, earlier->second.line);
            // Packed a second time because the first bytes were made before the id was filled in.
            body += RowWriter::Pack(table, row);
        });
    }
    std::string record;
    AppendBigEndian(record, table.Id());
    // The body has to be complete before the header is written, as its size and the number of rows
    // kept come first. Each accepted row has one entry in `ids`, which makes that map the row
    // count.
    AppendBigEndian(record, body.size());
    AppendBigEndian(record, ids.size());
    return record + body;
}

void CheckAndPackTables(Build& build) {
    if (build.Sources("tables", ".csv").empty()) return;
    // Counted from here so that errors of earlier steps do not keep the tables from being checked.
    const size_t earlierErrors = build.Errors().size();
    const Tables tables(build);
    if (build.Errors().size() > earlierErrors) return;  // The rules would only complain of the rows left out.
    CheckTableRules(tables, build);
    tables.CheckReferences(build);
    build.Write("Data/data", tables.Packed());
}

// Late, because rows may name any model or sprite.
KERBSIDE_CONTENT_STEP(CheckAndPackTables, Stage::Check, "row");

}  // namespace

Tables::Tables(Build& build) {
    // Each known table gets an entry up front, even if nothing fills it. That lets sourceOf tell
    // an unknown name from an empty table, and gives WhereIs a place to name until a CSV file
    // supplies a better one.
    for (const AnyTable* table : loaded.Tables()) sources[table->Name()].header = {"tables"};
    const auto sourceOf = [this](std::string_view name, Where where) -> Csv& {
        const auto found = sources.find(name);
        if (found == sources.end()) Fail(where, "there is no table called \"{}\"", name);
        return found->second;
    };

    for (const std::string_view file : build.Sources("tables", ".csv")) {
        const size_t start = file.find('/') + 1;
        // The table's name is the path without its folder and extension: in "tables/shop.csv" the
        // name starts at 7 and the dot is at 11, which leaves the four letters "shop".
        const std::string_view name = file.substr(start, file.rfind('.') - start);
        build.Try([&] { sourceOf(name, {file}) = ReadCsv(file, *build.Source(file)); });
    }
    // Must follow the files, because reading a file replaces the table's whole entry, rows
    // included.
    for (const Statement* row : build.Statements("row")) {
        build.Try([&] { sourceOf(row->At<std::string>(0), row->where).rows.push_back({row->where, row->named}); });
    }

    for (const AnyTable* table : loaded.Tables()) packed += PackRecord(build, *table, sources[table->Name()].rows);
    loaded.loadAll(packed);
}

Where Tables::WhereIs(std::string_view table, int id) const {
    const Csv& csv = sources.at(table);
    // Finds the first row with the id, including ids that PackRecord filled in. The table name
    // must be a known one, since `at` throws otherwise.
    const auto row = std::ranges::find(csv.rows, id, IdOf);
    return row == csv.rows.end() ? csv.header : row->where;
}

void Tables::CheckReferences(Build& build) const {
    constexpr std::string_view kSprite = "sprite=";
    for (const auto& [table, csv] : sources) {
        for (const auto& [column, refersTo] : csv.columns) {
            // The text comes from the column's heading, after the colon; a column without it
            // refers to nothing and is not checked.
            if (refersTo.empty()) continue;
            const bool isSprite = refersTo.starts_with(kSprite);
            if (!isSprite && refersTo != "model") {
                build.Report(csv.header, fmt::format("after \"{}:\" write model or sprite=ATLAS", column));
                continue;
            }
            for (const Csv::Row& row : csv.rows) {
                const Value* cell = Find(row.cells, column);
                const std::string name = cell ? cell->ToText() : "";
                if (name.empty() || name == "none" || name == "0") continue;  // These stand for no picture.
                // With "sprite=Shop" the first 7 characters are cut off and the sprite is looked
                // up in "SpriteAtlas/Shop".
                const bool exists = isSprite
                                        ? FindSprite("SpriteAtlas/" + refersTo.substr(kSprite.size()), name) != nullptr
                                        : Resources::HasModel(name);
                if (!exists)
                    build.Report(row.where,
                                 fmt::format("{} names \"{}\", which is missing ({})", column, name, refersTo));
            }
        }
    }
}

}  // namespace kerbside::content
