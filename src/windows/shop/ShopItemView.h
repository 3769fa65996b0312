#pragma once

#include "data/tables/Beans.h"
#include "engine/core/Payload.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class ShopWindow;

/// One offer of the shop: the free daily diamonds, a pack of coins or a speed-up, both bought with diamonds. The lists
/// clone it from a template in the window's model and give it its row.
class ShopItemView final : public Widget {
public:
    static constexpr int kSecondsInDay = 24 * 60 * 60;

    /// Shows the row; nothing without one.
    void InitUI();
    void SetUIWithDataSource(const t_shopBean* data);
    void OnBuyButtonEvent();

    void Describe(Fields& fields) override;

    const t_shopBean* _data = nullptr;
    Handle<ShopWindow> mParent;  // Empty in the list of speed-ups, which never needs it.
    int countDownCount = 0;      // Whole seconds until the free diamonds can be claimed again.

    Handle<Button> mBuyButton;
    Handle<Text> mButtonText;

private:
    void OnStart() override;
    void OnDestroyed() override;

    void ShowTitle();
    void ShowFreeClaim();
    void ShowFree();
    /// Counts down on real time, so that it goes on while the shop pauses the game.
    void StartCountDown();
    bool TickCountDown();
    void OnButtonTapAnalytics() const;
    void OnPurchesShowEnd(bool isSuccess);
    void OnPurchesEnd(const Value& obj);
    void OnBuyButtonTapped();
    void BuyWithDiamonds();
    void OnFlyEnd() {}

    Handle<Image> mIcon, mSaleTag, Dot;
    Handle<Text> mTitle, mCenterText, mSaleTagText;
    Handle<Timer> countDown;
};

}  // namespace kerbside
