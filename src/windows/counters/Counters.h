#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

// The counters of the player's purses. Their layouts are the defs of content/windows/counters.kerb.
//
//     coinArea = Area::Create<CoinArea>(*ui_CoinArea, *this);
//     coinArea->Show();

namespace kerbside {

/// An amount beside an icon that can pulse.
class CounterArea : public Area {
public:
    void Show() override;

protected:
    CounterArea(const char* amountName, const char* iconName) : ui_Amount(this, amountName), ui_Icon(this, iconName) {}

    /// Follows the signal, however often it is asked to.
    void Follow(Signal<int>& changed);
    /// A hidden counter keeps its text until it is shown again.
    void Refresh(int count);
    void Pulse(float fromScale, float seconds);

private:
    Ui<Text> ui_Amount;
    Ui<GameObject> ui_Icon;
    Handle<tween::Tween> tweener;
    Vec3 defaultScale{1};
};

/// The coins of the current world.
class CoinArea final : public CounterArea {
public:
    CoinArea() : CounterArea("CoinCountDesTxt", "CoinImage") {}

    void AddUIEventListener() override;
    void Show() override;
};

/// The account's diamonds, with a button to the shop that bounces while the free diamonds can be claimed.
class DiamondArea final : public CounterArea {
public:
    DiamondArea() : CounterArea("DiamondCountDesTxt", "DiamondImage") {}

    void AddUIEventListener() override;
    void Show() override;
    /// Opens the shop, with its sound.
    static void onDiamondAddBtnClicked();

    bool isShowDiamondAddBtn = true;  // Set it before Show.

private:
    void BeginAnimationOfAddButton();
    void EndAnimation();

    Ui<Button> ui_DiamondAddBtn{this, "DiamondAddBtn"};
    Handle<tween::Tween> addTweener;
    Handle<Timer> timer;  // The rest between two bounces.
};

/// The pieces of the skin that last gained some, with a button to the slot machine. No window has one at present.
class FragmentArea final : public CounterArea {
public:
    FragmentArea() : CounterArea("FragmentCountDesTxt", "FragmentImage") {}

    void AddUIEventListener() override;
    void Show() override;
    void Update() override;
    void OnFragmentFlyEnd();

    bool isShowAddBtn = true;  // False leaves the button as the layout has it.

private:
    Ui<Button> ui_FragmentAddBtn{this, "FragmentAddBtn"};
};

/// The place for a coin-doubling button. No window has one at present.
class CoinDoubleArea final : public Area {
    Ui<Button> ui_CoinDoubleBtn{this, "CoinDoubleBtn"};
};

/// The two purses of a pop-up over the city. The shop's own diamonds have no add button, which would open the shop.
struct PopUpPurses {
    void Create(Window& owner, GameObject& coins, GameObject& diamonds, bool hasAddButton);
    void Show();
    void Destroy();

    Owned<CoinArea> coinArea;
    Owned<DiamondArea> diamondArea;
};

/// Slides a pop-up's panel ("AniBg") in from the left edge, or back out, while the dark behind it fades; on real time,
/// since a pop-up holds the game's time still.
void SlidePopUp(Window& popUp, bool in, Action onArrived = {});

}  // namespace kerbside
