/*
 * Decides slot machine results when they are asked for, queues them, and plays them back one at a
 * time. TriggerSlots and the advert batch fill mSlotsCache through FetchCurrentReward, and OnFrame
 * moves the front result through the stages Idle, Starting, Turning and Paying. The reels only
 * show what was already drawn. Skins and pieces hold the Paying stage until their callback
 * arrives, other results end at once, and both ways lead through Finish, which frees the machine
 * for the next result.
 */
#include "minigames/slots/KQSlotsControl.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioSourceType.h"
#include "framework/util/RandomExt.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "minigames/slots/SlotsDraw.h"

namespace kerbside {
namespace {

using namespace TableKinds;

// The number of spins one watched advert gives, 3 unless changed through watchAdsGetRollCount.
struct AdvertRolls {
    int count = 3;
};

CommonData& Account() {
    return GameData::Instance().commonData;
}

/// A row's place on the reel strip, which shows the whole table in order. It does not move when rows drop out of
/// the draw, so the reels stop on the prize that is paid.
int StripIndex(const t_slotsBean& row) {
    const Rows<t_slotsBean>& strip = GameDataManager::Instance().t_slotsContainer.list;
    // Compares addresses, not contents, so the row must be the table's own object. A copy would
    // not be found and would give place 0.
    const auto found = std::ranges::find(strip, &row);
    return found == strip.end() ? 0 : static_cast<int>(found - strip.begin());
}

/// How long a taken result waits before its reels start: a batch starts at once and then pauses between results,
/// a single spin starts at once.
float StartDelay(int leftInQueue, bool afterBatch) {
    // The count is taken after the result has left the queue. A batch of 3 leaves 2, 1 and 0, so
    // the first starts at once and the other two wait. A single spin leaves 0 and starts at once,
    // but waits if another is queued behind it.
    const bool atOnce = afterBatch ? leftInQueue == 2 : leftInQueue == 0;
    return atOnce ? 0 : KQSlotsControl::kPauseBetweenResults;
}

}  // namespace

void KQSlotsControl::Describe(Fields& fields) {
    fields("items", items);
    fields("mRewardInfo", mRewardInfo);
    fields("mAnimationControl", mAnimationControl);
    fields("maxRes", maxRes);
    fields("animationTime", animationTime);
}

// The flag covers the times when no reel turns but a result is still open: the wait before the
// start, and a skin or piece being shown.
bool KQSlotsControl::isAvalable() const {
    return mSlotsCache.empty() && !AnyReelTurns() && !isWatingSlotsResult;
}

bool KQSlotsControl::AnyReelTurns() const {
    return std::ranges::any_of(items, [](const Handle<SlotsReel>& reel) { return reel && reel->IsRound(); });
}

// Returns a reference, so a caller can change the batch size for later adverts.
int& KQSlotsControl::watchAdsGetRollCount() {
    return Global<AdvertRolls>().count;
}

bool KQSlotsControl::CanWatchAds() {
    return CityBuildRewardManager::Instance().SlotsWithin5MinsWatchCount < kAdvertBatchesPerPeriod;
}

// At the limit it grants nothing and returns false. Otherwise the batch is queued, the countdown
// starts unless one is already running, and the watch is counted.
bool KQSlotsControl::OnAdsWatched() {
    if (!CanWatchAds()) return false;
    CityBuildRewardManager& coolDown = CityBuildRewardManager::Instance();
    TrigerMoreThanOneSlots();
    if (!coolDown.isBeginWatchCountDown()) coolDown.BeginSlotsWatchAdsCountDown();
    ++coolDown.SlotsWithin5MinsWatchCount;
    return true;
}

void KQSlotsControl::TriggerSlots() {
    // Checked before drawing, because a draw already advances the roll count and may count a skin
    // piece.
    if (!slots::MayQueue(mSlotsCache.size())) return;
    if (std::optional<SlotData> record = FetchCurrentReward()) mSlotsCache.push_back(*record);
    // Applies to the whole queue, so batch results still waiting then follow the single-spin
    // delay.
    isMoreThanOne = false;
}

void KQSlotsControl::TrigerMoreThanOneSlots() {
    isMoreThanOne = true;
    std::vector<SlotData> batch;
    for (int i = 0; i < watchAdsGetRollCount(); ++i) {
        if (std::optional<SlotData> record = FetchCurrentReward()) batch.push_back(*record);
    }
    // True for an empty batch too, which is why the next check also asks for a non-empty one. If
    // all draws lose, one random place in the batch gets the prize of row 1.
    const bool winsNothing =
        std::ranges::all_of(batch, [](const SlotData& r) { return r.Type() == RewardItemType::None; });
    if (!batch.empty() && winsNothing) {
        if (std::optional<SlotData> consolation = FirstReward()) {
            batch[RandomExt::GenerateValue(0, static_cast<int>(batch.size()))] = *consolation;
        }
    }
    mSlotsCache.insert(mSlotsCache.end(), batch.begin(), batch.end());
}

// Row 1 serves both as the prize of the account's first roll and as the consolation of a losing
// batch.
std::optional<SlotData> KQSlotsControl::FirstReward() const {
    const t_slotsBean* row = BeanManager::Instance().GetSLotsBenansWithId(1);
    if (!row) return std::nullopt;
    return SlotData{row, StripIndex(*row), nullptr};
}

// The roll is counted even if the draw then yields nothing. The account's first roll skips chance
// and takes row 1; if the table has no such row, it is drawn like the others.
std::optional<SlotData> KQSlotsControl::FetchCurrentReward() {
    CommonData& account = Account();
    account.SetSlotsRollTimes(account.SlotsRollTimes() + 1);
    if (account.SlotsRollTimes() == 1) {
        if (std::optional<SlotData> first = FirstReward()) return first;
    }

    // Queued results are decided but not yet paid, so their rows are handed to the draw as well.
    Rows<t_slotsBean> pending;
    for (const SlotData& queued : mSlotsCache) pending.push_back(queued.row);
    std::optional<SlotData> record =
        slots::DrawFrom(BeanManager::Instance().GetSlotsBeansWithTemp(pending), StripIndex);
    if (record && record->Type() == RewardItemType::SkinPart) CheckPiecesInfo(*record);
    return record;
}

void KQSlotsControl::CheckPiecesInfo(SlotData& record) {
    BeanManager& beans = BeanManager::Instance();
    const t_boxBean* piece =
        slots::WeightedPick(beans.GetCanUseInSlotsPieces(), [](const t_boxBean& r) { return r.m_weight; });
    // Without a piece skinInfo stays null, and Resolve later ends the spin as one that won
    // nothing.
    if (!piece) return;
    record.skinInfo = piece;

    // Counted now, so that the next draws already see a skin that this piece completes.
    const std::string* icon = nullptr;
    if (piece->m_skin_type == kCleanerSkin) {
        if (const t_cleanerBean* cleaner = beans.GetCleanerBean(piece->m_skin_id)) icon = &cleaner->m_icon;
    } else if (piece->m_skin_type == kTruckSkin) {
        if (const t_carBean* truck = beans.GetCarBean(piece->m_skin_id)) icon = &truck->m_icon;
    }
    // Pieces are counted under the icon of the skin they belong to. If that skin isn't found,
    // nothing is counted.
    if (icon) Account().AddSlotsPieceCount(*icon, 1);
}

// The stages are tested in order, so one frame can carry a result through more than one. With no
// reels set, a spin starts and resolves in the same frame.
void KQSlotsControl::OnFrame() {
    if (stage == Stage::Idle && !mSlotsCache.empty() && !AnyReelTurns() && !isWatingSlotsResult) TakeNext();
    // The frame check holds the start back to a later frame even when the delay is 0.
    if (stage == Stage::Starting && Time::FrameCount() > takenInFrame && Time::Now(Clock::Real) >= startsAt) {
        StartReels();
    }
    if (stage == Stage::Turning && !AnyReelTurns()) Resolve();
}

void KQSlotsControl::TakeNext() {
    current = mSlotsCache.front();
    mSlotsCache.pop_front();
    isWatingSlotsResult = true;
    // Must follow the pop, since StartDelay expects the count of results left behind this one.
    startsAt = Time::Now(Clock::Real) + StartDelay(LastSlotsCount(), isMoreThanOne);
    takenInFrame = Time::FrameCount();
    stage = Stage::Starting;
}

void KQSlotsControl::StartReels() {
    if (SlotsScreen* screen = Parent()) screen->BeginSlots();
    EventManager::Instance().PostNotification(NotificationKey::OnSlotsBeginKey);

    // A losing spin stops each reel somewhere else.
    const bool loses = current.Type() == RewardItemType::None;
    // A win stops all three reels on the same strip place: a prize at place 4 gives 4, 4, 4.
    const std::array<int, 3> stops =
        loses ? slots::LosingStops(maxRes) : std::array{current.idx, current.idx, current.idx};
    const auto& starts = loses ? slots::kLosingStarts : slots::kWinningStarts;
    for (size_t i = 0; i < items.size() && i < starts.size(); ++i) {
        if (items[i]) items[i]->BeginScroll(animationTime, stops[i], starts[i].delay);
    }
    stage = Stage::Turning;
    DispatchSound(AudioSourceType::sound_lhj_roll);
}

void KQSlotsControl::Resolve() {
    // Set first, because the callbacks below are ignored outside Paying, and so that OnFrame
    // doesn't resolve the same result again.
    stage = Stage::Paying;
    const SlotData record = current;
    if (record.Type() == RewardItemType::SkinPart) {
        if (!record.skinInfo || !mAnimationControl) {
            // No piece to show: nothing is won, and nothing would ever call back.
            Finish(record);
            DispatchSound(AudioSourceType::sound_lhj_none);
            return;
        }
        // The stage stays at Paying until the animation calls ShowPieceCollectedWinodw, which
        // finishes the spin.
        mAnimationControl->PlayAnimationWithId(record, {}, -1, {this, &KQSlotsControl::ShowPieceCollectedWinodw});
        DispatchSound(AudioSourceType::sound_lhj_gold);
        return;
    }

    if (SlotsScreen* screen = Parent()) screen->ShowEffectWithDataSource(record);
    switch (record.Type()) {
    // Skins finish when their window closes, or at once if there is nothing to unlock or the
    // window doesn't open.
    case RewardItemType::CarSkin1:
    case RewardItemType::CarSkin2:
        CheckRewardOfCarSkin();
        DispatchSound(AudioSourceType::sound_lhj_car);
        break;
    case RewardItemType::ManSkin:
        CheckRewardOfSkin();
        DispatchSound(AudioSourceType::sound_lhj_car);
        break;
    case RewardItemType::Gold:
        isWatingSlotsResult = false;
        DispatchSound(AudioSourceType::sound_lhj_gold);
        slots::PayCurrency(Parent(), mAnimationControl ? &mAnimationControl->Owner() : nullptr, *record.row);
        Finish(record);
        break;
    case RewardItemType::Diamond:
        isWatingSlotsResult = false;
        DispatchSound(AudioSourceType::sound_lhj_dia);
        slots::PayCurrency(Parent(), mAnimationControl ? &mAnimationControl->Owner() : nullptr, *record.row);
        Finish(record);
        break;
    // Takes losing spins and any kind not listed above; both end without a payment.
    default:
        isWatingSlotsResult = false;
        DispatchSound(AudioSourceType::sound_lhj_none);
        Finish(record);
    }
}

void KQSlotsControl::CheckRewardOfSkin() {
    const t_cleanerBean* cleaner = mRewardInfo ? mRewardInfo->BestReward() : nullptr;
    if (!cleaner) {
        OnSkinCollectedWindowClose(current);
        return;
    }
    // Unlocked before the window is shown, so the skin is kept even if the window fails to open.
    // The countdown pauses here, and RefreshReward follows when the result is closed.
    Account().UnlockSkin(cleaner->m_icon);
    mRewardInfo->PauseCoountDown();
    ShowCollectedWinodw(cleaner->m_icon);
}

void KQSlotsControl::CheckRewardOfCarSkin() {
    const t_carBean* truck = slots::UnlockTruck(*current.row);
    if (!truck) return OnSkinCollectedWindowClose(current);
    ShowCollectedWinodw(truck->m_icon);
}

void KQSlotsControl::ShowCollectedWinodw(const std::string& name) {
    // If no window opens, no close callback will come, so the close is run directly; otherwise the
    // machine would stay in Paying.
    if (!slots::ShowSkinWon(current, name, {this, &KQSlotsControl::OnSkinCollectedWindowClose})) {
        OnSkinCollectedWindowClose(current);
    }
}

void KQSlotsControl::OnSkinCollectedWindowClose(const SlotData& record) {
    if (stage != Stage::Paying) return;  // Only the result being paid ends, and only once.
    isWatingSlotsResult = false;
    if (record.Type() == RewardItemType::ManSkin && mRewardInfo) mRewardInfo->RefreshReward();
    Finish(record);
}

// A late or repeated callback finds another stage and does nothing, so the end is announced once
// per result.
void KQSlotsControl::ShowPieceCollectedWinodw(const SlotData& record, const std::string& /*icon*/) {
    if (stage != Stage::Paying) return;
    Finish(record);
}

// The flag and stage are cleared before the notification, so an observer that asks isAvalable
// doesn't find this result still open.
void KQSlotsControl::Finish(const SlotData& record) {
    isWatingSlotsResult = false;
    stage = Stage::Idle;
    EventManager::Instance().PostNotification(NotificationKey::OnSlotsEndedKey, Value::Of(record.row));
}

KERBSIDE_COMPONENT(KQSlotsControl);

}  // namespace kerbside
