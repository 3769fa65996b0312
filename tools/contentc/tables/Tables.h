#pragma once

#include <map>
#include <string>
#include <vector>

#include "contentc/Build.h"
#include "contentc/tables/Csv.h"
#include "data/tables/GameDataManager.h"

namespace kerbside::content {

/// The 23 tables, gathered from tables/*.csv and from `row` statements, packed, and read back by the game's own reader.
/// What is wrong with a row is reported to the build, and the row is left out.
class Tables {
public:
    explicit Tables(Build& build);

    /// The bytes of "Data/data".
    const std::string& Packed() const { return packed; }
    const GameDataManager& Rows() const { return loaded; }

    /// Where a row was written; for a row that does not exist, the head of its table.
    Where WhereIs(std::string_view table, int id) const;
    /// Reports each cell of a "model" or "sprite" column that names something that has not been compiled.
    void CheckReferences(Build& build) const;

private:
    std::map<std::string_view, Csv> sources;
    std::string packed;
    GameDataManager loaded;
};

/// Reports every row that would break the game or leave it unfinishable.
void CheckTableRules(const Tables& tables, Build& build);

}  // namespace kerbside::content
