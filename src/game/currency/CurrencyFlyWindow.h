#pragma once

#include <deque>
#include <optional>

#include "framework/util/ObjectPool.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The road by which windows pay rewards: a swarm of icons flies to the counter, on real time, and its landing is
/// announced to the reward hub, which credits the amount.
class CurrencyFlyWindow final : public Window {
public:
    /// {currency, start, Action run on landing, amount, end}; the last three may be left out. Positions are in the
    /// space of a window's root, which is the interface's world space. Without an end, the main window's counter.
    static constexpr int kFly = 1;
    static constexpr int kCoins = 1, kDiamonds = 2;

    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;

    /// Completes every flight now, so that a save holds what the player has been promised. The icons fly on.
    void SettleFlights();

private:
    struct Flight {
        int serial = 0;
        int currency = 0, amount = 0;
        Action callBack;
    };

    void showCurrencyFly(int currency, Vec3 start, Vec3 end);
    void Land(int serial);

    Ui<GameObject> ui_Coin{this, "Coin"};
    Ui<GameObject> ui_Diamond{this, "Diamond"};
    std::optional<ObjectPool> coinPool, diamondPool;
    std::deque<Flight> flights;
    int lastSerial = 0;
};

}  // namespace kerbside
