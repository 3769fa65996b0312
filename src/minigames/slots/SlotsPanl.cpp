#include "minigames/slots/SlotsPanl.h"

#include <algorithm>
#include <utility>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResHelper.h"
#include "framework/sound/AudioSourceType.h"
#include "minigames/slots/SlotsDraw.h"

namespace kerbside {
namespace {

constexpr std::string_view kSettleClip = "SlotsItemAni";
constexpr std::string_view kSettled = "SlotsSlefAni";  // The text of the event that ends the bounce.
constexpr std::string_view kNoPicture = "none";
constexpr std::string_view kPictureOfItsTruck = "0";

bool IsTruck(const t_slotsBean& row) {
    return RewardOf(row) == RewardItemType::CarSkin1 || RewardOf(row) == RewardItemType::CarSkin2;
}

void SetHeight(Image& image, float y) {
    GameObject& object = image.Owner();
    const Vec3 at = object.Position();
    object.SetPosition({at.x, y, at.z});
}

}  // namespace

// --- A reel ---

void SlotsItem::Describe(Fields& fields) {
    fields("DefatulTime", DefatulTime);
    fields("mItems", mItems);
    fields("mDestination", mDestination);
    if (fields.IsReading() && mItems.size() != kColumn) fields.Fail("a reel of the older panel has four pictures");
}

void SlotsItem::OnStart() {
    _ani = Owner().GetComponent<Animator>();
    if (!_ani) return;
    _ani->SetEnabled(false);
    _ani->onEvent.Add(this, &SlotsItem::OnSettleEvent);
}

void SlotsItem::OnOpen() {
    defaultPos.clear();
    for (size_t i = 0; i < mItems.size(); ++i) {
        Image* image = mItems[i].Get();
        defaultPos.push_back(image ? image->Owner().Position() : Vec3{0});
        if (image) image->SetSprite(Picture(static_cast<int>(i)));
    }
    if (!defaultPos.empty()) mTopPosition = defaultPos.back();
}

int SlotsItem::PictureCount() const {
    return mParent ? static_cast<int>(mParent->Sprites.size()) : 0;
}

const Sprite* SlotsItem::Picture(int number) const {
    const int count = PictureCount();
    return count > 0 ? mParent->Sprites[static_cast<size_t>(number % count)].sprite : nullptr;
}

const Sprite* SlotsItem::ShownAt(int place) const {
    // The column is kept in the order in which its pictures fall, so find the one resting there by its height.
    if (place < 0 || place >= static_cast<int>(defaultPos.size())) return nullptr;
    for (const Handle<Image>& image : mItems) {
        if (image && std::abs(image->Owner().Position().y - defaultPos[place].y) < 1e-3f) return image->GetSprite();
    }
    return nullptr;
}

void SlotsItem::Begin() {
    StartCircleWithCircles(1, _currentIndex, 0);
}

void SlotsItem::StartCircleWithCircles(int circle, int stopIndex, float delay) {
    falls.clear();
    _currentIndex = stopIndex;
    _circles = circle;
    _totalIndex = stopIndex + circle * PictureCount();
    index = 0;
    isRound = true;  // Also while it waits, so that nothing else starts meanwhile.
    turning = false;
    turnsAt = Time::Now(Clock::Real) + std::max(delay, 0.0f);
    OnFrame();
}

void SlotsItem::OnFrame() {
    if (!isRound) return;
    const double now = Time::Now(Clock::Real);
    if (!turning && now >= turnsAt) Turn();
    if (!turning) return;
    // Arrivals in the order of their times. A picture sent on starts when the last one should have arrived, not in
    // the frame that noticed it, so the column keeps its pace whatever the frame rate.
    const double places = DefatulTime > 0 ? (now - turnsAt) / DefatulTime + 1e-6 : 1e9;
    for (;;) {
        const auto next = std::ranges::min_element(falls, {}, &Falling::End);
        if (next == falls.end() || next->End() > places) break;
        const Falling arrived = *next;
        falls.erase(next);
        if (Image* image = arrived.image.Get()) SetHeight(*image, arrived.to);
        OnArrived(arrived.image, arrived.End());
    }
    for (const Falling& fall : falls) {
        const double share = fall.places > 0 ? std::clamp((places - fall.start) / fall.places, 0.0, 1.0) : 1.0;
        if (Image* image = fall.image.Get()) SetHeight(*image, Mix(fall.from, fall.to, static_cast<float>(share)));
    }
}

void SlotsItem::Turn() {
    turning = true;
    // Bottom first again, whatever order the last bounce left: each picture falls as far as it stands above the
    // destination, so the column goes down as one.
    std::ranges::sort(mItems, [](const Handle<Image>& a, const Handle<Image>& b) {
        return (a ? a->Owner().Position().y : 0) < (b ? b->Owner().Position().y : 0);
    });
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (Image* image = mItems[i].Get()) {
            Fall(*image, mDestination ? mDestination->Position().y : 0, static_cast<int>(i + 1), 0);
        }
    }
}

void SlotsItem::Fall(Image& image, float height, int places, int at) {
    falls.push_back({&image, image.Owner().Position().y, height, at, places});
}

void SlotsItem::OnArrived(const Handle<Image>& arrived, int at) {
    if (!isRound || isSelfAni) return;
    if (index > _totalIndex + 5) {
        isSelfAni = true;
        if (_ani) {
            _ani->SetEnabled(true);
            _ani->Play(kSettleClip);
        } else {
            OnSettleEvent({}, std::string(kSettled));
        }
        return;
    }
    if (index > _totalIndex + 2) {
        ++index;  // One of the resting pictures has arrived.
        return;
    }

    // The arrived picture goes back to the top with the next picture, and falls on: past the window while the reel
    // has turns to make, then into its resting place.
    Image* image = arrived.Get();
    if (!image) return;
    const auto found = std::ranges::find(mItems, arrived);
    if (found != mItems.end()) mItems.erase(found);
    mItems.push_back(arrived);
    image->SetSprite(Picture(index));
    SetHeight(*image, mTopPosition.y);
    const int last = _totalIndex + 2;
    const int place = kColumn - 1 - (last - index);  // Its resting place from the bottom, if it is one of the last.
    const int current = index++;
    if (current < _totalIndex - 1 || place < 0 || place >= static_cast<int>(defaultPos.size())) {
        Fall(*image, mDestination ? mDestination->Position().y : 0, kColumn, at);
    } else {
        Fall(*image, defaultPos[place].y, last - current, at);
    }
}

void SlotsItem::OnSettleEvent(const std::string& /*name*/, const std::string& text) {
    // Only this reel's own bounce ends its spin.
    if (text != kSettled || !isSelfAni) return;
    if (_ani) _ani->SetEnabled(false);
    isRound = false;
    isSelfAni = false;
}

// --- The panel ---

void SlotsPanl::Describe(Fields& fields) {
    fields("items", items);
    fields("mRewardInfo", mRewardInfo);
    fields("mAnimationControl", mAnimationControl);
    fields("maxRes", maxRes);
}

bool SlotsPanl::isAvalable() const {
    return mSlotsCache.empty() && !AnyReelTurns() && !isWatingSlotsResult;
}

bool SlotsPanl::AnyReelTurns() const {
    return std::ranges::any_of(items, [](const Handle<SlotsItem>& reel) { return reel && reel->IsRound(); });
}

void SlotsPanl::LayPictures() {
    BeanManager& beans = BeanManager::Instance();
    for (const t_slotsBean* row : beans.GetSlotsBeans()) {
        if (row->m_icon == kNoPicture) continue;
        std::string name = row->m_icon;
        if (IsTruck(*row) && row->m_icon == kPictureOfItsTruck) {
            const t_carBean* truck = beans.GetCarBean(ToInt(row->m_value));
            if (!truck) continue;
            name = truck->m_icon;
        }
        const Sprite* sprite = ResHelper::Instance().LoadSpriteFromAtlas(kAtlas, name);
        Sprites.push_back({sprite, std::move(name), row});
    }
    maxRes = static_cast<int>(Sprites.size());
    for (const Handle<SlotsItem>& reel : items) {
        if (!reel) continue;
        reel->mParent = this;
        reel->OnOpen();
    }
}

int SlotsPanl::PlaceOf(const t_slotsBean& row, int candidateIndex) const {
    // The reels show the pictures laid out at opening, so they stop at the prize's own picture; rows that can no
    // longer be won keep theirs, and the places of the others do not move.
    const auto found = std::ranges::find(Sprites, &row, &Picture::row);
    return found != Sprites.end() ? static_cast<int>(found - Sprites.begin()) : candidateIndex;
}

void SlotsPanl::RemovePicture(const std::string& name) {
    const auto found = std::ranges::find(Sprites, name, &Picture::name);
    if (found != Sprites.end()) Sprites.erase(found);
    maxRes = static_cast<int>(Sprites.size());
}

void SlotsPanl::TriggerSlots() {
    if (!slots::MayQueue(mSlotsCache.size())) return;
    mSlotsCache.push_back({});
}

std::optional<SlotData> SlotsPanl::FetchCurrentReward() const {
    const Rows<t_slotsBean> candidates = BeanManager::Instance().GetSlotsBeans();
    return slots::DrawFrom(candidates, [&](const t_slotsBean& row) {
        return PlaceOf(row, static_cast<int>(std::ranges::find(candidates, &row) - candidates.begin()));
    });
}

void SlotsPanl::OnFrame() {
    if (stage == Stage::Idle && !mSlotsCache.empty() && !AnyReelTurns() && !isWatingSlotsResult) TakeNext();
    if (stage == Stage::Drawn && Time::FrameCount() > drawnInFrame) StartReels();
    if (stage == Stage::Turning && !AnyReelTurns()) Resolve();
}

void SlotsPanl::TakeNext() {
    mSlotsCache.pop_front();
    const std::optional<SlotData> drawn = FetchCurrentReward();
    if (!drawn) return;  // An empty table: the spin is dropped.
    current = *drawn;
    isWatingSlotsResult = true;
    drawnInFrame = Time::FrameCount();
    stage = Stage::Drawn;
}

void SlotsPanl::StartReels() {
    const bool loses = current.Type() == RewardItemType::None;
    const std::array<int, 3> stops =
        loses ? slots::LosingStops(maxRes) : std::array{current.idx, current.idx, current.idx};
    const auto& starts = loses ? slots::kLosingStarts : slots::kWinningStarts;
    for (size_t i = 0; i < items.size() && i < starts.size(); ++i) {
        if (items[i]) items[i]->StartCircleWithCircles(starts[i].circles, stops[i], starts[i].delay);
    }
    stage = Stage::Turning;
    DispatchSound(AudioSourceType::sound_lhj_roll);
}

void SlotsPanl::Resolve() {
    stage = Stage::Paying;
    const SlotData record = current;
    if (SlotsScreen* screen = Parent()) screen->ShowEffectWithDataSource(record);
    CommonData& account = GameData::Instance().commonData;
    switch (record.Type()) {
    case RewardItemType::CarSkin1:
    case RewardItemType::CarSkin2:
        if (const t_carBean* truck = slots::UnlockTruck(*record.row)) {
            RemovePicture(truck->m_icon);
            return WinSkin(truck->m_icon);
        }
        return OnSkinCollectedWindowClose(record);
    case RewardItemType::ManSkin: {
        const t_cleanerBean* cleaner = mRewardInfo ? mRewardInfo->BestReward() : nullptr;
        if (!cleaner) return OnSkinCollectedWindowClose(record);
        account.UnlockSkin(cleaner->m_icon);
        BeanManager& beans = BeanManager::Instance();
        if (beans.GetLockedCleanerBeans().empty()) {
            if (const t_slotsBean* jackpot = beans.GetSlotsSkinItem()) RemovePicture(jackpot->m_icon);
        }
        mRewardInfo->PauseCoountDown();
        return WinSkin(cleaner->m_icon);
    }
    default:
        // Coins and diamonds fly; a piece and nothing pay nothing.
        isWatingSlotsResult = false;
        slots::PayCurrency(Parent(), mAnimationControl ? &mAnimationControl->Owner() : &Owner(), *record.row);
        Finish(record);
    }
}

void SlotsPanl::WinSkin(const std::string& name) {
    if (!slots::ShowSkinWon(current, name, {this, &SlotsPanl::OnSkinCollectedWindowClose})) {
        OnSkinCollectedWindowClose(current);
    }
}

void SlotsPanl::OnSkinCollectedWindowClose(const SlotData& record) {
    if (stage != Stage::Paying) return;  // Only the result being paid ends, and only once.
    isWatingSlotsResult = false;
    if (record.Type() == RewardItemType::ManSkin && mRewardInfo) mRewardInfo->RefreshReward();
    Finish(record);
}

void SlotsPanl::Finish(const SlotData& record) {
    isWatingSlotsResult = false;
    stage = Stage::Idle;
    EventManager::Instance().PostNotification(NotificationKey::OnSlotsEndedKey, Value::Of(record.row));
}

KERBSIDE_COMPONENT(SlotsItem);
KERBSIDE_COMPONENT(SlotsPanl);

}  // namespace kerbside
