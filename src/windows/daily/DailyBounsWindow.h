#pragma once

#include <vector>

#include "data/tables/Beans.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// One day of the seven. On the day to be claimed it waits a moment, stamps itself and pays its reward; closing the
/// window before the stamp lands leaves the day for next time.
///
/// Fields: mDayText, mIcon and mRewardText (texts and images on it), mMaskItem (the claimed overlay, an object with an
/// image), mGetImg (the stamp inside it). Its own image is its background.
class DailyBounsWindowItem final : public Widget {
public:
    static constexpr float kWaitSeconds = 0.3f, kStampSeconds = 0.75f;  // Real time.

    /// Shows day index + 1, and begins its claim if it is today's.
    void RefreUIWithData(int index);
    void BeginAnimation();

    WindowPart<Window> mparent;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Claim();
    /// Where its diamonds start, in the space of the window's root.
    Vec3 FlightStart(const GameObject& from) const;

    Handle<Text> mDayText, mRewardText;
    Handle<Image> mIcon, mGetImg;
    Handle<GameObject> mMaskItem;
    const t_signBean* _dataSource = nullptr;
    const t_signBean* _nextData = nullptr;  // The seventh day's only.
    int _currentIndex = 0;
    float maskAlpha = 1;  // As the model gives it.
    Vec3 stampScale{1};
    Handle<Timer> _wait;
    bool isClaiming = false;  // From the stamp's start to its landing.
};

/// The seven day cells, in day order.
class DailyBounsWindowItemControl final : public Widget {
public:
    void RefreshUI();

    std::vector<Handle<DailyBounsWindowItem>> mItems;
    WindowPart<Window> mParent;

    void Describe(Fields& fields) override;
};

/// The seven-day sign-in. Opening it on a day not yet claimed claims the next of the seven days, whatever the gap
/// since the last; the claims are stored as their dates.
class DailyBounsWindow final : public Window {
public:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

    static constexpr int kDays = 7;

private:
    void RefreshUI();

    Ui<DailyBounsWindowItemControl> ui_ListView{this, "ListView"};
    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Text> ui_TitleText{this, "TitleText"};
};

}  // namespace kerbside
