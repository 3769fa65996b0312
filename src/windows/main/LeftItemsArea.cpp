/*
 * Runs a column of buttons that folds by tweening its width. Unfolding switches the buttons on
 * first and then widens; folding narrows first and swaps them for the show button at the end.
 * Whether that show button is active doubles as the record of the folded state, which the sign-in
 * refresh and the tutorial highlight read. Init has to fetch the rect before Show, since Show ends
 * by folding.
 */
#include "windows/main/LeftItemsArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/sound/AudioSourceType.h"
#include "game/currency/CityBuildRewardManager.h"
#include "windows/Shortcuts.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr float kFoldSeconds =
    0.5f;  // Real time, so that the column also folds while a step of the tutorial pauses the game.

// Despite the name of the method it asks, a true answer is used here to show the sign-in button.
bool SignInDaysLeft() {
    return CityBuildRewardManager::Instance().CheckIsHiddenSignBtn();
}

}  // namespace

void LeftItemsArea::Init() {
    Area::Init();
    _rect = rootObj->GetComponent<RectTransform>();
}

void LeftItemsArea::AddUIEventListener() {
    ui_ClothBtn->onClick.Add(this, &LeftItemsArea::OnSkinButtonTapped);
    ui_SignBtn->onClick.Add(this, &LeftItemsArea::OnDaylyBounsButtonEvent);
    ui_ShowButton->onClick.Add(this, &LeftItemsArea::ShowView);
    ui_CloseLeftAreaBtn->onClick.Add(this, &LeftItemsArea::DispearView);
    ui_SettingBtn->onClick.Add(this, &LeftItemsArea::OnSettingButtonTapped);
}

void LeftItemsArea::RemoveUIEventListener() {
    for (Button* button : {&*ui_ClothBtn, &*ui_SignBtn, &*ui_ShowButton, &*ui_CloseLeftAreaBtn, &*ui_SettingBtn}) {
        button->onClick.RemoveAll(this);
    }
}

void LeftItemsArea::Show() {
    Area::Show();
    // Assigned afresh at each Show, so repeated calls add no duplicates, and set before
    // DispearView, whose completion walks the list.
    _buttons = {&*ui_SignBtn, &*ui_ClothBtn, &*ui_SettingBtn, &*ui_CloseLeftAreaBtn};
    ui_SignBtn->Owner().SetActive(SignInDaysLeft());
    ui_SignRedDot->Owner().SetActive(CityBuildRewardManager::Instance().CheckCanSign());
    CheckIsShowLeftRedImg();
    DispearView();
}

// Reads each dot's own flag, so a dot that is switched on counts even while its parents are hidden
// by the fold.
void LeftItemsArea::CheckIsShowLeftRedImg() {
    ui_ShowRedDot->Owner().SetActive(ui_ClothRedDot->Owner().IsActiveSelf() || ui_SignRedDot->Owner().IsActiveSelf());
}

void LeftItemsArea::RefreshSignIn() {
    // A folded column shows none of its buttons.
    ui_SignBtn->Owner().SetActive(SignInDaysLeft() && !ui_ShowButton->Owner().IsActiveSelf());
    ui_SignRedDot->Owner().SetActive(false);
    CheckIsShowLeftRedImg();
}

void LeftItemsArea::ResizeTo(float width, Action then) {
    // Only one resize may drive the width. Unfolding halfway through a fold has to stop it, or its
    // completion would hide the buttons just shown.
    tween::Kill(_resize);
    _resize = tween::SizeDelta(*_rect, {.to = Vec2{width, _rect->Height()},
                                        .seconds = kFoldSeconds,
                                        .clock = Clock::Real,
                                        .onComplete = std::move(then)});
}

void LeftItemsArea::ShowView() {
    tween::Kill(_fade);
    ui_ShowButton->Owner().SetActive(false);
    for (Button* button : {&*ui_ClothBtn, &*ui_SettingBtn, &*ui_CloseLeftAreaBtn}) button->Owner().SetActive(true);
    // Asked again at each unfold, because the last day may have been claimed since Show.
    if (SignInDaysLeft()) ui_SignBtn->Owner().SetActive(true);
    ResizeTo(MaxWidth);
}

void LeftItemsArea::DispearView() {
    // The buttons stay visible while the column narrows; only at the end does the show button
    // replace them and fade in.
    ResizeTo(MinWidth, {this, [this] {
                            for (Button* button : _buttons) button->Owner().SetActive(false);
                            ui_ShowButton->Owner().SetActive(true);
                            if (Image* face = ui_ShowButton->GetImage()) {
                                _fade = tween::Fade(
                                    *face, {.from = 0.0f, .to = 1.0f, .seconds = kFoldSeconds, .clock = Clock::Real});
                            }
                        }});
}

void LeftItemsArea::ShowClothButtonGuide(bool isShow) {
    if (isShow && ui_ShowButton->Owner().IsActiveSelf()) ShowView();  // A folded column hides the skins button.
    const UiMaterial material = isShow ? GuideManager::mGuideMaterial() : UiMaterial::Default;
    // Inactive children are included so that an image hidden at the moment does not keep the guide
    // material once the highlight ends.
    for (Image* image : ui_ClothBtn->Owner().GetComponentsInChildren<Image>(Search::IncludeInactive))
        image->SetMaterial(material);
}

void LeftItemsArea::OnSkinGuideButtonTapped() {
    // The highlight goes before the window opens, and the step ends only after the window has been
    // asked for.
    ShowClothButtonGuide(false);
    OnSkinButtonTapped();
    GuideManager::EndGuide(GuideStepType::OpenSkinWindow);
}

void LeftItemsArea::OnSkinButtonTapped() {
    OpenOnHud(WindowNames::SkinWindow, {isGetNewSkin});
    Dispatch(AnalyticsEventID::Main_BtnClick_Skins);
}

void LeftItemsArea::OnSettingButtonTapped() {
    DispatchSound(AudioSourceType::sound_setting);
    Dispatch(AnalyticsEventID::Main_BtnClick_Set);
    OpenOnHud(WindowNames::SettingWindow);
}

void LeftItemsArea::OnDaylyBounsButtonEvent() {
    Dispatch(AnalyticsEventID::Main_BtnClick_Signup, {Account().CurCityId()});
    OpenOnHud(WindowNames::DailyBounsWindow);
}

}  // namespace kerbside
