#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/windows/Window.h"

namespace kerbside {

class RectTransform;

/// The fold-out strip at the left edge of the main screen. Folded, it shows one button whose dot sums up the dots
/// inside; unfolded, the daily bonus, the skins, the settings and the button that folds it again. It starts folded
/// in every city. The main window's messages switch its dots.
class LeftItemsArea final : public Area {
public:
    static constexpr float MinWidth = 140, MaxWidth = 562;  // Folded and unfolded.

    void Init() override;
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;

    /// The summary dot follows the skins dot and the sign-in dot.
    void CheckIsShowLeftRedImg();
    void ShowView();
    void DispearView();
    void ShowClothButtonGuide(bool isShow);
    /// The tutorial's tap on the highlighted skins button.
    void OnSkinGuideButtonTapped();
    void SetClothDot(bool isShow) { ui_ClothRedDot->Owner().SetActive(isShow); }
    /// After a claim: the button stays while days are left, and today's dot goes.
    void RefreshSignIn();

    Ui<Button> ui_SignBtn{this, "SignBtn"};
    Ui<Image> ui_SignRedDot{this, "SignRedDot"};
    Ui<Button> ui_ClothBtn{this, "ClothBtn"};
    Ui<Image> ui_ClothRedDot{this, "ClothRedDot"};
    Ui<Button> ui_SettingBtn{this, "SettingBtn"};
    Ui<Button> ui_CloseLeftAreaBtn{this, "CloseLeftAreaBtn"};
    Ui<Button> ui_ShowButton{this, "ShowButton"};
    Ui<Image> ui_ShowRedDot{this, "ShowRedDot"};

    bool isGetNewSkin = false;  // Since the skins window last closed; the skins window is told.

private:
    void OnSkinButtonTapped();
    void OnSettingButtonTapped();
    void OnDaylyBounsButtonEvent();
    void ResizeTo(float width, Action then = {});

    RectTransform* _rect = nullptr;
    std::vector<Button*> _buttons;  // Sign-in, skins, settings, fold.
    Handle<tween::Tween> _resize, _fade;
};

}  // namespace kerbside
