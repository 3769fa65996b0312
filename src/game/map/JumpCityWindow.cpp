/*
 * Offers to skip the rest of a city, for diamonds or for a rewarded video. Init fetches the price,
 * Show refreshes the texts and the diamond button, and both routes end with GarbageManager
 * finishing the city and the window closing. The diamond route passes through
 * DiamondPickedManager, which takes the price before it runs the skip. The advert route locks the
 * buttons until one of its callbacks unlocks them.
 */
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/text/Language.h"
#include "framework/windows/TipWindow.h"
#include "framework/windows/Window.h"
#include "game/GameCenter.h"
#include "game/currency/DiamondPickedManager.h"
#include "services/RemoteConfig.h"
#include "services/adverts/AdSdkManager.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {

/// Finishes the city at once, for diamonds or after an advert. It is shown with no data.
class JumpCityWindow final : public Window {
public:
    void Init(std::string_view /*windowName*/) override {
        // Read once, so the price shown and the price charged are the same number for as long as
        // the window exists.
        _caust = RemoteConfigUtil::GetInt(RemoteConfig::JumpCityCaust);
    }

    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        RefreshUI();
    }

    void AddUIEventListener() override {
        ui_CloseBtn->onClick.Add(this, &JumpCityWindow::OnCloseButtonEvent);
        ui_jumpWithDia->onClick.Add(this, &JumpCityWindow::OnUseDiamondButtonClick);
        ui_JumpWithWatchAd->onClick.Add(this, &JumpCityWindow::OnWatchAdsButtonClick);
    }

    // True makes all three buttons pressable, false locks them. Unlocking includes the diamond
    // button even when RefreshUI had disabled it; UseDiamond checks the balance again and shows
    // its tip.
    void OpenButtonEnable(bool isClose) {
        for (Button* button : {ui_CloseBtn.Get(), ui_jumpWithDia.Get(), ui_JumpWithWatchAd.Get()}) {
            button->SetInteractable(isClose);
        }
    }

private:
    static void ReportSkip(std::string_view event) {
        const GameData& data = GameData::Instance();
        // Progress is reported as 0 when no city is loaded.
        const float progress = data.curCityData ? data.curCityData->CurrentCityCollectedProgress() : 0;
        EventDispatcher::Instance().DispatchEvent(event, {data.commonData.CurCityId(), progress});
    }

    void RefreshUI() {
        ui_Title->SetText(ToLanguageValue(LanguageType::FINISH_CKEAR_NOW));
        ui_JumpWithWatchAdText->SetText(ToLanguageValue(LanguageType::WATCH));
        ui_jumpWithDiaText->SetText(std::to_string(_caust));
        // A balance equal to the price is enough, as in UseDiamond: at a price of 50, 49 diamonds
        // disable the button and 50 enable it.
        ui_jumpWithDia->SetInteractable(GameData::Instance().commonData.DiamondCount() >= _caust);
        ui_WithOutImg->Owner().SetActive(true);
    }

    void OnCloseButtonEvent() { Close(); }

    void OnUseDiamondButtonClick() {
        // Between two cities there is nothing to finish, and the diamonds would be spent for nothing.
        if (!GameCenter::Instance().cityScene || GameCenter::Instance().IsGameFinished) return Close();
        // The callback runs only once the diamonds are taken. If they are short, the window stays
        // open under the tip.
        DiamondPickedManager::Instance().UseDiamond(_caust,
                                                    {this, [this] {
                                                         // Reported before the city is finished, while the
                                                         // current id and progress are still those of the
                                                         // city being skipped.
                                                         ReportSkip(AnalyticsEventID::Skip_Gem);
                                                         GarbageManager::Instance().CollecteAllGarbageAndFinish();
                                                         Close();
                                                     }});
    }

    void OnWatchAdsButtonClick() {
        // Locked before the advert is requested, so that further presses cannot ask for a second
        // one, spend diamonds or close the window meanwhile.
        OpenButtonEnable(false);
        AdSdkManager::Instance().ShowRewardedVideo(
            {this,
             [this] {
                 // A failed advert leaves the window open, so the player can try again or pay with
                 // diamonds.
                 OpenButtonEnable(true);
                 TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed));
             }},
            {this,
             [this] {
                 OpenButtonEnable(true);
                 GarbageManager::Instance().CollecteAllGarbageAndFinish();
                 ReportSkip(AnalyticsEventID::Skip_AD);  // By now, of the city that follows.
                 Close();
             }},
            {this, [this] { OpenButtonEnable(true); }}, {});
    }

    Ui<Button> ui_CloseBtn{this, "CloseBtn"};
    Ui<Button> ui_JumpWithWatchAd{this, "JumpWithWatchAd"};
    Ui<Button> ui_jumpWithDia{this, "jumpWithDia"};
    Ui<Text> ui_jumpWithDiaText{this, "jumpWithDiaText"};
    Ui<Text> ui_JumpWithWatchAdText{this, "JumpWithWatchAdText"};
    Ui<Text> ui_Title{this, "Title"};
    Ui<Image> ui_WithOutImg{this, "WithOutImg"};
    int _caust = 0;  // The price in diamonds.
};

KERBSIDE_WINDOW(JumpCityWindow);

}  // namespace kerbside
