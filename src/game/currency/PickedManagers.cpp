// The coin and diamond managers.

#include "data/GameData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "game/currency/CoinPickedManager.h"
#include "game/currency/DiamondPickedManager.h"
#include "game/currency/PickedWindows.h"
#include "simulation/garbage/Garbage.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

// With a balance of 5, a count of 8 shows the tip and is refused, 5 is allowed, and 0 is refused
// without a tip.
bool CanSpend(int balance, int count, std::string_view tipWhenShort) {
    if (balance < count) TipWindow::Toast(tipWhenShort);
    return count > 0 && balance >= count;
}

/// What is carried to the truck pays there; what is dealt with on the spot pays on the spot.
Vec3 PayingPoint(const Garbage& garbage) {
    // Both the truck and its hopper may be absent; the garbage's own object then serves, and the
    // world origin if that is gone too.
    Player* truck = GameCenter::Instance().player.Get();
    const GameObject* hopper = truck ? truck->garbageDropTran() : nullptr;
    const GameObject* point = garbage.GoesToTruck() && hopper ? hopper : garbage.obj.Get();
    return point ? point->Position() : Vec3{0};
}

}  // namespace

void CoinPickedManager::Init() {
    // Sets the flag and tests its old value in one step. A second registration would pay for each
    // piece twice.
    if (std::exchange(isInit, true)) return;
    EventDispatcher::Instance().AddListener(EventID::OnGarbageDestroy, this, &CoinPickedManager::OnGarbageCollected);
    WindowManager::Instance().ShowWindowAsync(WindowNames::CoinPickedWindow, false, WindowLayer::Hud3D, {}, true);
}

void CoinPickedManager::OnGarbageCollected(std::string_view /*evtId*/, const Payload& paras) {
    const Garbage* garbage = paras[0].AsObject<Garbage>();
    if (!garbage) return;
    GameData& data = GameData::Instance();
    const int coins = data.GetGarbageWorthCoin(garbage->garbageData->m_weight, paras[1].AsFloat());
    // The coins are credited here and the message below only shows them, so the balance does not
    // depend on the window, which is opened asynchronously.
    data.CurrentWorld().AddCoins(coins);
    DispatchSound(AudioSourceType::sound_earn);
    WindowManager::Instance().SendWindowMessage(WindowNames::CoinPickedWindow, CoinPickedWindow::kShowCoins,
                                                {coins, PayingPoint(*garbage)});
}

void CoinPickedManager::UseCoin(int count, const Action& onUsed) {
    BigCityData& world = GameData::Instance().CurrentWorld();
    if (!CanSpend(world.CoinCount(), count, "You have no enough coin！！")) return;
    // Taken before the callback, so that whatever it runs already sees the reduced balance and
    // cannot spend the same coins again.
    world.AddCoins(-count);
    onUsed();
}

void DiamondPickedManager::Init() {
    if (std::exchange(isInit, true)) return;
    WindowManager::Instance().ShowWindow(WindowNames::DiamondPickedWindow, false, WindowLayer::Hud3D);
}

void DiamondPickedManager::UseDiamond(int count, const Action& onUsed) {
    // Diamonds belong to the account, so unlike coins they are the same in whichever world is
    // current.
    CommonData& account = GameData::Instance().commonData;
    if (!CanSpend(account.DiamondCount(), count, "You have no enough diamond！！")) return;
    account.AddDiamonds(-count);
    onUsed();
}

}  // namespace kerbside
