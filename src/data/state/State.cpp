// The account, its worlds and its cities.

#include <algorithm>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "game/GameCenter.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/Player.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

/// Stores a value, telling the listeners first if it is new.
void AnnounceThenStore(const Signal<int>& changed, int& stored, int value) {
    // Listeners run while `stored` still holds the old value, so they must use the argument: going
    // from 3 to 4, they are passed 4 while the getter still gives 3. A value that a listener
    // stores meanwhile is overwritten.
    if (value != stored) changed(value);
    stored = value;
}

/// While the truck stands at a repair site, that site keeps count of what is earned and spent.
void BookAtRepairSite(int before, int after, int PlayerFixState::*earned, int PlayerFixState::*spent) {
    // No game, no truck or no current repair site means that there is nothing to book.
    const GameCenter* game = GameCenter::Existing();
    Player* truck = game ? game->player.Get() : nullptr;
    PlayerFixState* repair = truck ? truck->CurrentFixState() : nullptr;
    if (!repair) return;
    int& tally = repair->*(after > before ? earned : spent);
    // Worked out in double, because the gap between two ints can exceed an int. Going from 100 to
    // 70 adds 30 to the spent tally.
    tally = ToInt(tally + std::abs(static_cast<double>(after) - before));
}

}  // namespace

std::string ToText(const SavedValue& value) {
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

void CommonData::SetDiamondCount(int value) {
    const int before = dataSource.diamondCount;
    const Signal<int>& changed = GameData::Instance().onDiamondCountChanged;
    // With no listener the new count is stored without being booked at the repair site, whereas
    // SetCoinCount books in either case.
    if (value != before && changed.Count() > 0) {
        changed(value);
        BookAtRepairSite(before, value, &PlayerFixState::addDiamondNumber, &PlayerFixState::useDiamondNumber);
    }
    dataSource.diamondCount = value;
}

void CommonData::AddDiamonds(int amount) {
    SetDiamondCount(SaturatingAdd(DiamondCount(), amount));
}

void CommonData::SetCarId(int value) {
    // Stored first: the change reloads the city, and the reload's save must hold the new truck.
    if (std::exchange(dataSource.carId, value) != value) GameData::Instance().onCarIdChanged(value);
}

void CommonData::SetNormalCleanerId(int value) {
    AnnounceThenStore(GameData::Instance().onNormalCleanerIdChanged, dataSource.normalCleanerId, value);
}

BigCityData& CommonData::GetBigCityData(int bigCityId) {
    for (BigCityData& world : dataSource.listBigCity) {
        if (world.bigCityId() == bigCityId) return world;
    }
    // A world asked for the first time is created here with the model's defaults, no coins and
    // every level at 1, so callers need no null check.
    BigCityData& world = dataSource.listBigCity.emplace_back();
    world.SetBigCityId(bigCityId);
    return world;
}

std::string CommonData::SetUnlockSmallCityTime(int cityId) {
    // Overwrites an earlier start, so a second call for the same city restarts its countdown.
    return dataSource.UnLockSmallCityTime[std::to_string(cityId)] = DateTime::Now().ToText();
}

std::string CommonData::GetUnlockSmallCityTime(int cityId) const {
    const std::string* time = dataSource.UnLockSmallCityTime.Find(std::to_string(cityId));
    // An empty text means that no countdown was started for the city.
    return time ? *time : "";
}

int CommonData::GetSlotspieceCount(std::string_view id) const {
    const int* pieces = dataSource.slotsPiecesCount.Find(id);
    return pieces ? *pieces : 0;
}

void CommonData::AddSlotsPieceCount(const std::string& id, int value) {
    // Must be asked before the next line, whose operator[] adds the entry.
    const bool areFirst = !dataSource.slotsPiecesCount.Contains(id);
    const int pieces = dataSource.slotsPiecesCount[id] = SaturatingAdd(GetSlotspieceCount(id), value);
    // Generic, so that it takes truck and cleaner rows alike; an id without a row in a table
    // completes nothing there.
    const auto completes = [pieces](const auto* skin) { return skin && pieces >= skin->m_fragments; };
    const BeanManager& beans = BeanManager::Instance();
    if (areFirst) {
        MainWindow::Send(MainWindow::kFirstSkinPiece, {false});
    } else if (completes(beans.GetCarBenWithIconName(id)) || completes(beans.GetCleanerWithIconName(id))) {
        // The pieces are already stored, but an owned skin skips the signal below. If a skin needs
        // 10, the tenth piece unlocks it and signals 10; the eleventh is only counted.
        if (IsSkinUnlocked(id)) return;
        UnlockSkin(id, 1);
    }
    GameData::Instance().OnSlotsPiecesCountChange(pieces);
}

void CommonData::UnlockSkin(const std::string& id, SavedValue mark) {
    // An owned skin keeps its first mark, yet the window is told either way.
    if (!IsSkinUnlocked(id)) dataSource.CharacterUnlockInfo[id] = std::move(mark);
    MainWindow::Send(MainWindow::kSetNewSkin, {true});
}

void BigCityData::SetCoinCount(int value) {
    const int before = datasource.CoinCount;
    if (value != before) {
        // The signal belongs to the shared GameData and carries only the sum, not the world it is
        // for. CoinCount() gives the old sum until the last line.
        GameData::Instance().onCoinCountChanged(value);
        BookAtRepairSite(before, value, &PlayerFixState::addCoinNumber, &PlayerFixState::useCoinNumber);
    }
    datasource.CoinCount = value;
}

void BigCityData::AddCoins(int amount) {
    SetCoinCount(SaturatingAdd(CoinCount(), amount));
}

void BigCityData::SetEarningLv(int value) {
    AnnounceThenStore(GameData::Instance().onEarningLvChanged, datasource.earningLv, value);
}

void BigCityData::SetSpeedLv(int value) {
    AnnounceThenStore(GameData::Instance().onSpeedLvChanged, datasource.speedLv, value);
}

void BigCityData::SetCleanerLv(int value) {
    // Stored before the signal, unlike the other two levels, so a listener that reads CleanerLv()
    // sees the new level.
    if (std::exchange(datasource.cleanerLv, value) != value) GameData::Instance().onCleanerLvChanged(value);
}

const FixDecorationBean* BigCityData::GetDecoration(int cityId, std::string_view areaName) const {
    // Find adds no entry, so asking about a city leaves the saved data unchanged.
    const auto* areas = datasource.buyDecoration.Find(std::to_string(cityId));
    if (!areas) return nullptr;
    const auto area = std::ranges::find(*areas, areaName, &FixDecorationBean::areaName);
    return area == areas->end() ? nullptr : &*area;
}

void BigCityData::SetDecorationPart(int cityId, std::string_view areaName, const FixDecorationPartBean& part) {
    std::vector<FixDecorationBean>& areas = datasource.buyDecoration[std::to_string(cityId)];
    const auto area = std::ranges::find(areas, areaName, &FixDecorationBean::areaName);
    if (area == areas.end()) {
        areas.push_back({std::string(areaName), {part}});
    } else if (std::ranges::count(area->listDecoration, part) == 0) {
        // Both names are compared, so a second variant of the same decoration is kept beside the
        // first, while an exact repeat adds nothing.
        area->listDecoration.push_back(part);
    }
}

const t_cityBean* CityData::cityBean() const {
    return BeanManager::Instance().GetCityBean(CityId());
}

BigCityData& CityData::bigCityData() const {
    CommonData& account = GameData::Instance().commonData;
    const t_cityBean* city = cityBean();
    // A city without a row falls back to the account's current world.
    return account.GetBigCityData(city ? city->m_bigCityId : account.CurBigCityId());
}

void CityData::OnGarbageCollected(int total) const {
    GameData::Instance().onGarbageCollected(total);
}

}  // namespace kerbside
