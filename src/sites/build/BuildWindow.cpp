/*
 * Looks up a building and its bonus, shows the offer, and answers the caller through one of two
 * callbacks. Show must find both table rows before RefreshUI and the buttons may use them. The
 * three buttons end in confirmBuild or cancelBuild, directly or once the diamonds or the advert
 * have been dealt with, and those two close the window.
 */
#include "sites/build/BuildWindow.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "framework/events/EventDispatcher.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "game/currency/DiamondPickedManager.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

constexpr Color kAffordableOutline = Color::FromHex(0xc75f13);
constexpr Color kUnaffordableOutline = Color::FromHex(0xababab);

/// Empty for a kind of bonus that is not known.
std::string BonusText(int kind, float value) {
    // Speed and offline income are stored as fractions, so 0.25 reads as "25%"; the other kinds
    // show their value as it is.
    switch (kind) {
    case kBonusCoinsOnce: return NumberExt::FormatKM(value, 1);
    case kBonusSpeed:
    case kBonusOfflineIncome: return NumberExt::FormatPlain(value * 100) + "%";
    case kBonusCleaners: return NumberExt::FormatPlain(value);
    case kBonusDiamondOutput: return NumberExt::FormatPlain(value) + "/H";
    default: return {};
    }
}

void ReportChoice(std::string_view event) {
    EventDispatcher::Instance().DispatchEvent(event, {GameData::Instance().commonData.CurCityId()});
}

}  // namespace

void BuildWindow::AddUIEventListener() {
    ui_CloseBtn->onClick.Add(this, &BuildWindow::OnCloseButtonClick);
    ui_DiamondBtn->onClick.Add(this, &BuildWindow::OnDiamondButtonClick);
    ui_WatchAdBtn->onClick.Add(this, &BuildWindow::OnWathcAdButtonClick);
}

void BuildWindow::Show(std::string_view layerName, const Payload& datas) {
    Window::Show(layerName, datas);
    const std::string buildName = datas[0].AsText();
    onConfirm = datas[1].AsAction();
    onCancel = datas[2].AsAction();
    buildBean = BeanManager::Instance().GetBuildingBean(buildName);
    // The second lookup needs the first one's row, so a null bufferBean stands for either of them
    // missing.
    bufferBean = buildBean ? BeanManager::Instance().GetBuildingBufferBean(buildBean->m_bufferType) : nullptr;
    if (!bufferBean) {
        log::Error("The building \"{}\" is not in the tables, so it cannot be offered", buildName);
        // The caller waits for an answer, so an unknown building counts as declined. Returning
        // here also keeps RefreshUI from reading null rows.
        return cancelBuild();
    }
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Build_Enter);
    RefreshUI();
}

void BuildWindow::RefreshUI() {
    ui_CloseText->SetText(ToLanguageValue(LanguageType::No_Thanks));
    ui_ProduceText->SetText(ToLanguageValue(LanguageType::Produce));
    ui_DiamondBuildText->SetText(ToLanguageValue(LanguageType::Build));
    ui_WatchADText->SetText(ToLanguageValue(LanguageType::Build));

    ui_RewardImg->SetSprite(
        ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/" + bufferBean->m_AtlasName, bufferBean->m_iconName));
    // Takes its size from the sprite, so it has to follow SetSprite.
    ui_RewardImg->SetNativeSize();
    // An unknown kind leaves the text as it was.
    if (std::string bonus = BonusText(buildBean->m_bufferType, bufferBean->m_value); !bonus.empty()) {
        ui_RewardText->SetText(std::move(bonus));
    }

    // Exactly the price is enough. This is worked out when the window is shown and is not followed
    // afterwards.
    const bool isAffordable = GameData::Instance().commonData.DiamondCount() >= buildBean->m_price;
    ui_DiamondText->SetText(NumberExt::FormatKM(buildBean->m_price, 1));
    ui_DiamondText->SetOutlineColor(isAffordable ? kAffordableOutline : kUnaffordableOutline);
    ui_DiamondBtn->SetEnabled(isAffordable);
    // Both cases are set in full, so a button greyed for one offer comes back for the next.
    if (isAffordable) {
        ButtonExtension::ClearGrayUIAndSubImages(ui_DiamondBtn->Owner());
    } else {
        ButtonExtension::GrayUIAndSubImages(ui_DiamondBtn->Owner());
    }
    ui_WithOutImg->Owner().SetActive(true);
}

// The report comes after the window has closed; it uses no member of the window, only the current
// city.
void BuildWindow::OnCloseButtonClick() {
    cancelBuild();
    ReportChoice(AnalyticsEventID::Build_BtnClick_NOThanks);
}

// confirmBuild is handed on as a callback, to run when the diamonds are spent. The report that
// follows counts the click, not the purchase.
void BuildWindow::OnDiamondButtonClick() {
    DiamondPickedManager::Instance().UseDiamond(buildBean->m_price, {this, &BuildWindow::confirmBuild});
    ReportChoice(AnalyticsEventID::Build_BtnClick_GemBuild);
}

void BuildWindow::OnWathcAdButtonClick() {
    ReportChoice(AnalyticsEventID::Build_AD_BtnClick_GemBuild);
    // A failed load only shows a tip and leaves the window open, with neither callback run, so the
    // player can still choose another way. The other two outcomes confirm or cancel.
    AdSdkManager::Instance().ShowRewardedVideo(
        {this, [] { TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed)); }},
        {this, &BuildWindow::confirmBuild}, {this, &BuildWindow::cancelBuild}, {});
}

// The caller's onConfirm runs before any coins are added, and the window closes last. Only the
// one-time coins are paid out here; no other kind of bonus is applied in this method.
void BuildWindow::confirmBuild() {
    onConfirm();
    if (buildBean->m_bufferType == kBonusCoinsOnce) {
        GameData::Instance().CurrentWorld().AddCoins(ToInt(bufferBean->m_value));
    }
    Close();
}

void BuildWindow::cancelBuild() {
    onCancel();
    Close();
}

KERBSIDE_WINDOW(BuildWindow);

}  // namespace kerbside
