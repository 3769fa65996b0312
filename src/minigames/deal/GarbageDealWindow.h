#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/text/Language.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"
#include "minigames/deal/DealPieces.h"
#include "minigames/deal/DealWidgets.h"

namespace kerbside {

/// Runs one visit of the processing scene: a station from its first step to its last, with the progress bar and the
/// hand, then a tip and Next. It opens with {station type, Action run on Next}; both may be left out. Closing it puts
/// the station back to its start.
class GarbageDealWindow final : public Window {
public:
    int CurrentStep() const { return _currentStep; }

    Ui<ButtonExtension> ui_FireBtnl{this, "FireBtnl"};
    Ui<ButtonExtension> ui_NoramlTapBtn{this, "NoramlTapBtn"};
    Ui<Button> ui_Next{this, "Next"};
    Ui<Text> ui_NextText{this, "NextText"};
    Ui<KQGarbageDealUIProgress> ui_Progress{this, "Progress"};
    Ui<GarbageDealHandControl> ui_Hand{this, "Hand"};
    Ui<Image> ui_HandNotice{this, "HandNotice"};
    Ui<Text> ui_HandNoticeText{this, "HandNoticeText"};
    Ui<Image> ui_Tips{this, "Tips"};
    Ui<Text> ui_TipsText{this, "TipsText"};
    Ui<Text> ui_SizeText{this, "SizeText"};

private:
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show(std::string_view layerName, const Payload& datas) override;
    void Hide() override;
    void Destroy() override;

    /// False, logged, for a type that is no station.
    bool InitUI(const Payload& datas);
    void OnFireBtnClick();
    void OnFireBtnLongPress();
    void OnFireBtnPressEnd();
    void OnNextButtonEvent();
    void OnStepEnded();
    void OnStepFinialEnd();
    void Buttons(bool fire, bool tap);
    void ShowHint(LanguageType text);
    void HideHint();
    void StopTip();

    KQGarbageDealType _currentType = KQGarbageDealType::buried;
    int _currentStep = 0;
    bool running = false;
    Action _OnNextButtonCallBack;
    Handle<Timer> tipDelay;
    const std::vector<LanguageType> Tips{LanguageType::GarbageDealBuriedTips, LanguageType::GarbageDealBurnTips,
                                         LanguageType::GarbageDealCompressTips};
};

}  // namespace kerbside
