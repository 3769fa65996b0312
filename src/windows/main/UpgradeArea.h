#pragma once

#include <string_view>

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/Language.h"
#include "framework/windows/Window.h"

namespace kerbside {

/// What tells the three upgrades of the main screen apart.
struct UpgradeKind {
    int (BigCityData::*level)() const;
    void (BigCityData::*setLevel)(int);
    int t_cityBean::*cap;            // Per city.
    int t_cityLevelBean::*price;     // Per world and level.
    Signal<int> GameData::*changed;  // Raised with the new level.
    LanguageType title;
    std::string_view event;  // Analytics, with the new level and the city.
};

/// A button that raises one of the current world's levels for coins, up to the city's cap. It is grey while the
/// level is at the cap or the coins are short, and it is lit while the tutorial's upgrade step runs.
class UpgradeArea : public Area {
public:
    void Init() override;
    void AddUIEventListener() override;
    void RemoveUIEventListener() override;
    void Show() override;
    void Update() override;

    void onUpgradeBtnClicked();
    /// The tutorial's tap on this button.
    void OnLevelUpClick();
    /// Does nothing unless the button may be guided.
    void ShowGuideView(bool isShow);

    /// Affordable and below the cap, as of the last frame.
    bool isCanGuide() const { return _isCanGuide; }

    Ui<Button> ui_UpgradeBtn{this, "UpgradeBtn"};

protected:
    explicit UpgradeArea(const UpgradeKind& what) : kind(what) {}

private:
    int Level() const;
    /// Whether this city lets the level go higher, at a price that the tables know.
    bool CanRise() const;
    void refresh(int level);
    void Raise();

    const UpgradeKind& kind;
    Ui<Text> ui_LevelDesTxt{this, "LevelDesTxt"};
    Ui<Text> ui_CostDesTxt{this, "CostDesTxt"};
    Ui<Text> ui_TitleTxt{this, "TitleTxt"};
    Ui<Image> ui_CoinImage{this, "CoinImage"};
    int upgradePrice = 0;  // 0 when the level has no price: at the cap, or where the tables have none.
    int cityId = 0;
    int maxLv = 0;
    bool _isCanGuide = false;
};

/// The coin worth of each collected piece.
class EarningArea final : public UpgradeArea {
public:
    EarningArea();
};

/// The speed of the cleaners and the truck.
class SpeedArea final : public UpgradeArea {
public:
    SpeedArea();
};

/// The number of normal cleaners.
class CleanerArea final : public UpgradeArea {
public:
    CleanerArea();
};

}  // namespace kerbside
