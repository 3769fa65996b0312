/*
 * Runs the offer from opening to payout. Show resets the state and shows the reward at its base
 * rate; a rewarded advert starts the multiplier row, whose result raises the amount, and after a
 * short pause the coins are sent flying and the window closes. Letting go skips straight to the
 * close. Both ways end in CloseWindow, which reports isWatchAd to whoever opened the window. Waits
 * here run on real time, so they do not depend on the speed of game time.
 */
#include "minigames/thief/ThiefWindow.h"

#include <cmath>

#include "data/BeanManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/resources/ResHelper.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr float kLetGoFromScale = 0.9f, kLetGoGrowSeconds = 1;

std::string PlayerLevel() {
    return std::to_string(Account().CurrentLevel());
}

}  // namespace

void ThiefWindow::AddUIEventListener() {
    ui_CatchButton->onClick.Add(this, &ThiefWindow::OnCatchButtonEvent);
    ui_LetItGoButton->onClick.Add(this, &ThiefWindow::CloseButtonEvent);
}

void ThiefWindow::RemoveUIEventListener() {
    ui_CatchButton->onClick.RemoveAll(this);
    // Handlers are removed by owner, so another one added to these buttons for this window is
    // dropped here as well.
    ui_LetItGoButton->onClick.RemoveAll(this);
}

void ThiefWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    if (ui_AniBg) {
        if (Image* card = ui_AniBg->GetComponent<Image>()) {
            card->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(
                "SpriteAtlas/Build", LanguageExtension::GetLanguageImageName("img_BG")));
        }
    }
    ui_LetGoText->SetText(ToLanguageValue(LanguageType::LetItGo));
    ui_CatchText->SetText(ToLanguageValue(LanguageType::CatchThief));

    // Cleared before RefreshUI below, which would otherwise multiply the reward by the rate of an
    // earlier draw.
    RowInfo = nullptr;
    isWatchAd = false;
    isRolling = false;
    closeCallBack = datas.Size() > 0 ? datas[0].AsBoolCallback() : Callback<bool>{};

    SetButtonsInteractable(true);
    ui_CenrerArea->RefreshUI();

    // The way out without an advert is held back: the button starts hidden and slightly shrunk,
    // and ShowLetGoButton brings it in after the configured delay.
    GameObject& letGo = ui_LetItGoButton->Owner();
    letGo.SetLocalScale(Vec3{kLetGoFromScale});
    letGo.SetActive(false);
    TimerTween::Delay(RemoteConfigUtil::GetFloat(RemoteConfig::CloseButtonShowTime),
                      {this, &ThiefWindow::ShowLetGoButton})
        .SetUseRealTime(true)
        .Start();

    RefreshUI();
    Dispatch(AnalyticsEventID::Thief_Enter, {PlayerLevel()});
}

void ThiefWindow::ShowLetGoButton() {
    GameObject& letGo = ui_LetItGoButton->Owner();
    letGo.SetActive(true);
    ui_LetItGoButton->SetEnabled(true);
    tween::Scale(letGo, {.to = Vec3{1}, .seconds = kLetGoGrowSeconds, .ease = Ease::OutElastic, .clock = Clock::Real});
}

void ThiefWindow::RefreshUI() {
    const t_levelupBean* unit = BeanManager::Instance().GetCurrentLimitRewardBean();
    const float bonus = unit ? static_cast<float>(unit->m_bonus) : 0;
    // With a bonus of 100 the text starts at 100 * 3.5 = 350, and a drawn rate of 1.5 makes it
    // 525. Without a level-up row the amount is 0.
    amount = bonus * kRewardUnits * (RowInfo ? RowInfo->m_rate : 1);
    // What flies is the whole part, so that is what is shown.
    ui_RewardText->SetText(NumberExt::FormatKM(ToInt(std::trunc(amount)), 1));
}

void ThiefWindow::SetButtonsInteractable(bool on) {
    ui_CatchButton->SetInteractable(on);
    ui_LetItGoButton->SetInteractable(on);
}

void ThiefWindow::OnCatchButtonEvent() {
    // Both buttons go off before the advert is requested, so a second tap cannot ask for another
    // one. Failure, or an advert closed without its reward, switches them back on.
    SetButtonsInteractable(false);
    const auto again = [this] {
        SetButtonsInteractable(true);
        TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed));
    };
    AdSdkManager::Instance().ShowRewardedVideo({this, again}, {}, {this, again},
                                               {this, [this](bool rewarded) {
                                                    if (!rewarded) return SetButtonsInteractable(true);
                                                    // The buttons stay off from here to the close. A tap
                                                    // on letting go would clear this flag and report a
                                                    // paid catch as a release.
                                                    isWatchAd = true;
                                                    BeginRow();
                                                }});
}

void ThiefWindow::BeginRow() {
    // The exchange sets the flag and returns its old value, so only the first call after Show gets
    // past this line.
    if (std::exchange(isRolling, true)) return;
    RefreshUI();
    ui_CenrerArea->BeginRow({this, &ThiefWindow::OnRowEnded});
}

void ThiefWindow::OnRowEnded(const t_thiefBean* row) {
    // Stored before RefreshUI, which works out the final amount that PayAndClose sends. A null row
    // counts as rate 1, both in the amount and in the analytics event.
    RowInfo = row;
    RefreshUI();
    TimerTween::Delay(kPaySeconds, {this, &ThiefWindow::PayAndClose}).SetUseRealTime(true).Start();
    Dispatch(AnalyticsEventID::Thief_AD_BtnClick_CatchThief,
             {PlayerLevel(), row ? NumberExt::FormatPlain(row->m_rate) : std::string("1")});
}

void ThiefWindow::PayAndClose() {
    // Credited when the coins land.
    const Vec3 start = rootObj->InverseTransformPoint(ui_RewardImage->Owner().Position());
    // Truncated in the same way as the text in RefreshUI, so an amount of 353.5 is shown and paid
    // as 353.
    WindowManager::Instance().SendWindowMessage(WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
                                                {CurrencyFlyWindow::kCoins, start, nullptr, ToInt(std::trunc(amount))});
    CloseWindow();
}

void ThiefWindow::CloseButtonEvent() {
    isWatchAd = false;
    Dispatch(AnalyticsEventID::Thief_BtnClick_Letitgo, {PlayerLevel()});
    CloseWindow();
}

void ThiefWindow::CloseWindow() {
    // Callback and answer are copied first because Close may end the window's state; no member is
    // touched after it. The answer goes out last, so the listener hears it once Close has
    // returned.
    const Callback<bool> answer = closeCallBack;
    const bool caught = isWatchAd;
    Close();
    answer(caught);
}

KERBSIDE_WINDOW(ThiefWindow);

}  // namespace kerbside
