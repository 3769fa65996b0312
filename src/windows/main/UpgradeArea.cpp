/*
 * Runs the three upgrade buttons from one set of methods, each steered by a constant record of
 * member pointers. Init reads the cap, refresh turns a level into texts and a price, and Update
 * compares that price with the coins each frame to grey, free or highlight the button. A click
 * goes through CanRise to the coin spend, whose callback raises the level. The kind's signal then
 * brings the new level back to refresh. Show must have run refresh before CanRise can pass, as the
 * price starts at 0.
 */
#include "windows/main/UpgradeArea.h"

#include "data/BeanManager.h"
#include "framework/interface/ButtonExtension.h"
#include "framework/util/NumberExt.h"
#include "game/currency/CoinPickedManager.h"
#include "windows/Shortcuts.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr GuideStepType kUpgradeStep = GuideStepType::UpGradeSpeedOrEarningOrCleaner;

// UpgradeArea keeps only a reference to its kind, so these records need static storage; a
// temporary passed to the constructor would dangle.
constexpr UpgradeKind kEarning{.level = &BigCityData::EarningLv,
                               .setLevel = &BigCityData::SetEarningLv,
                               .cap = &t_cityBean::m_EarnMaxLv,
                               .price = &t_cityLevelBean::m_earn,
                               .changed = &GameData::onEarningLvChanged,
                               .title = LanguageType::EARNING,
                               .event = AnalyticsEventID::Main_BtnClick_Earning};
constexpr UpgradeKind kSpeed{.level = &BigCityData::SpeedLv,
                             .setLevel = &BigCityData::SetSpeedLv,
                             .cap = &t_cityBean::m_SpeedMaxLv,
                             .price = &t_cityLevelBean::m_speed,
                             .changed = &GameData::onSpeedLvChanged,
                             .title = LanguageType::SPEED,
                             .event = AnalyticsEventID::Main_BtnClick_Speed};
constexpr UpgradeKind kCleaner{.level = &BigCityData::CleanerLv,
                               .setLevel = &BigCityData::SetCleanerLv,
                               .cap = &t_cityBean::m_CleanerMaxLv,
                               .price = &t_cityLevelBean::m_cleaner,
                               .changed = &GameData::onCleanerLvChanged,
                               .title = LanguageType::WORKERS,
                               .event = AnalyticsEventID::Main_BtnClick_Workers};

BigCityData& World() {
    return GameData::Instance().CurrentWorld();
}

}  // namespace

EarningArea::EarningArea() : UpgradeArea(kEarning) {}
SpeedArea::SpeedArea() : UpgradeArea(kSpeed) {}
CleanerArea::CleanerArea() : UpgradeArea(kCleaner) {}

void UpgradeArea::Init() {
    const CityData* city = GameData::Instance().curCityData.get();
    cityId = city ? city->CityId() : 0;
    const t_cityBean* row = city ? city->cityBean() : nullptr;
    // Without a city row the cap is 0, so a level of 0 or more can't rise.
    maxLv = row ? row->*kind.cap : 0;
}

// Both handlers are registered under this, the key by which RemoveUIEventListener takes them off
// again.
void UpgradeArea::AddUIEventListener() {
    ui_UpgradeBtn->onClick.Add(this, &UpgradeArea::onUpgradeBtnClicked);
    (GameData::Instance().*kind.changed).Add(this, &UpgradeArea::refresh);
}

void UpgradeArea::RemoveUIEventListener() {
    ui_UpgradeBtn->onClick.RemoveAll(this);
    (GameData::Instance().*kind.changed).RemoveAll(this);
}

void UpgradeArea::Show() {
    Area::Show();
    // The signal only tells of changes, so the first level has to be read here.
    refresh(Level());
    ui_TitleTxt->SetText(ToLanguageValue(kind.title));
}

int UpgradeArea::Level() const {
    return (World().*kind.level)();
}

// The level is read live, but the price is the one that the last refresh stored.
bool UpgradeArea::CanRise() const {
    return Level() < maxLv && upgradePrice > 0;
}

// After a world starts over its levels may lie above this city's cap. Such a level shows its price on a grey button;
// only the cap itself, and a level that the tables have no price for, read "MAX".
void UpgradeArea::refresh(int level) {
    ui_LevelDesTxt->SetText("Lv." + std::to_string(level));
    // The price is looked up under the level being left: going from 4 to 5 costs what the row of
    // level 4 says. At the cap the lookup is skipped, which leaves the price at 0.
    const t_cityLevelBean* prices =
        level != maxLv ? BeanManager::Instance().GetCityLevelBean(Account().CurBigCityId(), level) : nullptr;
    upgradePrice = prices ? prices->*kind.price : 0;
    ui_CostDesTxt->SetText(upgradePrice > 0 ? NumberExt::FormatKM(upgradePrice, 1) : "MAX");
    ui_CoinImage->Owner().SetActive(upgradePrice > 0);
}

void UpgradeArea::Update() {
    if (!CanRise() || World().CoinCount() < upgradePrice) {
        ButtonExtension::GrayButtonAndSubImages(*ui_UpgradeBtn);
        // This also turns ShowGuideView into a no-op while the button is grey.
        _isCanGuide = false;
        return;
    }
    _isCanGuide = true;
    ButtonExtension::ClearButtonGary(*ui_UpgradeBtn);  // Which also takes off the highlight.
    // A guide begun here is already current for the next line, so the highlight can come in the
    // same frame. That line must stay below ClearButtonGary, which would wipe it.
    if (GuideManager::CanShowGuide(kUpgradeStep) && !GuideManager::isOnGuide()) GuideManager::BeginGuide(kUpgradeStep);
    if (GuideManager::isOnGuide() && GuideManager::currentType() == kUpgradeStep) ShowGuideView(true);
}

void UpgradeArea::onUpgradeBtnClicked() {
    if (!CanRise()) return;  // Nothing is spent at the cap.
    CoinPickedManager::Instance().UseCoin(upgradePrice, {this, &UpgradeArea::Raise});
}

void UpgradeArea::Raise() {
    // This runs as the callback of the spend, so the cap is checked again against the level of
    // that moment.
    if (Level() >= maxLv) return;
    const int level = Level() + 1;
    (World().*kind.setLevel)(level);
    Dispatch(kind.event, {level, cityId});
}

// The highlight goes first and the step ends last. While the step is current, Update lights the
// button again each frame, so only EndGuide keeps it dark.
void UpgradeArea::OnLevelUpClick() {
    ShowGuideView(false);
    onUpgradeBtnClicked();
    GuideManager::EndGuide(kUpgradeStep);
}

void UpgradeArea::ShowGuideView(bool isShow) {
    if (!_isCanGuide) return;
    const UiMaterial material = isShow ? GuideManager::mGuideMaterial() : UiMaterial::Default;
    if (Image* face = ui_UpgradeBtn->GetImage()) face->SetMaterial(material);
    ui_CoinImage->SetMaterial(material);
    ui_CostDesTxt->SetMaterial(material);
}

}  // namespace kerbside
