/*
 * Answers questions about the game's data tables: single rows by id, name or level, and lists of
 * the rows that fit the player's present state. Lookups go through GetBean or the linear First,
 * lists through Filter, and both hand out pointers to the tables' own rows, with null for no
 * match. The skin and slots lists at the end also depend on the account, and may change it:
 * StaysLocked, which they share, unlocks a skin whose pieces are complete.
 */
#include "data/BeanManager.h"

#include <algorithm>
#include <set>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/core/Log.h"
#include "framework/base/GameHost.h"

namespace kerbside {
namespace {

using namespace TableKinds;

const GameDataManager& Tables() {
    return GameDataManager::Instance();
}

CommonData& Account() {
    return GameData::Instance().commonData;
}

// Scans in table order, so of several matching rows the earliest wins.
template <class Row>
const Row* First(const Rows<Row>& rows, auto matches) {
    for (const Row* row : rows) {
        if (matches(*row)) return row;
    }
    return nullptr;
}

// Copies pointers, not rows, so a result taken from a temporary list still points into the tables.
template <class Row>
Rows<Row> Filter(const Rows<Row>& rows, auto keep) {
    Rows<Row> kept;
    for (const Row* row : rows) {
        if (keep(*row)) kept.push_back(row);
    }
    return kept;
}

/// The row id in the tables that follow a world's progress: 1 at its starting levels.
int CurrentProgressId() {
    const BigCityData& world = GameData::Instance().CurrentWorld();
    // Levels 1, 1 and 1 give row 1; levels 3, 2 and 1 give row 4. The first cast makes the whole
    // sum a double, so high levels cannot overflow an int before ToInt.
    return ToInt(static_cast<double>(world.CleanerLv()) + world.SpeedLv() + world.EarningLv() - 2);
}

/// Windows ask for their rows every frame, so each missing one is logged only once.
struct MissingRows {
    // Keyed by table name and row id. The name is only a view, so its characters must outlive the
    // entry.
    std::set<std::pair<std::string_view, int>> logged;
};

template <class Row>
const Row* LogIfMissing(const Data::Containers::Table<Row>& table, int id) {
    const Row* row = table.GetBean(id);
    // emplace reports an insertion only the first time a pair is seen, which is what limits the
    // logging. The caller gets null every time.
    if (!row && Global<MissingRows>().logged.emplace(table.Name(), id).second) {
        log::Error("The {} table has no row {}", table.Name(), id);
    }
    return row;
}

bool HasAnySkin() {
    return !Account().DataSource().CharacterUnlockInfo.IsEmpty();
}

/// Whether a cleaner or truck skin is still to be won. One whose pieces are complete is unlocked here.
bool StaysLocked(const auto* skin) {
    // A skin that has no row counts as not winnable, so prizes that refer to it drop out of the
    // lists.
    if (!skin || Account().IsSkinUnlocked(skin->m_icon)) return false;
    const int* pieces = Account().DataSource().slotsPiecesCount.Find(skin->m_icon);
    // A skin with no piece count at all stays locked. With 10 fragments needed, 9 pieces keep it
    // locked, and the 10th lets the next call unlock it.
    if (!pieces || *pieces < skin->m_fragments) return true;
    Account().UnlockSkin(skin->m_icon);
    return false;
}

bool IsTruckPrize(const t_slotsBean& row) {
    return row.m_type == kSlotTruck1 || row.m_type == kSlotTruck2;
}

bool OwnsTruckOf(const t_slotsBean& row) {
    // A slots row for a truck holds the truck's id in m_value. If no such truck exists, it counts
    // as not owned and the prize stays in the lists.
    const t_carBean* truck = Tables().t_carContainer.GetBean(ToInt(row.m_value));
    return truck && Account().IsSkinUnlocked(truck->m_icon);
}

}  // namespace

const t_cityBean* BeanManager::GetCityBean(int cityId) const {
    return Tables().t_cityContainer.GetBean(cityId);
}

const t_cleanerBean* BeanManager::GetCleanerBean(int id) const {
    return Tables().t_cleanerContainer.GetBean(id);
}

const t_earnLevelBean* BeanManager::GetEarnLevelBean(int lv) const {
    return LogIfMissing(Tables().t_earnLevelContainer, lv);
}

const t_speedBean* BeanManager::GetSpeedBean(int lv) const {
    return LogIfMissing(Tables().t_speedContainer, lv);
}

const t_carBean* BeanManager::GetCarBean(int id) const {
    return Tables().t_carContainer.GetBean(id);
}

const t_slotsBean* BeanManager::GetSLotsBenansWithId(int id) const {
    return Tables().t_slotsContainer.GetBean(id);
}

const t_levelupBean* BeanManager::GetLevelupBean(int id) const {
    return Tables().t_levelupContainer.GetBean(id);
}

const t_buildingBufferBean* BeanManager::GetBuildingBufferBean(int bufferId) const {
    return Tables().t_buildingBufferContainer.GetBean(bufferId);
}

const t_roleLevelBean* BeanManager::GetNextLevelBean(int nextId) const {
    return Tables().t_roleLevelContainer.GetBean(nextId);
}

const t_signBean* BeanManager::GetSignBeanWithid(int id) const {
    return Tables().t_signContainer.GetBean(id);
}

const t_questBean* BeanManager::GetQuestBeanWithId(int id) const {
    return Tables().t_questContainer.GetBean(id);
}

const t_thiefBean* BeanManager::GetThiefBean(int id) const {
    return Tables().t_thiefContainer.GetBean(id);
}

const t_adBufferBean* BeanManager::GetAdBufferBean(int id) const {
    return Tables().t_adBufferContainer.GetBean(id);
}

const t_decoration_partBean* BeanManager::GetDecorationPartBean(std::string_view partName) const {
    return First(Tables().t_decoration_partContainer.list, [&](const auto& row) { return row.m_partName == partName; });
}

const t_garbageBean* BeanManager::GetGarbageBean(std::string_view name) const {
    return First(Tables().t_garbageContainer.list, [&](const auto& row) { return row.m_name == name; });
}

const t_buildingBean* BeanManager::GetBuildingBean(std::string_view buildName) const {
    return First(Tables().t_buildingContainer.list, [&](const auto& row) { return row.m_name == buildName; });
}

const t_carBean* BeanManager::GetCarBenWithIconName(std::string_view iconName) const {
    return First(Tables().t_carContainer.list, [&](const auto& row) { return row.m_icon == iconName; });
}

// Searches only the normal cleaners, so the icon of a special one gives null.
const t_cleanerBean* BeanManager::GetCleanerWithIconName(std::string_view iconName) const {
    return First(GetNormalCleanerBeans(), [&](const auto& row) { return row.m_icon == iconName; });
}

const t_cityLevelBean* BeanManager::GetCityLevelBean(int bigCityId, int lv) const {
    return First(Tables().t_cityLevelContainer.list,
                 [&](const auto& row) { return row.m_cityId == bigCityId && row.m_level == lv; });
}

const t_levelupBean* BeanManager::GetCurrentLimitRewardBean() const {
    return LogIfMissing(Tables().t_levelupContainer, CurrentProgressId());
}

const t_idleBean* BeanManager::GetOffLineCoinReward() const {
    return LogIfMissing(Tables().t_idleContainer, CurrentProgressId());
}

// With no row for the current progress the unit is 0, so amounts multiplied by it become 0 too.
int BeanManager::CurrentCoinUnit() const {
    const t_levelupBean* row = GetCurrentLimitRewardBean();
    return row ? row->m_bonus : 0;
}

// The saturating sum keeps a level at the top of the int range from wrapping to a negative id.
// Null means that the table has no further level.
const t_roleLevelBean* BeanManager::GetCurrentNextLevelBean() const {
    return GetNextLevelBean(SaturatingAdd(Account().CurrentLevel(), 1));
}

const Rows<t_cityBean>& BeanManager::GetAllCityBean() const {
    return Tables().t_cityContainer.list;
}

const Rows<t_thiefBean>& BeanManager::GetThiefBeans() const {
    return Tables().t_thiefContainer.list;
}

Rows<t_adBufferBean> BeanManager::GetADBufferBeans() const {
    // Rows whose icon name has three characters or fewer are left out; four are enough.
    return Filter(Tables().t_adBufferContainer.list, [](const auto& row) { return row.m_iconName.size() > 3; });
}

Rows<t_cleanerBean> BeanManager::GetNormalCleanerBeans() const {
    return Filter(Tables().t_cleanerContainer.list,
                  [](const auto& row) { return row.m_t_id < kFirstSpecialCleanerId; });
}

Rows<t_shopBean> BeanManager::GetBuyOnceShopItemBeans() const {
    // Relies on the one-time types being numbered up to kShopLastOneTime; a type numbered above it
    // is not listed.
    return Filter(Tables().t_shopContainer.list, [](const auto& row) { return row.m_type <= kShopLastOneTime; });
}

Rows<t_shopBean> BeanManager::GetDiamondExchangeShopBeans() const {
    return Filter(Tables().t_shopContainer.list, [](const auto& row) { return row.m_type == kShopCoins; });
}

Rows<t_shopBean> BeanManager::GetSpeedShopBeans() const {
    return Filter(Tables().t_shopContainer.list, [](const auto& row) { return row.m_type == kShopSpeedUp; });
}

const t_slotsBean* BeanManager::GetSlotsSkinItem() const {
    const Rows<t_slotsBean>& rows = Tables().t_slotsContainer.list;
    const t_slotsBean* jackpot = First(rows, [](const auto& row) { return row.m_type == kSlotJackpot; });
    // Falls back to the first row when there is no jackpot, and to null when the table is empty.
    return jackpot || rows.empty() ? jackpot : rows.front();
}

std::string BeanManager::GetStringByLanguage(int id) const {
    const t_languageBean* row = LogIfMissing(Tables().t_languageContainer, id);
    if (!row) return {};
    // Any language other than "CN" gets the English text.
    return Global<GameHost>().Language() == "CN" ? row->m_CN : row->m_EN;
}

Rows<t_cleanerBean> BeanManager::GetLockedCleanerBeans() const {
    Rows<t_cleanerBean> skins = GetNormalCleanerBeans();
    if (!skins.empty()) skins.erase(skins.begin());  // Everyone starts with the first.
    // With no unlock recorded, the list is returned before StaysLocked runs, so this path unlocks
    // nothing, even if the pieces of a skin are complete.
    if (!HasAnySkin()) return skins;
    return Filter(skins, [](const t_cleanerBean& skin) { return StaysLocked(&skin); });
}

// Keeps a piece while its cleaner or truck is still to be won, and pieces of any other type
// without a check. Building the list can unlock skins through StaysLocked, so it is not a pure
// read despite the const.
Rows<t_boxBean> BeanManager::GetCanUseInSlotsPieces() const {
    return Filter(Tables().t_boxContainer.list, [this](const t_boxBean& piece) {
        if (piece.m_skin_type == kCleanerSkin) return StaysLocked(GetCleanerBean(piece.m_skin_id));
        if (piece.m_skin_type == kTruckSkin) return StaysLocked(GetCarBean(piece.m_skin_id));
        return true;
    });
}

// Until a first skin is unlocked, every row is offered. After that a truck prize goes once its
// truck is owned, and the jackpot once no normal cleaner is left to win.
Rows<t_slotsBean> BeanManager::GetSlotsBeans() const {
    const Rows<t_slotsBean>& rows = Tables().t_slotsContainer.list;
    if (!HasAnySkin()) return rows;
    return Filter(rows, [this](const t_slotsBean& row) {
        if (IsTruckPrize(row)) return !OwnsTruckOf(row);
        return row.m_type != kSlotJackpot || !GetLockedCleanerBeans().empty();
    });
}

// Like GetSlotsBeans, but the rows in temps count as already drawn, so that one set of draws
// cannot promise more than can be given. It also drops piece rows when no piece is usable, which
// GetSlotsBeans does not check. The full table comes back only if there is neither a skin nor an
// earlier draw.
Rows<t_slotsBean> BeanManager::GetSlotsBeansWithTemp(const Rows<t_slotsBean>& temps) const {
    const Rows<t_slotsBean>& rows = Tables().t_slotsContainer.list;
    if (!HasAnySkin() && temps.empty()) return rows;
    const bool truckDrawn = First(temps, IsTruckPrize) != nullptr;
    const auto jackpotsDrawn = std::ranges::count(temps, kSlotJackpot, &t_slotsBean::m_type);
    return Filter(rows, [&](const t_slotsBean& row) {
        // One truck among the draws rules out both truck types, not just the one drawn.
        if (IsTruckPrize(row)) return !truckDrawn && !OwnsTruckOf(row);
        if (row.m_type == kSlotPiece) return !GetCanUseInSlotsPieces().empty();
        // Each jackpot drawn uses up one locked cleaner: with two locked, the jackpot stays after
        // one draw and goes after the second.
        return row.m_type != kSlotJackpot || jackpotsDrawn < std::ssize(GetLockedCleanerBeans());
    });
}

}  // namespace kerbside
