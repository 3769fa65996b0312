/*
 * Finds the stops of a losing spin, limits the queue and hands prizes over. Once the reels rest, a
 * result goes to PayCurrency, or to UnlockTruck and then ShowSkinWon. The functions keep no state
 * of their own; a null or false return leaves it to the caller to carry on with the result.
 */
#include "minigames/slots/SlotsDraw.h"

#include <vector>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/base/UtilsLog.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CurrencyFlyWindow.h"

namespace kerbside::slots {

std::optional<SlotData> NothingToGive() {
    log::Error("The slot machine has nothing to give");
    return std::nullopt;
}

// The count is taken before the new spin is added, so 100 waiting still lets one in and the queue
// can reach 101.
bool MayQueue(size_t queued) {
    if (queued <= static_cast<size_t>(kMostQueued)) return true;
    UtilsLog::LogError("Slots Cahce Data alrealy exzist more than 100!!!");
    return false;
}

std::array<int, 3> LosingStops(int places) {
    std::vector<int> left;
    left.reserve(static_cast<size_t>(std::max(places, 0)));
    for (int i = 0; i < places; ++i) left.push_back(i);
    std::array<int, 3> stops{};
    for (int& stop : stops) {
        if (left.empty()) continue;
        // Erasing each drawn place keeps the stops different. With `places` 2 the third round
        // finds `left` empty, so the result may be 1, 0, 0.
        const auto at = left.begin() + RandomExt::GenerateValue(0, static_cast<int>(left.size()));
        stop = *at;
        left.erase(at);
    }
    return stops;
}

bool PayCurrency(const SlotsScreen* screen, const GameObject* from, const t_slotsBean& row) {
    const RewardItemType type = RewardOf(row);
    if (type != RewardItemType::Gold && type != RewardItemType::Diamond) return false;
    const bool coins = type == RewardItemType::Gold;
    const int currency = coins ? CurrencyFlyWindow::kCoins : CurrencyFlyWindow::kDiamonds;
    // The value loses its fraction before it is multiplied: a unit of 50 and a value of 2.7 give
    // 100 coins, not 135.
    const int amount = coins
                           ? ToInt(static_cast<double>(BeanManager::Instance().CurrentCoinUnit()) * ToInt(row.m_value))
                           : ToInt(row.m_value);
    const Vec3 start = screen && from ? screen->RootPositionOf(*from) : Vec3{0};
    // Without a screen the flight starts at the origin and carries no target.
    Payload flight{currency, start, Action{}, amount};
    if (screen) flight.Add(coins ? screen->CoinTarget() : screen->DiamondTarget());
    WindowManager::Instance().SendWindowMessage(WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly, flight);
    return true;
}

const t_carBean* UnlockTruck(const t_slotsBean& row) {
    const t_carBean* truck = BeanManager::Instance().GetCarBean(ToInt(row.m_value));
    if (!truck) {
        log::Error("The slot machine's truck {} is not in the table", ToInt(row.m_value));
        return nullptr;
    }
    // The value finds the truck, but ownership is recorded under its icon name.
    GameData::Instance().commonData.UnlockSkin(truck->m_icon);
    return truck;
}

bool ShowSkinWon(const SlotData& record, const std::string& name, SlotCallback collected) {
    const Payload datas{record.Type(), name, Value::Of(record), Value::Of(std::move(collected))};
    if (WindowManager::Instance().ShowWindow(WindowNames::SkinCollectWindow, false, WindowLayer::Hud, {}, datas)) {
        return true;
    }
    // Without the pop-up nobody would collect, and the machine would wait for ever.
    log::Error("The skin-won pop-up did not open");
    return false;
}

}  // namespace kerbside::slots
