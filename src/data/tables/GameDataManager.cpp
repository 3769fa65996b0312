/*
 * Fills the tables from one run of packed bytes, then tells whether enough rows arrived to start.
 * loadAll reads a record's header and hands the stream to the table with that id, which reads its
 * own rows. A failure among the rows is caught in that table, and loadAll moves on by the record's
 * byte count. CheckReadyToPlay looks at what was kept, so it belongs after loadAll.
 */
#include "data/tables/GameDataManager.h"

#include "data/tables/DataInputStream.h"
#include "engine/core/Globals.h"
#include "engine/core/Log.h"

namespace kerbside {

// The name is ignored, here and in the overloads below. A value is known by its place alone, so
// columns must be visited in the order in which the bytes hold them.
void ColumnReader::operator()(std::string_view /*name*/, int& value) {
    value = reader.ReadInt();
}

void ColumnReader::operator()(std::string_view /*name*/, float& value) {
    value = reader.ReadFloat();
}

void ColumnReader::operator()(std::string_view /*name*/, std::string& value) {
    value = reader.ReadUTF();
}

namespace Data::Containers {

void AnyTable::loadDataFromBin(DataInputStream& reader, int rowCount) {
    isLoad = true;
    Clear();
    try {
        for (int i = 0; i < rowCount; ++i) {
            const Added row = ReadRow(reader);
            if (row.isNew) continue;
            log::Error("t_{}Container same key:{}", name, row.id);
            // Ends the load through the same catch as a short read. Add has already put the row in
            // the list, while the map keeps the earlier one.
            throw DataInputStream::Failure("two rows have one id");
        }
    } catch (const DataInputStream::Failure& failure) {
        log::Error("import data error: {} in t_{}Bean.bytes", failure.what(), name);
    }
}

GameDataManager& GameDataManager::Instance() {
    return Global<GameDataManager>();
}

GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

// loadAll finds tables through this list alone, so records of a table left out of it would be
// skipped.
std::vector<AnyTable*> GameDataManager::Tables() {
    return {&t_languageContainer,  &t_cleanerContainer,        &t_speedContainer,      &t_garbageContainer,
            &t_buildingContainer,  &t_buildingBufferContainer, &t_cityContainer,       &t_cityLevelContainer,
            &t_adContainer,        &t_earnLevelContainer,      &t_adBufferContainer,   &t_shopContainer,
            &t_slotsContainer,     &t_signContainer,           &t_decorationContainer, &t_decoration_partContainer,
            &t_questContainer,     &t_thiefContainer,          &t_boxContainer,        &t_levelupContainer,
            &t_roleLevelContainer, &t_idleContainer,           &t_carContainer};
}

void GameDataManager::loadAll(std::string_view data) {
    constexpr int kHeaderSize = 12;
    DataInputStream reader(data);
    while (reader.Available() >= kHeaderSize) {
        const int tableId = reader.ReadInt();
        const int64_t byteCount = reader.ReadInt();
        const int rowCount = reader.ReadInt();
        const int before = reader.Available();
        for (AnyTable* table : Tables()) {
            if (table->Id() == tableId) table->loadDataFromBin(reader, rowCount);
        }
        // Steps over what was left unread: with a byte count of 100 and 80 bytes read, 20 remain.
        // For an unknown id nothing was read, so the whole record is passed over.
        reader.Skip(byteCount - (before - reader.Available()));
    }
    if (reader.Available() > 0) log::Error("import data error: the data ends inside a record's header");
}

bool GameDataManager::CheckReadyToPlay() const {
    std::string wanting;
    const auto need = [&wanting](const auto& table, int id) {
        if (!table.GetBean(id)) wanting += fmt::format("{}{} {}", wanting.empty() ? "" : ", ", table.Name(), id);
    };
    need(t_languageContainer, 1);
    need(t_cityContainer, 1);
    need(t_carContainer, 1);
    need(t_speedContainer, 1);
    need(t_earnLevelContainer, 1);
    need(t_levelupContainer, 1);
    for (const int id : {1, 200, 300, 400, 500}) need(t_cleanerContainer, id);
    if (!wanting.empty()) {
        log::Error("The game cannot start: its tables (Data/data) are missing or damaged. These rows are wanting: {}",
                   wanting);
    }
    return wanting.empty();
}

}  // namespace Data::Containers
}  // namespace kerbside
