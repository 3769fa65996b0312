#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "minigames/thief/ThiefSlots.h"

namespace kerbside {

/// The offer that a tap on the thief opens, with {Callback<bool>}: an advert catches it, and the arrow of the
/// multiplier row then picks the rate by which the coin reward grows before it flies to the counter; letting it go
/// pays nothing. The callback hears, as the window closes, whether the thief was caught.
class ThiefWindow final : public Window {
public:
    static constexpr float kRewardUnits = 3.5f;  // Coin units of the current levels.
    static constexpr float kPaySeconds = 0.5f;   // Of real time between the arrow's stop and the flight.

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

    Ui<Button> ui_CatchButton{this, "CatchButton"};
    Ui<Button> ui_LetItGoButton{this, "LetItGoButton"};
    Ui<ThiefSlots> ui_CenrerArea{this, "CenrerArea"};

    const t_thiefBean* RowInfo = nullptr;  // The drawn row, once the arrow has stopped.
    bool isWatchAd = false;
    float amount = 0;

private:
    void RefreshUI();
    void ShowLetGoButton();
    void SetButtonsInteractable(bool on);
    void OnCatchButtonEvent();
    void BeginRow();
    void OnRowEnded(const t_thiefBean* row);
    void PayAndClose();
    void CloseButtonEvent();
    void CloseWindow();

    Ui<Text> ui_CatchText{this, "CatchText"};
    Ui<Text> ui_LetGoText{this, "LetGoText"};
    Ui<Text> ui_RewardText{this, "RewardText"};
    Ui<Image> ui_RewardImage{this, "RewardImage"};

    Callback<bool> closeCallBack;
    bool isRolling = false;  // From the advert's reward on: a second one rolls nothing.
};

}  // namespace kerbside
