/*
 * Offers a reward at its plain amount or doubled by a rewarded advert, and pays it at most once.
 * Show unpacks the payload, the two buttons lead to OnFetchReward with the amount or its double,
 * and that method sends the diamonds flying, runs the caller's action and closes the window. No
 * balance is changed here: the amount travels in the message to CurrencyFlyWindow.
 */
#include "engine/core/ParseNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "game/map/NewMapWindow.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

/// The whole number that a value spells; 0 for anything else.
int WholeNumberOf(const Value& value) {
    if (value.Is<int>()) return value.AsInt();
    // A text that does not parse as a number counts as 0, so a bad table entry shows an empty
    // reward instead of failing.
    if (value.Is<std::string>()) return ParseNumber<int>(value.AsText()).value_or(0);
    return 0;
}

}  // namespace

/// A finished city's diamonds: the plain amount, or twice as many after an advert. It is shown with {amount, Action
/// run once the reward is taken, the city's name}, and closes only by paying one of the two.
class NewMapAlertWindow final : public Window {
public:
    void AddUIEventListener() override {
        ui_CloseBtn->onClick.Add(this, &NewMapAlertWindow::OnClickForClose);
        ui_AdButton->onClick.Add(this, &NewMapAlertWindow::OnAdbuttonEvent);
    }

    void RemoveUIEventListener() override {
        ui_CloseBtn->onClick.RemoveAll(this);
        ui_AdButton->onClick.RemoveAll(this);
    }

    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        // The three values are read by position, so a caller must keep the order and the count.
        // With any other count the amount stays 0 and the labels are left as they were.
        if (datas.Size() != 3) return;
        // Never less than nothing, whatever the table says.
        _amount = std::max(WholeNumberOf(datas[0]), 0);
        callBack = datas[1].Is<Action>() ? datas[1].AsAction() : Action{};
        areaName = datas[2].Is<std::string>() ? datas[2].AsText() : std::string{};
        ui_CenterReward->SetText(NumberExt::FormatKM(_amount, 1));
        // The doubled figure is worked out again in OnWatchAdEnd, so a change of the factor must
        // be made in both places. An amount of 150 is offered here as 300.
        ui_AdReward->SetText(NumberExt::FormatKM(2 * _amount, 1));
    }

private:
    void OnClickForClose() {
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_BtnClick_Collect, {areaName});
        OnFetchReward(_amount);
    }

    void OnAdbuttonEvent() {
        // Held off while the advert is pending, so that a second tap cannot ask for another. The
        // callbacks that carry `usable` turn it on again.
        ui_AdButton->SetInteractable(false);
        const Action usable{this, [this] { ui_AdButton->SetInteractable(true); }};
        AdSdkManager::Instance().ShowRewardedVideo({this,
                                                    [usable] {
                                                        TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed));
                                                        usable();
                                                    }},
                                                   {},
                                                   {this,
                                                    [this, usable] {
                                                        Close();
                                                        usable();
                                                    }},
                                                   {this, [this, usable](bool isSuccess) {
                                                        // Only an advert reported as successful pays;
                                                        // otherwise the player can try again or take the
                                                        // plain amount.
                                                        if (isSuccess) OnWatchAdEnd();
                                                        usable();
                                                    }});
    }

    void OnWatchAdEnd() {
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::City_AD_BtnClick_Getx2, {areaName});
        OnFetchReward(2 * _amount);
    }

    void OnFetchReward(int amount) {
        if (hasPaid) return;  // The advert and the plain button cannot both pay.
        // Set before the message and the callback, so that a call arriving while they run is
        // turned away as well.
        hasPaid = true;
        WindowManager& windows = WindowManager::Instance();
        const Action onLanded{this, &NewMapAlertWindow::OnFlyEnd};
        // With the map open, both ends of the flight are given in the map's root space, and the
        // last value names its diamond counter as the target.
        if (const auto* map = windows.GetWindow<NewMapWindow>(WindowNames::NewMapWindow)) {
            windows.SendWindowMessage(WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
                                      {CurrencyFlyWindow::kDiamonds, map->RootPosition(ui_CenterReward->Owner()),
                                       onLanded, amount, map->RootPosition(*map->ui_DiamondArea)});
        } else {
            // Opened without the map: the diamonds fly to the main window's counter.
            windows.SendWindowMessage(
                WindowNames::CurrencyFlyWindow, CurrencyFlyWindow::kFly,
                {CurrencyFlyWindow::kDiamonds, rootObj->InverseTransformPoint(ui_CenterReward->Owner().Position()),
                 onLanded, amount});
        }
        // Tells the caller that the reward is taken; for a map item this is OnAlertClose, which
        // restarts the city's countdown.
        callBack();
        Close();
    }

    void OnFlyEnd() {}

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_AdButton{this, "AdButton"};
    Ui<Text> ui_CenterReward{this, "CenterReward"};
    Ui<Text> ui_AdReward{this, "AdReward"};
    int _amount = 0;
    Action callBack;
    std::string areaName;
    bool hasPaid = false;
};

KERBSIDE_WINDOW(NewMapAlertWindow);

}  // namespace kerbside
