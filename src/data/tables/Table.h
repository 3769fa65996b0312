#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/tables/Columns.h"

namespace kerbside::Data::Containers {

/// What the reader and the content compiler need of a table, whatever its row type.
class AnyTable {
public:
    virtual ~AnyTable() = default;
    AnyTable(const AnyTable&) = delete;

    /// Its id in the packed file.
    int Id() const { return tableId; }
    /// "city" for the table of t_cityBean.
    std::string_view Name() const { return name; }
    /// Shows the columns of a blank row.
    virtual void VisitColumns(ColumnVisitor& visit) const = 0;

    /// Replaces the rows. A row that cannot be read, or whose id is taken, is logged and ends the load.
    void loadDataFromBin(DataInputStream& reader, int rowCount);

    bool isLoad = false;

protected:
    struct Added {
        int id;
        bool isNew;
    };

    AnyTable(int id, std::string_view tableName) : tableId(id), name(tableName) {}

private:
    virtual void Clear() = 0;
    virtual Added ReadRow(DataInputStream& reader) = 0;

    int tableId;
    std::string_view name;
};

template <class Row>
class Table final : public AnyTable {
public:
    Table() : AnyTable(Row::kTableId, Row::kTableName) {}

    /// Null when there is no such row.
    const Row* GetBean(int id) const {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }
    const std::vector<const Row*>& getList() const { return list; }
    const std::map<int, const Row*>& getMap() const { return map; }

    /// Appends a row; false if its id was taken. Tests make small tables with it: `Add({.m_t_id = 1, .m_coinBase =
    /// 5})`.
    bool Add(Row row) {
        list.push_back(&rows.emplace_back(std::move(row)));
        return map.emplace(list.back()->m_t_id, list.back()).second;
    }

    void VisitColumns(ColumnVisitor& visit) const override { Row{}.VisitColumns(visit); }

    std::vector<const Row*> list;   // In file order.
    std::map<int, const Row*> map;  // The first row of each id.

private:
    void Clear() override {
        list.clear();
        map.clear();
        rows.clear();
    }
    Added ReadRow(DataInputStream& reader) override {
        Row row;
        row.LoadData(&reader);
        const int id = row.m_t_id;
        return {id, Add(std::move(row))};
    }

    std::deque<Row> rows;
};

}  // namespace kerbside::Data::Containers
