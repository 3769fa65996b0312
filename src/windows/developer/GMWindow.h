#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// The developer's panel: adds coins, diamonds and the slot machine's spins per advert, raises the world's levels to
/// their caps with long boosts, and logs the garbage lists. Behind it, a jump panel opens only after an access code,
/// three taps over two hidden buttons, has been tapped: one code for a jump to another world, one for tearing the city
/// down for the processing scene. The game never opens this window.
///
/// The codes are the texts "developerWorldJumpCode" and "developerProcessingJumpCode" of app.json, each three letters
/// of L (the left button) and R (the right one). They are compared tap by tap and never written to the log.
class GMWindow final : public Window {
public:
    enum Tap { Left, Right };
    enum Mode { WorldJump = 1, ProcessingJump = 2 };

    static constexpr std::string_view kWorldJumpCodeKey = "developerWorldJumpCode";
    static constexpr std::string_view kProcessingJumpCodeKey = "developerProcessingJumpCode";
    static constexpr size_t kCodeLength = 3;

    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;

    /// The taps that a code of app.json spells; empty if it is not three of L and R.
    static std::vector<int> ReadCode(std::string_view key);
    /// The slot machine's spins for one advert, which the add operation sets.
    static int& SpinsPerAdvert();

    int type = WorldJump;

private:
    void onLeftBtnClicked() { Record(Left); }
    void onRightBtnClicked() { Record(Right); }
    void Record(int tap);
    void onConfirmBtnClicked();
    void onCancelBtnClicked();
    void onConfirmAddCurrencyBtnClicked();
    void OnMaxLevelTapped();
    void onLogGarbageMsgBtnClicked();
    void CloseJumpPanel();

    Ui<Button> ui_LeftBtn{this, "LeftBtn"};
    Ui<Button> ui_RightBtn{this, "RightBtn"};
    Ui<GameObject> ui_Content{this, "JumpPanel"};  // Buttons have a "Content" of their own.
    Ui<Text> ui_DesTxt{this, "DesTxt"};
    Ui<InputField> ui_InputField{this, "InputField"};
    Ui<Button> ui_ConfirmBtn{this, "ConfirmBtn"};
    Ui<Button> ui_CancelBtn{this, "CancelBtn"};
    Ui<InputField> ui_CoinInputField{this, "CoinInputField"};
    Ui<InputField> ui_DiamondInputField{this, "DiamondInputField"};
    Ui<InputField> ui_SlotsWatchAdsGetCountField{this, "SlotsWatchAdsGetCountField"};
    Ui<InputField> ui_FragmentInputField{this, "FragmentInputField"};  // Not read.
    Ui<Button> ui_ConfirmAddCurrencyBtn{this, "ConfirmAddCurrencyBtn"};
    Ui<Button> ui_MaxLevel{this, "MaxLevel"};
    Ui<Button> ui_LogGarbageMsgBtn{this, "LogGarbageMsgBtn"};
    Ui<Button> ui_CloseBtn{this, "CloseBtn"};

    std::vector<int> hackList;  // The taps on the hidden buttons since the last third one.
};

}  // namespace kerbside
