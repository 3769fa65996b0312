/*
 * Splits each kFly message in two: a one-second timer that settles the reward, and a swarm of
 * pooled icons that only decorates it. The message becomes a Flight under a fresh serial, and the
 * timer hands that serial to Land, which removes the flight, runs its callback and posts the
 * arrival. SettleFlights drives the same Land ahead of time, so a timer that fires later finds no
 * flight and does nothing. Show must run before a swarm can fly, because it makes the pools.
 */
#include "game/currency/CurrencyFlyWindow.h"

#include "framework/actions/Actions.h"
#include "framework/actions/TweenManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/NotificationKey.h"
#include "framework/timers/TimerTween.h"
#include "framework/util/RandomExt.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

namespace {

// Per currency. Eight full swarms of 30 take 240 icons, so a ninth in the air at once would be cut
// to ten.
constexpr int kPoolSize = 250;
constexpr int kIconsInFlight = 30;
// Shared by the reward timer and the icon tweens, which both ignore the time scale, so the amount
// is credited as the icons arrive.
constexpr float kFlightSeconds = 1;

Vec3 RandomOffset(int minX, int maxX, int minY, int maxY) {
    return {RandomExt::GenerateValue(minX, maxX), RandomExt::GenerateValue(minY, maxY), 0};
}

}  // namespace

void CurrencyFlyWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    ui_Coin->SetActive(false);
    ui_Diamond->SetActive(false);
    // A later Show keeps the pools: icons still in flight hold a reference to theirs.
    if (coinPool) return;
    coinPool.emplace(kPoolSize, *ui_Coin, "coinPool");
    diamondPool.emplace(kPoolSize, *ui_Diamond, "diamondPool");
}

void CurrencyFlyWindow::HandleMessage(int msgId, const Payload& paras) {
    if (msgId != kFly) return;
    const int currency = paras[0].AsInt();
    if (currency != kCoins && currency != kDiamonds) return;

    // The reward rides on a timer, not on the icons, so that it is paid whatever becomes of them.
    const int serial = ++lastSerial;
    // Queued before the timer starts. The timer carries the serial rather than a position, since
    // positions shift as other flights are erased.
    flights.push_back({serial, currency, paras.Size() > 3 ? paras[3].AsInt() : 0, paras[2].AsAction()});
    TimerTween::Delay(kFlightSeconds, {this, [this, serial] { Land(serial); }}).SetUseRealTime(true).Start();

    if (paras.Size() > 4) {
        showCurrencyFly(currency, paras[1].AsVec3(), paras[4].AsVec3());
    } else if (const MainWindow* main = MainWindow::Find()) {
        // With neither an end position nor a main window no icons fly, yet the flight still lands.
        showCurrencyFly(currency, paras[1].AsVec3(),
                        currency == kCoins ? main->GetCoinIconUIRootPos() : main->GetDiamondIconUIRootPos());
    }
}

void CurrencyFlyWindow::showCurrencyFly(int currency, Vec3 start, Vec3 end) {
    ObjectPool& pool = currency == kCoins ? *coinPool : *diamondPool;
    for (int i = 0; i < kIconsInFlight && pool.Count() > 0; ++i) {
        GameObject* icon = pool.Spawn();
        icon->SetParent(ui_Coin->Parent());
        icon->SetLocalScale(Vec3{1});
        // The offsets add up: the first icon is within 118 of the start on each axis, the
        // thirtieth may be up to 3540 away.
        start += RandomOffset(-118, 118, -118, 118);  // Each starts near the one before.
        icon->SetLocalPosition(start);
        icon->SetActive(true);

        // The control point lies above the icon's start and up to 350 to either side, so the paths
        // bow upwards and fan out.
        const Vec3 control = start + RandomOffset(-350, 350, 100, 200);
        const auto putAway = [icon, &pool] {
            icon->SetActive(false);
            pool.Recycle(*icon);
        };
        TweenExt::RunTween(icon, cc::BezierTo(kFlightSeconds, {control}, end, cc::Space::Self)
                                     .IgnoreTimeScale()
                                     .OnComplete({this, putAway}));
    }
}

void CurrencyFlyWindow::Land(int serial) {
    const auto found = std::ranges::find(flights, serial, &Flight::serial);
    if (found == flights.end()) return;  // It was settled early.
    const Flight flight = std::move(*found);
    // Erased before the callback runs, so a callback that settles or adds flights can neither pay
    // this one twice nor disturb the iterator.
    flights.erase(found);

    flight.callBack();
    EventManager::Instance().PostNotification(
        flight.currency == kCoins ? NotificationKey::OnGetCoinAnimationEnd : NotificationKey::OnGetDiamondAnimationEnd,
        Value::Of(CurrencyArrived{flight.currency, flight.amount}));
}

// The front is read afresh on each pass, so flights that a callback adds are settled too.
void CurrencyFlyWindow::SettleFlights() {
    while (!flights.empty()) Land(flights.front().serial);
}

KERBSIDE_WINDOW(CurrencyFlyWindow);

}  // namespace kerbside
