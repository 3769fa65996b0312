#pragma once

#include <string>
#include <string_view>

namespace kerbside {

class DataInputStream;

/// Is shown every column of a row, in the order of the packed file. Columns have these three types only.
class ColumnVisitor {
public:
    virtual ~ColumnVisitor() = default;
    virtual void operator()(std::string_view name, int& value) = 0;
    virtual void operator()(std::string_view name, float& value) = 0;
    virtual void operator()(std::string_view name, std::string& value) = 0;
};

/// Fills each column from the packed file.
class ColumnReader final : public ColumnVisitor {
public:
    explicit ColumnReader(DataInputStream& from) : reader(from) {}
    void operator()(std::string_view name, int& value) override;
    void operator()(std::string_view name, float& value) override;
    void operator()(std::string_view name, std::string& value) override;

private:
    DataInputStream& reader;
};

}  // namespace kerbside

// clang-format off
/// KERBSIDE_ROW(city, 123, (int, t_id), (String, modelPath)) declares t_cityBean, the row of the table with id 123: for
/// each column a field `m_modelPath` and a reader `modelPath()`. The packed format and the names in the table's CSV
/// file follow from the same list.
#define KERBSIDE_ROW(table, tableId, ...)                                                                              \
    struct t_##table##Bean {                                                                                           \
        using String = std::string;                                                                                    \
        static constexpr std::string_view kTableName = #table;                                                         \
        static constexpr int kTableId = tableId;                                                                       \
        KERBSIDE_EACH(KERBSIDE_COLUMN_FIELD, __VA_ARGS__)                                                              \
        void VisitColumns(ColumnVisitor& visit) { KERBSIDE_EACH(KERBSIDE_COLUMN_VISIT, __VA_ARGS__) }                  \
        void LoadData(DataInputStream* reader) {                                                                       \
            if (!reader) return;                                                                                       \
            ColumnReader read(*reader);                                                                                \
            VisitColumns(read);                                                                                        \
        }                                                                                                              \
    }
#define KERBSIDE_COLUMN_FIELD(Type, column) Type m_##column{}; const Type& column() const { return m_##column; }
#define KERBSIDE_COLUMN_VISIT(Type, column) visit(#column, m_##column);

// Applies a macro to each of up to 40 bracketed argument lists.
#define KERBSIDE_EACH(Macro, ...) KERBSIDE_RESCAN(KERBSIDE_EACH_STEP(Macro, __VA_ARGS__))
#define KERBSIDE_EACH_STEP(Macro, first, ...) Macro first __VA_OPT__(KERBSIDE_EACH_AGAIN KERBSIDE_BRACKETS(Macro, __VA_ARGS__))
#define KERBSIDE_EACH_AGAIN() KERBSIDE_EACH_STEP
#define KERBSIDE_BRACKETS ()
#define KERBSIDE_RESCAN(...) KERBSIDE_RESCAN_13(KERBSIDE_RESCAN_13(KERBSIDE_RESCAN_13(__VA_ARGS__)))
#define KERBSIDE_RESCAN_13(...) KERBSIDE_RESCAN_4(KERBSIDE_RESCAN_4(KERBSIDE_RESCAN_4(__VA_ARGS__)))
#define KERBSIDE_RESCAN_4(...) KERBSIDE_RESCAN_1(KERBSIDE_RESCAN_1(KERBSIDE_RESCAN_1(__VA_ARGS__)))
#define KERBSIDE_RESCAN_1(...) __VA_ARGS__
// clang-format on
