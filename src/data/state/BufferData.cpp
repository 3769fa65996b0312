#include "data/state/BufferData.h"

#include <set>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"

namespace kerbside {
namespace {

/// The bonuses are asked for every step, so each building without a row is logged only once.
struct UnknownBuildings {
    std::set<std::string> logged;
};

/// Calls `add` with the bonus's value, once for each owned building that gives it.
void ForEachOwned(BuildingBonus kind, auto add) {
    const BeanManager& beans = BeanManager::Instance();
    for (const std::string& name : GameData::Instance().commonData.DataSource().OwnBuildings) {
        const t_buildingBean* building = beans.GetBuildingBean(name);
        if (building && building->m_bufferType != kind) continue;
        if (const t_buildingBufferBean* bonus = building ? beans.GetBuildingBufferBean(kind) : nullptr) {
            add(bonus->m_value);
        } else if (Global<UnknownBuildings>().logged.insert(name).second) {
            log::Error("The tables have no bonus for the owned building \"{}\"", name);
        }
    }
}

float Factor(BuildingBonus kind) {
    float factor = 1;
    ForEachOwned(kind, [&factor](float value) { factor += value; });
    return factor;
}

int Count(BuildingBonus kind) {
    int count = 0;
    ForEachOwned(kind, [&count](float value) { count = SaturatingAdd(count, ToInt(value)); });
    return count;
}

}  // namespace

float BufferData::GetBuildBufferMultySpeed() {
    return Factor(kBonusSpeed);
}

int BufferData::GetBuildBufferAddNormalCleaner() {
    return Count(kBonusCleaners);
}

int BufferData::GetBuildBufferDiamondOutput() {
    return Count(kBonusDiamondOutput);
}

float BufferData::GetBuildBufferOfflineReward() {
    return Factor(kBonusOfflineIncome);
}

}  // namespace kerbside
