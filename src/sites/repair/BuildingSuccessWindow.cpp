/*
 * Fills in the celebration window, starts its fireworks and hands control back to the caller
 * through the action in slot 0 of the payload. Show keeps that action and hides the main window
 * for the preview; the next button closes this window, brings the main window back and runs the
 * action.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/text/Language.h"
#include "framework/windows/Window.h"
#include "windows/main/MainWindow.h"

namespace kerbside {

/// Celebrates a finished repair site. It is shown with {Action run when the player goes on}, and pays nothing.
class BuildingSuccessWindow final : public Window {
public:
    void AddUIEventListener() override { ui_NextBtn->onClick.Add(this, &BuildingSuccessWindow::onNextBtnClicked); }

    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        onCleseCallBack = datas[0].AsAction();
        ui_DiamondCountTxt->SetText("100");
        StartFireworks();
        ui_NextText->SetText(ToLanguageValue(LanguageType::NEXT));
        ui_RewardArea->SetActive(false);
        MainWindow::Send(MainWindow::kHideForPreview);
    }

    void Hide() override {
        Window::Hide();
        if (effect) effect->SetActive(false);
    }

private:
    void StartFireworks() {
        effect = KQEffictManager::Instance().GetEffectByName("effect_yanhua", ui_Bg.Get());
        // Without the effect the window still opens and its button works; only the fireworks are
        // missing.
        if (!effect) return;
        effect->SetPosition(Vec3{0});
        effect->SetLocalScale(Vec3{1});
        KQEffictManager::Instance().PlayEff(effect.Get());
    }

    // Runs the caller's action last, when the main window has already been told to return. Hide
    // alone sends no such message.
    void onNextBtnClicked() {
        Close();
        MainWindow::Send(MainWindow::kShowAfterPreview);
        onCleseCallBack();
    }

    Ui<Button> ui_NextBtn{this, "NextBtn"};
    Ui<Text> ui_NextText{this, "NextText"};
    Ui<Text> ui_DiamondCountTxt{this, "DiamondCountTxt"};
    Ui<GameObject> ui_RewardArea{this, "RewardArea"};
    Ui<GameObject> ui_Bg{this, "Bg"};
    Action onCleseCallBack;
    Handle<GameObject> effect;
};

KERBSIDE_WINDOW(BuildingSuccessWindow);

}  // namespace kerbside
