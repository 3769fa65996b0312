/*
 * Runs the jackpot panel, the figures that present a won piece, and the win effects, with all
 * timers on real time. Opening the jackpot panel restores or draws a cleaner; a tick each second
 * then counts down until RefreshReward draws the next one, saves it in the account and starts
 * over. The figures and the effects each keep the caller's callback and run it from a timer, so
 * they cancel the timers of an earlier call before starting new ones.
 */
#include "minigames/slots/SlotsPanels.h"

#include <charconv>

#include <fmt/core.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/resources/ResHelper.h"
#include "framework/text/Language.h"
#include "framework/util/RandomExt.h"

namespace kerbside {
namespace {

constexpr std::string_view kAtlas = "SpriteAtlas/Slots";

// A reference into the account's own data, so what RefreshReward writes through it changes the
// saved record directly.
OrderedMap<std::string, SavedValue>& JackpotRecord() {
    return GameData::Instance().commonData.DataSource().SlotsCloseInfo;
}

// A real number loses its fraction, 12.9 giving 12. Text must be a whole number from end to end:
// "12" gives 12, while "12a", " 12" and empty text give none.
std::optional<int> ToWhole(const SavedValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const double* real = std::get_if<double>(&value)) return static_cast<int>(*real);
    const std::string& text = std::get<std::string>(value);
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return parsed;
}

}  // namespace

// --- The jackpot panel ---

void SlotsRewardImg::Describe(Fields& fields) {
    fields("mRewardImg", mRewardImg);
    fields("mBestRewardText", mBestRewardText);
    fields("TimeText", TimeText);
}

void SlotsRewardImg::OnSlotsOpen() {
    isOpen = true;
    if (mBestRewardText) mBestRewardText->SetText(ToLanguageValue(LanguageType::JACKPOT));
    const OrderedMap<std::string, SavedValue>& record = JackpotRecord();
    const SavedValue* time = record.Find(mTimeKey);
    const std::optional<DateTime> drawn = time ? DateTime::Parse(ToText(*time)) : std::nullopt;
    const double elapsed = drawn ? DateTime::Now().SecondsSince(*drawn) : 0;
    // A draw time that is missing, unreadable, in the future or an hour old leads to a new draw.
    // With 600.4 seconds gone, 3000 are left; the cut to whole seconds leaves at least 1, so a
    // restored cleaner is not replaced at once.
    if (drawn && elapsed > 0 && elapsed < TotalTime) {
        currentTime = TotalTime - static_cast<int>(elapsed);
        const SavedValue* info = record.Find(mInfoKey);
        FetchLastCloseInfo(info ? ToWhole(*info).value_or(-1) : -1);
    } else {
        RefreshReward();
    }
    // RefreshReward may already have started a countdown, as isOpen is set by now. StartCountDown
    // cancels that timer first, so only one ticks.
    StartCountDown();
}

// The hour runs on while the panel is closed, because the next opening works it out from the
// stored time.
void SlotsRewardImg::OnSlotsClose() {
    isOpen = false;
    TimerTween::Cancel(countDown);
}

// The panel that pays a jackpot calls this before the pop-up, so that the countdown cannot swap
// the cleaner while it is shown; RefreshReward starts it again afterwards.
void SlotsRewardImg::PauseCoountDown() {
    TimerTween::Cancel(countDown);
}

void SlotsRewardImg::FetchLastCloseInfo(int id) {
    for (const t_cleanerBean* cleaner : BeanManager::Instance().GetLockedCleanerBeans()) {
        if (cleaner->m_t_id != id) continue;
        mBestReward = cleaner;
        ShowReward();
        return;
    }
    RefreshReward();  // That cleaner is owned by now, or nobody was stored.
}

void SlotsRewardImg::RefreshReward() {
    FetchCharatorReward();
    // Must be set before StartCountDown, which calls back here when no time is left and would
    // otherwise never get out.
    currentTime = TotalTime;
    OrderedMap<std::string, SavedValue>& record = JackpotRecord();
    record.Clear();
    record[std::string(mTimeKey)] = DateTime::Now().ToText();
    // With no cleaner left to win, -1 is stored, which the next opening takes as nobody.
    record[std::string(mInfoKey)] = mBestReward ? mBestReward->m_t_id : -1;
    if (isOpen) StartCountDown();
}

void SlotsRewardImg::FetchCharatorReward() {
    mBestReward = nullptr;
    const Rows<t_cleanerBean> locked = BeanManager::Instance().GetLockedCleanerBeans();
    int sum = 0;
    for (const t_cleanerBean* cleaner : locked) sum += std::max(cleaner->m_weight, 0);
    if (sum > 0) {
        // Weights 5, 0 and 3 sum to 8, so r is 0 to 7: 0 to 4 pick the first cleaner, 5 to 7 the
        // third. When no weight is positive, mBestReward stays null and ShowReward falls back to
        // the coin picture.
        const int r = RandomExt::GenerateValue(0, sum);
        int running = 0;
        for (const t_cleanerBean* cleaner : locked) {
            if (cleaner->m_weight <= 0) continue;
            running += cleaner->m_weight;
            if (running > r) {
                mBestReward = cleaner;
                break;
            }
        }
    }
    ShowReward();
}

void SlotsRewardImg::ShowReward() {
    if (!mRewardImg) return;
    const std::string name = mBestReward ? std::to_string(mBestReward->m_slotsIcon) : "coin10";
    mRewardImg->SetSprite(ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, name));
}

void SlotsRewardImg::StartCountDown() {
    TimerTween::Cancel(countDown);
    ShowTime();
    if (currentTime <= 0) return RefreshReward();
    countDown = TimerTween::Repeat(1, {this, &SlotsRewardImg::CountDownStep}).SetUseRealTime(true).Start();
}

bool SlotsRewardImg::CountDownStep() {
    --currentTime;
    ShowTime();
    if (currentTime > 0) return true;
    // A new cleaner, and a new hour, which RefreshReward starts.
    RefreshReward();
    // RefreshReward has put a new timer in countDown if the panel is open, so this one must not go
    // on beside it.
    return false;
}

void SlotsRewardImg::ShowTime() {
    if (!TimeText) return;
    const int seconds = std::max(currentTime, 0);
    TimeText->SetText(
        fmt::format("{} {:02}:{:02}", ToLanguageValue(LanguageType::REGRESH_IN), seconds / 60, seconds % 60));
}

// --- The piece figures ---

void SlotsAnimationControl::Describe(Fields& fields) {
    fields("mAnimations", mAnimations);
    // More than three are accepted, but only the first three play.
    if (fields.IsReading() && mAnimations.size() < kFigures) fields.Fail("the piece needs three figures");
}

void SlotsAnimationControl::OnCreated() {
    for (const Handle<Animator>& figure : mAnimations) {
        if (figure) figure->Owner().SetActive(false);
    }
}

void SlotsAnimationControl::PlayAnimationWithId(const SlotData& record, const std::string& /*icon*/, int /*id*/,
                                                Done done) {
    _callBack = std::move(done);
    _dt = record;
    if (record.Type() != RewardItemType::SkinPart || !record.skinInfo) return;
    // A timer left from an earlier piece would hide the figures too soon and report the new result
    // before its time.
    for (const Handle<Timer>& timer : hideTimers) TimerTween::Cancel(timer);
    hideTimers.clear();
    for (int i = 0; i < kFigures && i < static_cast<int>(mAnimations.size()); ++i) {
        Animator* figure = mAnimations[i].Get();
        if (!figure) continue;
        figure->Owner().SetActive(true);
        figure->SetSkin(record.skinInfo->m_anim_skinname);
        figure->Play("out");
        hideTimers.push_back(TimerTween::Delay(kShowSeconds, {this,
                                                              [this, i] {
                                                                  // The figure is looked up again through its handle,
                                                                  // since it may be gone two seconds later.
                                                                  if (Animator* shown = mAnimations[i].Get())
                                                                      shown->Owner().SetActive(false);
                                                                  // Only the first figure's timer reports, so that one
                                                                  // piece does not call back three times.
                                                                  if (i == 0 && _callBack)
                                                                      _callBack(_dt, _dt.row->m_icon);
                                                              }})
                                 .SetUseRealTime(true)
                                 .Start());
    }
}

// --- The win effects ---

std::string_view SlotsEffectsManager::EffectOf(RewardItemType type, Vec3* at) {
    // Cleared first, so the caller gets a defined place for results without an offset or an
    // effect.
    if (at) *at = Vec3{0};
    switch (type) {
    case RewardItemType::Gold: return "effect_win_jinbi_Gbi";
    case RewardItemType::Diamond: return "effect_win_zuanshi";
    case RewardItemType::SkinPart: return "effect_win_pintu";
    case RewardItemType::ManSkin:
        if (at) *at = Vec3{0, -50, 0};
        return "effect_laohuji_openbox_01";
    default: return {};
    }
}

void SlotsEffectsManager::ShowEffectWithDataSource(const SlotData& record, Action end) {
    _callBack = std::move(end);
    const RewardItemType type = record.Type();
    Vec3 at{0};
    const std::string_view name = EffectOf(type, &at);
    if (!name.empty()) {
        KQBaseCore::KQEffictManager& pool = KQBaseCore::KQEffictManager::Instance();
        if (GameObject* effect = pool.GetEffectByName(name, &Owner())) {
            effect->SetLocalPosition(at);
            effect->SetLocalScale(Vec3{1});
            pool.PlayEff(effect);
        }
    }
    // This is not the same set as the results with an effect: trucks have none in EffectOf but
    // still wait the four seconds, while a ManSkin effect plays and its end runs at once.
    const bool lasts = type == RewardItemType::Gold || type == RewardItemType::Diamond ||
                       type == RewardItemType::SkinPart || type == RewardItemType::CarSkin1 ||
                       type == RewardItemType::CarSkin2;
    // Cancelled even when no end is given or it runs at once; the old timer would otherwise call
    // the new _callBack early.
    TimerTween::Cancel(timer);
    if (!_callBack) return;
    if (!lasts) return _callBack();
    timer = TimerTween::Delay(kEffectSeconds, {this,
                                               [this] {
                                                   if (_callBack) _callBack();
                                               }})
                .SetUseRealTime(true)
                .Start();
}

KERBSIDE_COMPONENT(SlotsRewardImg);
KERBSIDE_COMPONENT(SlotsAnimationControl);
KERBSIDE_COMPONENT(SlotsEffectsManager);

}  // namespace kerbside
