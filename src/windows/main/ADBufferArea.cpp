/*
 * Offers the player boosts in return for adverts. Watchers wait for boosts to unlock and write
 * their ids into the save; each frame the area counts down the running boosts and, once its pause
 * is over, picks one to offer and moves into view. An offer ends by running out or by a watched
 * advert, and both go through EndOffer, which hides the area and starts the next pause. The isShow
 * flag keeps a second offer from starting over the first.
 */
#include "windows/main/ADBufferArea.h"

#include <algorithm>
#include <charconv>

#include "data/BeanManager.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/Actions.h"
#include "framework/events/EventID.h"
#include "framework/resources/ResHelper.h"
#include "framework/windows/TipWindow.h"
#include "services/adverts/AdSdkManager.h"
#include "simulation/cleaner/CleanerManager.h"
#include "windows/Shortcuts.h"

namespace kerbside {

using namespace shortcuts;

namespace {

constexpr float kParkedAside = 3000;  // Between offers the area waits this far left of its place.
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseScale = 0.9f;

// Ties each id to its timer in the account, its text and its analytics event, so that counting
// down and granting need no case for each boost. The countdown uses its ids without a null check,
// so the entries it names must stay here.
constexpr AdBoost kBoosts[] = {
    {AdBoost::kMagicCleaner, &CommonData::ADMagicCleanerLeftTime, &CommonData::SetADMagicCleanerLeftTime,
     LanguageType::MAGICMAN, AnalyticsEventID::Main_AD_BtnClick_SuperWorkers},
    {AdBoost::kTempCleaners, &CommonData::ADTempCleanerLeftTime, &CommonData::SetADTempCleanerLeftTime,
     LanguageType::EXTRAWORKERS, AnalyticsEventID::Main_AD_BtnClick_MoreWorkers},
    {AdBoost::kPowerCleaner, &CommonData::ADPowerCleanerLeftTime, &CommonData::SetADPowerCleanerLeftTime,
     LanguageType::SUPERMAN, AnalyticsEventID::Main_AD_BtnClick_SuperWorkers},
    {AdBoost::kSpeed, &CommonData::ADSpeedingLeftTime, &CommonData::SetADSpeedingLeftTime, LanguageType::SPEED_x2,
     AnalyticsEventID::Main_AD_BtnClick_Speedup},
    {AdBoost::kNoRest, &CommonData::ADNoRestLeftTime, &CommonData::SetADNoRestLeftTime, LanguageType::NOREST,
     AnalyticsEventID::Main_AD_BtnClick_NoRest},
    {AdBoost::kGoldCleaner, &CommonData::ADGoldCleanerLeftTime, &CommonData::SetADGoldCleanerLeftTime,
     LanguageType::GOLDENWORKER, AnalyticsEventID::Main_AD_BtnClick_GoldenWorker},
};

// Counted down in this order; the speed boost comes last, since its end is announced.
constexpr int kQuietCountDown[] = {AdBoost::kTempCleaners, AdBoost::kPowerCleaner, AdBoost::kMagicCleaner,
                                   AdBoost::kNoRest, AdBoost::kGoldCleaner};

// Member pointers let one loop serve the three shop timers, each with its own end event.
struct ShopSpeedUp {
    double (CommonData::*timeLeft)() const;
    void (CommonData::*setTimeLeft)(double);
    std::string_view endEvent;
};

constexpr ShopSpeedUp kShopSpeedUps[] = {
    {&CommonData::ShopDoubleSpeedLeftTime, &CommonData::SetShopDoubleSpeedLeftTime, EventID::OnShopDoubleSpeedUpEnd},
    {&CommonData::ShopThreeTimesSpeedLeftTime, &CommonData::SetShopThreeTimesSpeedLeftTime,
     EventID::OnShopThreeTimesSpeedUpEnd},
    {&CommonData::ShopFiveTimesSpeedLeftTIme, &CommonData::SetShopFiveTimesSpeedLeftTIme,
     EventID::OnShopFiveTimesSpeedUpEnd},
};

// A reference into the save: an id pushed here is kept with the account.
std::vector<std::string>& SavedUnlocks() {
    return Account().DataSource().UnLockAdBuffQuene;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// --- The boosts ---

const AdBoost* AdBoost::Find(int id) {
    // An id that is not in the table gives null.
    const auto* found = std::ranges::find(kBoosts, id, &AdBoost::id);
    return found != std::end(kBoosts) ? found : nullptr;
}

const AdBoost* AdBoost::Find(std::string_view savedId) {
    int id = 0;
    const char* end = savedId.data() + savedId.size();
    const auto [stop, error] = std::from_chars(savedId.data(), end, id);
    // The number must take up the whole text: "3" is looked up, while "3x" and an empty text give
    // null.
    return error == std::errc{} && stop == end ? Find(id) : nullptr;
}

// The time lives in the account and not in the boost, which is why the table can be constant.
double AdBoost::TimeLeft() const {
    return (Account().*timeLeft)();
}

void AdBoost::SetTimeLeft(double seconds) const {
    (Account().*setTimeLeft)(seconds);
}

// --- The unlock watchers ---

void ADBuffUnlockCheck::AddListener() {
    switch (data.m_unlockType) {
    // This runs at once, inside AddListener, and can make the area erase this watcher. Nothing
    // here may touch a member afterwards.
    case kAtOnce: OnUnlcokCallBack(); break;
    case kAfterRests:
        GameData::Instance().OnPlayerSleepChanged.Add(this, &ADBuffUnlockCheck::OnCleanerSleepChanged);
        break;
    case kAtCleanerLevel:
        GameData::Instance().onCleanerLvChanged.Add(this, &ADBuffUnlockCheck::OnCleanerChanger);
        break;
    case kAfterSeconds:
        // The wait begins when the area is shown and the watcher is added, not when the world was
        // entered.
        _timer = TimerTween::Delay(static_cast<float>(data.m_unlockValue), {this, &ADBuffUnlockCheck::OnUnlcokCallBack})
                     .Start();
        break;
    default: break;  // Never.
    }
}

void ADBuffUnlockCheck::RemoveListener() {
    GameData::Instance().OnPlayerSleepChanged.RemoveAll(this);
    GameData::Instance().onCleanerLvChanged.RemoveAll(this);
    TimerTween::Cancel(_timer);
}

void ADBuffUnlockCheck::OnCleanerSleepChanged(int /*count*/) {
    // Compares the saved total and ignores the signal's argument. At least, not equal, so that a
    // total that jumps past the value still unlocks.
    if (Account().DataSource().PlayerSleepTotalCount >= data.m_unlockValue) OnUnlcokCallBack();
}

void ADBuffUnlockCheck::OnCleanerChanger(int /*level*/) {
    if (GameData::Instance().CurrentWorld().CleanerLv() >= data.m_unlockValue) OnUnlcokCallBack();
}

void ADBuffUnlockCheck::OnUnlcokCallBack() {
    RemoveListener();  // First, since the area lets go of its watcher.
    // The area may destroy this watcher during the call, so it has to be the last statement.
    if (ADBufferArea* parent = _parent.Get()) parent->OnAdBuffUnlock(*this);
}

// --- The area ---

void ADBufferArea::AddUIEventListener() {
    ui_ADBufferBtn->onClick.Add(this, &ADBufferArea::onADBufferBtnClicked);
}

void ADBufferArea::Show() {
    Area::Show();
    // Held as anchored positions, which stay where they are when the screen's shape changes.
    _rect = rootObj->GetComponent<RectTransform>();
    initPos = _rect->AnchoredPosition();
    // The place is read before the area is moved, since the same rect holds the hidden position
    // from then on. A place of (200, 50) hides at (-2800, 50).
    hidePos = initPos - Vec2{kParkedAside, 0};
    _rect->SetAnchoredPosition(hidePos);
    CheckAdBuffUnlockState();
}

void ADBufferArea::CheckAdBuffUnlockState() {
    // This copy tells whether there is anything to offer and guards against duplicates; the ids
    // that ShowView offers come from the save and from the new unlocks.
    _showQuene = SavedUnlocks();
    for (const t_adBufferBean* row : BeanManager::Instance().GetADBufferBeans()) {
        // These two unlock only through the save.
        if (row->m_t_id == AdBoost::kMagicCleaner || row->m_t_id == AdBoost::kPowerCleaner) continue;
        if (Contains(_showQuene, std::to_string(row->m_t_id))) continue;
        // Stored before it starts to listen, because an unlock at once looks it up in this list to
        // erase it. After AddListener the reference may be dead and must not be used.
        ADBuffUnlockCheck& check = *_buffUnlockChecks.emplace_back(new ADBuffUnlockCheck(*row, *this));
        check.AddListener();
    }
}

void ADBufferArea::OnAdBuffUnlock(ADBuffUnlockCheck& check) {
    const std::string id = std::to_string(check.data.m_t_id);
    // An id already known is not added twice, so the save holds each unlock once.
    if (Contains(SavedUnlocks(), id) || Contains(_showQuene, id)) return;
    SavedUnlocks().push_back(id);
    // The index is capped at the queue's length: with an index of 4 and two ids in the queue, the
    // new one goes in at 2, the end.
    _showQuene.insert(_showQuene.begin() + static_cast<ptrdiff_t>(std::min(CurrentIndex, _showQuene.size())), id);
    _UnLockBuff.push_back(id);
    // Comes last, since it destroys the watcher that check refers to. The id was copied into a
    // string above for use until then.
    std::erase_if(_buffUnlockChecks, [&check](const Owned<ADBuffUnlockCheck>& each) { return each.get() == &check; });
}

void ADBufferArea::Update() {
    const float dt = Time::Delta(Clock::Game);
    // Shop speed-ups run down from the first frame, while the advert boosts and the offers wait
    // for enough play time below.
    CountDownShopSpeedUps(dt);
    if (Account().AccumulateGameTime() < kPlayTimeBeforeOffers) return;
    if (!ui_WithOutImg->IsActiveSelf()) ui_WithOutImg->SetActive(true);
    CountDownBoosts(dt);
    checkDuration -= dt;
    if (checkDuration <= 0 && !isShow) {
        // Raised before the call because ShowView lowers it again when it finds nothing to offer.
        // The pause is then still used up, so the next frame tries again.
        isShow = true;
        ShowView();
    }
}

// A timer is left where it ends, a little below 0, so that each end is announced once.
void ADBufferArea::CountDownShopSpeedUps(float dt) {
    CommonData& account = Account();
    for (const ShopSpeedUp& speedUp : kShopSpeedUps) {
        const double left = (account.*speedUp.timeLeft)();
        if (left <= 0) continue;
        (account.*speedUp.setTimeLeft)(left - dt);
        // With 0.010 seconds left and a frame of 0.016, the timer is stored as -0.006 and the
        // event goes out; the next frame skips it at the test above.
        if (left - dt <= 0) Dispatch(speedUp.endEvent);
    }
}

void ADBufferArea::CountDownBoosts(float dt) {
    for (const int id : kQuietCountDown) {
        const AdBoost& boost = *AdBoost::Find(id);
        if (boost.TimeLeft() > 0) boost.SetTimeLeft(boost.TimeLeft() - dt);
    }
    // Kept apart from the loop because its end sends an event. The early return stops a timer that
    // has already run out from sending it again.
    const AdBoost& speed = *AdBoost::Find(AdBoost::kSpeed);
    if (speed.TimeLeft() <= 0) return;
    speed.SetTimeLeft(speed.TimeLeft() - dt);
    if (speed.TimeLeft() <= 0) Dispatch(EventID::onADSpeedingUpEnd);
}

/// New unlocks first; then one saved boost a frame in turn, passing over those that run and those that are unknown.
void ADBufferArea::ShowView() {
    const std::vector<std::string>& saved = SavedUnlocks();
    if (_showQuene.empty() && _UnLockBuff.empty()) {
        isShow = false;
        return;
    }
    if (!_UnLockBuff.empty()) {
        const AdBoost* boost = AdBoost::Find(_UnLockBuff.front());
        // Taken off before it is offered, so a new unlock jumps the queue once. It is in the save
        // as well and comes round again in its turn.
        _UnLockBuff.pop_front();
        if (boost) {
            showCountDown(boost->id);
        } else {
            isShow = false;
        }
    } else if (const AdBoost* boost = CurrentIndex < saved.size() ? AdBoost::Find(saved[CurrentIndex]) : nullptr;
               boost && boost->TimeLeft() <= 0) {
        showCountDown(boost->id);
    } else {
        isShow = false;
    }
    // Moves on after each attempt, also when the boost was passed over, so that the next frame
    // looks at the next one. With three saved the index goes 0, 1, 2, 0.
    if (++CurrentIndex >= saved.size()) CurrentIndex = 0;
}

void ADBufferArea::showCountDown(int id) {
    _rect->SetAnchoredPosition(initPos);
    // Remembered for Confirm, which learns from it which boost to grant.
    bufferType = id;
    if (const t_adBufferBean* row = BeanManager::Instance().GetAdBufferBean(id)) {
        ui_Icon->SetSprite(
            ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/" + row->m_AtlasName, row->m_iconName));
    }
    if (const AdBoost* boost = AdBoost::Find(id)) ui_ADDetailText->SetText(ToLanguageValue(boost->name));
    ui_ProgressImage->SetFillAmount(1);
    DoScalAniamtion();
    // Empties the bar from full to nothing over the length of the offer, then ends the offer by
    // itself if no advert was watched.
    countDownTimer =
        TimerTween::Value(1, 0, kOfferSeconds, {this, [this](float left) { ui_ProgressImage->SetFillAmount(left); }},
                          {this, &ADBufferArea::EndOffer})
            .Start();
}

void ADBufferArea::DoScalAniamtion() {
    // A negative id means that the pulse has not been made yet. It is made once and then paused
    // and resumed, since it repeats without end and a new one for each offer would pile up on the
    // same object.
    if (_ScaleAnimationId < 0) {
        _ScaleAnimationId = TweenExt::RunTween(*rootObj, cc::ScaleTo(kPulseSeconds, Vec3{kPulseScale})
                                                             .Easing(Ease::Linear)
                                                             .SetRepeatTimes(-1)
                                                             .SetRepeatType(cc::RepeatType::PingPong));
    } else {
        TweenExt::ResumeTween(*rootObj, _ScaleAnimationId);
    }
}

void ADBufferArea::onADBufferBtnClicked() {
    AdSdkManager::Instance().ShowRewardedVideo(
        {this, [] { TipWindow::Toast(ToLanguageValue(LanguageType::ADLoadFailed)); }}, {}, {},
        {this, [this](bool success) {
             // Only a video reported as a success grants the boost; otherwise the offer's own
             // timer is left to end it.
             if (success) Confirm();
         }});
}

void ADBufferArea::Confirm() {
    // Cancelled before the offer is ended by hand, or the timer would later call EndOffer again
    // and could cut short the next offer.
    TimerTween::Cancel(countDownTimer);
    EndOffer();
    // EndOffer leaves bufferType alone, so the boost can still be found after the area is hidden,
    // even if the offer ran out while the advert played.
    const AdBoost* boost = AdBoost::Find(bufferType);
    const t_adBufferBean* row = BeanManager::Instance().GetAdBufferBean(bufferType);
    if (!boost || !row) return;
    boost->SetTimeLeft(boost->TimeLeft() + row->m_time);  // Adverts stack.
    // Sent after the time is added, so that listeners find the boost already running.
    if (boost->id == AdBoost::kSpeed) Dispatch(EventID::OnADSpeedingUpTrigger);
    if (boost->id == AdBoost::kNoRest) CleanerManager::Instance().WakeUpAllCleaner();
    Dispatch(boost->grantEvent, {Account().CurrentLevel() + 1});
}

void ADBufferArea::EndOffer() {
    // The pause is counted from the end of an offer, not from its start, since this value
    // overwrites whatever Update took off meanwhile.
    checkDuration = defaultCheckDuration;
    if (_ScaleAnimationId >= 0) TweenExt::PauseTween(*rootObj, _ScaleAnimationId);
    _rect->SetAnchoredPosition(hidePos);
    isShow = false;
}

void ADBufferArea::Destroy() {
    // The watchers take themselves off the game's signals and timers while they still exist;
    // cleared first, they would leave callbacks to destroyed objects.
    for (const Owned<ADBuffUnlockCheck>& check : _buffUnlockChecks) check->RemoveListener();
    _buffUnlockChecks.clear();
    Area::Destroy();
    TimerTween::Cancel(countDownTimer);
}

}  // namespace kerbside
