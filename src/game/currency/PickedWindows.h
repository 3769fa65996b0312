#pragma once

#include <deque>

#include "framework/windows/Window.h"

namespace kerbside {

struct CoinPickedData {
    int coinCount = 0;
    Vec3 dropPosition{0};  // In the world.
};

/// Floats a label up from wherever coins were earned, in the frame that they were.
class CoinPickedWindow final : public Window {
public:
    static constexpr int kShowCoins = 10;  // The coins, a world position.

    void Show(std::string_view layerName, const Payload& datas) override;
    void HandleMessage(int msgId, const Payload& paras) override;
    void Update() override;

private:
    void ShowLabel(const CoinPickedData& data);

    Ui<GameObject> ui_CoinLabel{this, "CoinLabel"};
    std::deque<CoinPickedData> flyDatas;
};

/// The place for diamonds that are picked up in the city. Nothing drops any, so it only keeps its template hidden.
class DiamondPickedWindow final : public Window {
public:
    void Init(std::string_view windowName) override;

    Vec3 targetPos{0};  // The main window's diamond icon.

private:
    Ui<GameObject> ui_Diamond{this, "Diamond"};
};

}  // namespace kerbside
