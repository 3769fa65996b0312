#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The main screen's place for a double-coin boost. Every piece already pays double, so the offer stays parked to the
/// right of its place, its count-down stays hidden and the account's double-coin timer is held at 0. A tap, should
/// the panel ever be reached, still counts the offer and says so.
class ADBufferDoubleCoinArea final : public Area {
public:
    static constexpr float kParkedAside = 350;

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;
    void Update() override;
    void Destroy() override;

    void onDoubleCoinBtnClicked();

private:
    void SetPanelX(float x);
    void StartCountDown();

    Ui<RectTransform> ui_ADBuffTopArea{this, "ADBuffTopArea"};
    Ui<Button> ui_DoubleCoinBtn{this, "DoubleCoinBtn"};
    Ui<RectTransform> ui_ADBuffCounDownArea{this, "ADBuffCounDownArea"};
    Ui<Text> ui_LeftTimeDesTxt{this, "LeftTimeDesTxt"};
    Ui<Text> ui_TopText{this, "TopText"};

    float initPosX = 0, hidePosX = 0;
    Handle<Timer> _countDownToShowTop;
    Handle<tween::Tween> _slide, _countDownSlide;
};

}  // namespace kerbside
