#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/state/CommonData.h"
#include "data/tables/Beans.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/Language.h"
#include "framework/timers/TimerTween.h"
#include "framework/windows/Window.h"

namespace kerbside {

class ADBufferArea;
class RectTransform;

/// One boost that an advert can buy: its row id in the boost table, its timer on the account and what a grant says.
struct AdBoost {
    int id;
    double (CommonData::*timeLeft)() const;
    void (CommonData::*setTimeLeft)(double);
    LanguageType name;
    std::string_view grantEvent;

    static constexpr int kMagicCleaner = 0, kTempCleaners = 1, kPowerCleaner = 2, kSpeed = 3, kNoRest = 6,
                         kGoldCleaner = 7;

    /// Null for an id that is no boost of this offer, such as the double coins.
    static const AdBoost* Find(int id);
    /// The same for an id saved as text; null also for a text that is no whole number.
    static const AdBoost* Find(std::string_view savedId);

    double TimeLeft() const;
    void SetTimeLeft(double seconds) const;
};

/// Waits for one row of the boost table to unlock by its rule and then tells its area, once. It lives no longer
/// than that area, so that a city left behind learns nothing.
class ADBuffUnlockCheck final : public Object {
public:
    static constexpr int kAtOnce = 0, kAfterRests = 1, kAtCleanerLevel = 2, kAfterSeconds = 3;

    ADBuffUnlockCheck(const t_adBufferBean& row, ADBufferArea& parent) : data(row), _parent(&parent) {}

    /// Starts watching. A row that unlocks at once tells its area from inside this call.
    void AddListener();
    void RemoveListener();

    const t_adBufferBean& data;

private:
    void OnUnlcokCallBack();
    void OnCleanerChanger(int level);
    void OnCleanerSleepChanged(int count);

    Handle<ADBufferArea> _parent;
    Handle<Timer> _timer;
};

/// The boost offer of the main screen. Once the account has played a minute and a half it offers one unlocked boost
/// at a time for 15 seconds, half a minute apart; a tap buys it with an advert and the boost's timer grows by its
/// row's seconds. Boosts unlocked while it is shown are offered first, then all take turns. It also counts down,
/// every frame, the timers of the advert boosts and of the shop's speed-ups, and says when the speed boosts end.
class ADBufferArea final : public Area {
public:
    static constexpr double kPlayTimeBeforeOffers = 90;
    static constexpr float kOfferSeconds = 15;
    static constexpr float defaultCheckDuration = 30;

    void AddUIEventListener() override;
    void Show() override;
    void Update() override;
    void Destroy() override;

    /// A watcher's row has unlocked.
    void OnAdBuffUnlock(ADBuffUnlockCheck& check);
    void onADBufferBtnClicked();

    /// The id of the boost offered last, or -1 before the first offer.
    int OfferedBoost() const { return bufferType; }
    bool IsOffering() const { return countDownTimer.Get() != nullptr; }

    Ui<Button> ui_ADBufferBtn{this, "ADBufferBtn"};

private:
    void CountDownShopSpeedUps(float dt);
    void CountDownBoosts(float dt);
    void CheckAdBuffUnlockState();
    void ShowView();
    void showCountDown(int id);
    void DoScalAniamtion();
    void Confirm();
    void EndOffer();

    Ui<Image> ui_ProgressImage{this, "ProgressImage"};
    Ui<Image> ui_Icon{this, "Icon"};
    Ui<Text> ui_ADDetailText{this, "ADDetailText"};
    Ui<GameObject> ui_WithOutImg{this, "WithOutImg"};

    RectTransform* _rect = nullptr;
    Vec2 initPos{0}, hidePos{0};
    float checkDuration = defaultCheckDuration;
    int bufferType = -1;
    bool isShow = false;
    Handle<Timer> countDownTimer;
    size_t CurrentIndex = 0;
    std::vector<std::string> _showQuene;
    std::deque<std::string> _UnLockBuff;
    std::vector<Owned<ADBuffUnlockCheck>> _buffUnlockChecks;
    int _ScaleAnimationId = -1;
};

}  // namespace kerbside
