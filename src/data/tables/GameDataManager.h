#pragma once

#include <string_view>
#include <vector>

#include "data/tables/Beans.h"
#include "data/tables/Table.h"

namespace kerbside::Data::Containers {

/// Holds the 23 tables. Most code asks BeanManager instead.
class GameDataManager {
public:
    static GameDataManager& Instance();
    GameDataManager();
    ~GameDataManager();

    /// Reads the packed file: records of table id, byte count, row count and rows. What is wrong with it is logged,
    /// and the rows read so far stay.
    void loadAll(std::string_view data);
    /// Whether the tables hold enough to start the first city. If not, logs which are wanting.
    bool CheckReadyToPlay() const;

    std::vector<AnyTable*> Tables();

    Table<t_languageBean> t_languageContainer;
    Table<t_cleanerBean> t_cleanerContainer;
    Table<t_speedBean> t_speedContainer;
    Table<t_garbageBean> t_garbageContainer;
    Table<t_buildingBean> t_buildingContainer;
    Table<t_buildingBufferBean> t_buildingBufferContainer;
    Table<t_cityBean> t_cityContainer;
    Table<t_cityLevelBean> t_cityLevelContainer;
    Table<t_adBean> t_adContainer;
    Table<t_earnLevelBean> t_earnLevelContainer;
    Table<t_adBufferBean> t_adBufferContainer;
    Table<t_shopBean> t_shopContainer;
    Table<t_slotsBean> t_slotsContainer;
    Table<t_signBean> t_signContainer;
    Table<t_decorationBean> t_decorationContainer;
    Table<t_decoration_partBean> t_decoration_partContainer;
    Table<t_questBean> t_questContainer;
    Table<t_thiefBean> t_thiefContainer;
    Table<t_boxBean> t_boxContainer;
    Table<t_levelupBean> t_levelupContainer;
    Table<t_roleLevelBean> t_roleLevelContainer;
    Table<t_idleBean> t_idleContainer;
    Table<t_carBean> t_carContainer;
};

}  // namespace kerbside::Data::Containers

namespace kerbside {
using Data::Containers::GameDataManager;
}
