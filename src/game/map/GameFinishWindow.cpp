/*
 * Runs the end-of-city screen: Show fills it from the current city in GameData, and the Next
 * button does all the lasting work. The button's handler reports the finish, pays the reward,
 * saves the city's flags, moves the account on and asks GameCenter for the next city last. The
 * order matters, because MakeCurrent replaces the very city that the earlier steps read.
 */
#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/text/Language.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/Window.h"
#include "game/GameCenter.h"
#include "services/analytics/AnalyticsEventID.h"

namespace kerbside {

namespace {

constexpr std::string_view kEntrance = "animation01", kCheer = "animation02";

CommonData& Account() {
    return GameData::Instance().commonData;
}

// Changes the id and the loaded data together, since readers use one or the other. References into
// the previous city's data must not be used afterwards.
void MakeCurrent(int cityId) {
    Account().SetCurCityId(cityId);
    GameData::Instance().curCityData = Archive::Instance().GetCityData(cityId);
}

}  // namespace

/// Congratulates the player on a finished city, pays its diamonds once and goes on to the next city. It reads no data.
class GameFinishWindow final : public Window {
public:
    void AddUIEventListener() override {
        ui_NextBtn->onClick.Add(this, &GameFinishWindow::onNextBtnClicked);
        ui_SpineAnimation->onCompleted.Add(this, &GameFinishWindow::OnAnimationCompleted);
    }

    void RemoveUIEventListener() override {
        ui_NextBtn->onClick.RemoveAll(this);
        ui_SpineAnimation->onCompleted.RemoveAll(this);
    }

    void Show(std::string_view layerName, const Payload& datas) override {
        Window::Show(layerName, datas);
        const GameData& data = GameData::Instance();
        const t_cityBean* row = data.curCityData ? data.curCityData->cityBean() : nullptr;
        ui_DiamondCountTxt->SetText(row ? NumberExt::FormatKM(row->m_finishReward, 1) : std::string{});
        ui_SpineAnimation->Play(kEntrance);
        _effect = KQEffictManager::Instance().GetEffectByName("effect_yanhua", ui_AniBg.Get());
        if (_effect) {
            _effect->SetPosition(Vec3{0});
            _effect->SetLocalScale(Vec3{1});
            KQEffictManager::Instance().PlayEff(_effect.Get());
        }
        ui_CongratulationText->SetText(ToLanguageValue(LanguageType::CONGRATULATIONS));
        ui_NextText->SetText(ToLanguageValue(LanguageType::NEXT));
        // Tests the same flag as the payment in onNextBtnClicked, so the reward is shown only
        // while it is still due.
        ui_RewardArea->SetActive(data.curCityData && !data.curCityData->CoinRewardedAfterFinish());
    }

    void Hide() override {
        Window::Hide();
        if (_effect) _effect->SetActive(false);
    }

private:
    void OnAnimationCompleted(const std::string& state) {
        // The entrance leads into the cheer. The cheer's own completion does not match, so nothing
        // is restarted from here.
        if (state == kEntrance) ui_SpineAnimation->Play(kCheer);
    }

    void onNextBtnClicked() {
        // Closing first is possible because the rest of the handler touches no widget, only game
        // data.
        Close();
        GameData& data = GameData::Instance();
        // Sent before anything changes, so it carries the finished city's id and the diamonds held
        // before the reward.
        EventDispatcher::Instance().DispatchEvent(
            AnalyticsEventID::Finish_Area,
            {Account().CurCityId(), DateTime::Now().ToText(), Account().CurrentLevel(),
             std::to_string(data.CurrentWorld().CoinCount()), std::to_string(Account().DiamondCount())});
        // Without a current city there is nothing to pay or save, so only the move to the next
        // city remains.
        if (!data.curCityData) return GameCenter::Instance().NextCity();

        CityData& city = *data.curCityData;
        const t_cityBean* row = city.cityBean();
        // This is a separate object from the live city, so the reward flag is set on both: on the
        // live one for the rest of the session, on this one for the archive. Other changes to the
        // live city are not written here.
        std::unique_ptr<CityData> saved = Archive::Instance().GetCityData(city.CityId());
        // A city whose flag is already set pays nothing when it is finished again.
        if (row && !city.CoinRewardedAfterFinish()) {
            Account().AddDiamonds(row->m_finishReward);
            city.SetCoinRewardedAfterFinish(true);
        }
        saved->SetGarbageDealedAfterFinish(true);
        saved->SetCoinRewardedAfterFinish(true);
        Archive::Instance().SaveCityData(*saved);

        const int cityRows = static_cast<int>(BeanManager::Instance().GetAllCityBean().size());
        // The highest unlocked id is compared with the number of cities. With 12 rows, a value of
        // 11 is raised to 12 and play goes on, while a value of 12 means that all are done and the
        // progress is cleared.
        if (Account().UnlockedMaxCityId() == cityRows) {
            log::Error("Game Over, finished all levels, then clear all data!");
            GameCenter::Instance().ClearAllGameDataWithoutSpecialData();
        } else {
            Account().SetUnlockedMaxCityId(Account().UnlockedMaxCityId() + 1);
            GoOnFrom(row);
        }
        GameCenter::Instance().NextCity();
    }

    /// The city with the next id, while that is of the same world. Past a world's last city there is no such city, or
    /// one that only the map may enter, so the road of cities is followed instead, as at the end of a city.
    static void GoOnFrom(const t_cityBean* row) {
        // The account still holds the finished city's id here. If cities 5 and 6 share a world, 5
        // leads to 6; if 6 belongs to another world, the row's m_nextCityId decides.
        const int next = Account().CurCityId() + 1;
        const t_cityBean* nextRow = BeanManager::Instance().GetCityBean(next);
        // Without a row there is no world to compare, so the next id is taken as it is.
        if (!row || (nextRow && nextRow->m_bigCityId == row->m_bigCityId)) return MakeCurrent(next);
        MakeCurrent(row->m_nextCityId);
        // A road that leads back to a lower id marks the end of all cities, for example a row 20
        // that points to 1.
        if (row->m_nextCityId < row->m_t_id) {
            log::Error("Game Over, finished all levels, then clear all data!");
            GameCenter::Instance().ClearAllGameDataWithoutSpecialData();
        }
    }

    Ui<Button> ui_NextBtn{this, "NextBtn"};
    Ui<Text> ui_DiamondCountTxt{this, "DiamondCountTxt"};
    Ui<Animator> ui_SpineAnimation{this, "SpineAnimation"};
    Ui<Text> ui_CongratulationText{this, "CongratulationText"};
    Ui<Text> ui_NextText{this, "NextText"};
    Ui<GameObject> ui_RewardArea{this, "RewardArea"};
    Handle<GameObject> _effect;
};

KERBSIDE_WINDOW(GameFinishWindow);

}  // namespace kerbside
