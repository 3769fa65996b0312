#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Beans.h"
#include "framework/base/Singleton.h"

namespace kerbside {

/// Rows of one table, in file order.
template <class Row>
using Rows = std::vector<const Row*>;

/// The queries over the tables. A query for one row gives null when there is none.
class BeanManager final : public Singleton<BeanManager> {
public:
    // By id.
    const t_cityBean* GetCityBean(int cityId) const;
    const t_cleanerBean* GetCleanerBean(int id) const;
    // A level without a row is logged.
    const t_earnLevelBean* GetEarnLevelBean(int lv) const;
    const t_speedBean* GetSpeedBean(int lv) const;
    const t_carBean* GetCarBean(int id) const;
    const t_slotsBean* GetSLotsBenansWithId(int id) const;
    const t_levelupBean* GetLevelupBean(int id) const;
    const t_buildingBufferBean* GetBuildingBufferBean(int bufferId) const;
    const t_roleLevelBean* GetNextLevelBean(int nextId) const;
    const t_signBean* GetSignBeanWithid(int id) const;
    const t_questBean* GetQuestBeanWithId(int id) const;
    const t_thiefBean* GetThiefBean(int id) const;
    const t_adBufferBean* GetAdBufferBean(int id) const;

    // By name: the first match.
    const t_decoration_partBean* GetDecorationPartBean(std::string_view partName) const;
    const t_garbageBean* GetGarbageBean(std::string_view name) const;
    const t_buildingBean* GetBuildingBean(std::string_view buildName) const;
    const t_carBean* GetCarBenWithIconName(std::string_view iconName) const;
    /// Among the normal cleaners only.
    const t_cleanerBean* GetCleanerWithIconName(std::string_view iconName) const;

    // By level.
    const t_cityLevelBean* GetCityLevelBean(int bigCityId, int lv) const;
    /// The rows for the sum of the current world's levels.
    const t_levelupBean* GetCurrentLimitRewardBean() const;
    const t_idleBean* GetOffLineCoinReward() const;
    /// The coin unit of GetCurrentLimitRewardBean; 0, and a log line, when there is no such row.
    int CurrentCoinUnit() const;
    /// The row of the player level after the current one.
    const t_roleLevelBean* GetCurrentNextLevelBean() const;

    const Rows<t_cityBean>& GetAllCityBean() const;
    const Rows<t_thiefBean>& GetThiefBeans() const;
    /// The boosts that have an icon of their own: one whose name is longer than 3 characters.
    Rows<t_adBufferBean> GetADBufferBeans() const;
    Rows<t_cleanerBean> GetNormalCleanerBeans() const;
    Rows<t_shopBean> GetBuyOnceShopItemBeans() const;
    Rows<t_shopBean> GetDiamondExchangeShopBeans() const;
    Rows<t_shopBean> GetSpeedShopBeans() const;
    /// The jackpot row, or else the first.
    const t_slotsBean* GetSlotsSkinItem() const;

    /// In the application's language. A missing row is logged and reads as empty.
    std::string GetStringByLanguage(int id) const;

    // What the slot machine can still give. On the way, these unlock any skin whose pieces are complete.
    Rows<t_cleanerBean> GetLockedCleanerBeans() const;
    Rows<t_boxBean> GetCanUseInSlotsPieces() const;
    Rows<t_slotsBean> GetSlotsBeans() const;
    /// `temps` are the rows already drawn in this spin.
    Rows<t_slotsBean> GetSlotsBeansWithTemp(const Rows<t_slotsBean>& temps) const;
};

}  // namespace kerbside
