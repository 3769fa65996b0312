/*
 * Slides a window up a strip of prize pictures to turn a reel, and runs the lamps that chase
 * beside it. A spin is a chain of timers: BeginScroll fixes the end, Rush runs a little past it
 * and Settle springs back, each keeping its timer in the same handle. The lamps know nothing of
 * the reels and follow the begin and end notices. Both run on real time.
 */
#include "minigames/slots/SlotsReels.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResHelper.h"

namespace kerbside {

// --- A reel ---

void KQSlotsView::Describe(Fields& fields) {
    fields("mItem", mItem);
    fields("startsOn", startsOn);
    fields("pictures", pictures);
    fields("shown", shown);
    // The offsets divide by pictures, so a count of zero must not get past loading.
    if (fields.IsReading() && (pictures < 1 || shown <= 0)) fields.Fail("a reel needs pictures and a window on them");
}

void KQSlotsView::OnLoaded() {
    UVRectY = RestOffset(startsOn);
}

void KQSlotsView::OnStart() {
    SetOffset(UVRectY);
}

// Takes half the window from the middle of the picture. With 7 pictures and 1.6 shown, position 2
// rests at (2.5 - 0.8) / 7 = 0.243, and position 0 just below zero, at -0.043.
float KQSlotsView::RestOffset(int idx) const {
    const float n = static_cast<float>(pictures);
    return (static_cast<float>(idx) + 0.5f - shown / 2) / n;
}

float KQSlotsView::ShownOffset() const {
    return mItem ? mItem->UvRect().min.y : UVRectY;
}

int KQSlotsView::ShownPicture() const {
    const float n = static_cast<float>(pictures);
    const float middle = ShownOffset() + shown / (2 * n);
    // Dropping whole strips leaves a place within one: a middle of 4.357 becomes 0.357, times 7 is
    // about 2.5, so position 2. The minimum catches a fraction that rounds up to a full strip.
    return std::min(static_cast<int>((middle - std::floor(middle)) * n), pictures - 1);
}

void KQSlotsView::SetOffset(float y) {
    if (!mItem) return;
    mItem->SetUvRect({Vec2{0, y}, Vec2{1, y + shown / static_cast<float>(pictures)}});
}

void KQSlotsView::BeginScroll(float time, int idx, float delay) {
    TimerTween::Cancel(timer);
    _isRound = true;
    _dataIdx = idx;
    _time = time;
    // UVRectY is still the last resting offset here. From 0.243, position 5 ends at 0.671 + 0 + 4
    // = 4.671; from there, position 2 ends at 0.243 + 4 + 4 = 8.243.
    _endValue = RestOffset(idx) + std::trunc(UVRectY) + kTurns;
    timer = TimerTween::Delay(delay, {this, &KQSlotsView::Rush}).SetUseRealTime(true).Start();
}

void KQSlotsView::Rush() {
    const float overshoot = kOvershoot / static_cast<float>(pictures);
    timer = TimerTween::Value(ShownOffset(), _endValue + overshoot, kRushShare * _time, {this, &KQSlotsView::SetOffset},
                              {this, &KQSlotsView::Settle})
                .SetEase(Ease::InOutQuad)
                .SetUseRealTime(true)
                .Start();
}

void KQSlotsView::Settle() {
    timer = TimerTween::Value(ShownOffset(), _endValue, (1 - kRushShare) * _time, {this, &KQSlotsView::SetOffset},
                              {this,
                               [this] {
                                   // Lands on the exact end whatever the easing left. UVRectY
                                   // moves on only now, as the base for the next spin's end.
                                   SetOffset(_endValue);
                                   UVRectY = _endValue;
                                   _isRound = false;
                               }})
                .SetEase(Ease::OutElastic)
                .SetUseRealTime(true)
                .Start();
}

// --- A lamp ---

void MarqueeItem::Describe(Fields& fields) {
    fields("id", id);
}

void MarqueeItem::OnCreated() {
    _icon = Owner().GetComponent<Image>();
}

void MarqueeItem::OnStart() {
    EventManager& notices = EventManager::Instance();
    notices.AddObserver(NotificationKey::OnSlotsBeginKey, this, &MarqueeItem::OnSlotsBegin);
    notices.AddObserver(NotificationKey::OnSlotsEndedKey, this, &MarqueeItem::OnSlotsEnd);
}

void MarqueeItem::OnDestroyed() {
    EventManager::Instance().RemoveAllObserver(this);
}

void MarqueeItem::OnEnabled() {
    if (_icons.empty()) {
        for (int i = 1; i <= kPictures; ++i) {
            _icons.push_back(
                ResHelper::Instance().LoadSpriteFromAtlas("SpriteAtlas/Slots", fmt::format("img_deng{}", i)));
        }
    }
    Show(1);
}

void MarqueeItem::OnDisabled() {
    TimerTween::Cancel(routine);
}

void MarqueeItem::OnSlotsBegin() {
    TimerTween::Cancel(routine);
    current = 0;
    Show(1);
    routine =
        TimerTween::Delay(static_cast<float>(id) * kStagger, {this, &MarqueeItem::Chase}).SetUseRealTime(true).Start();
}

void MarqueeItem::Chase() {
    // With current at 0 to 4 this shows pictures 2 to 6, and 5 gives 2 again; picture 1 is left
    // out of the chase.
    Show(current % (kPictures - 1) + 2);
    routine = TimerTween::Repeat(kStep, {this,
                                         [this] {
                                             ++current;
                                             Show(current % (kPictures - 1) + 2);
                                             return true;
                                         }})
                  .SetUseRealTime(true)
                  .Start();
}

void MarqueeItem::OnSlotsEnd() {
    // The handle holds the starting delay or the chase, so a lamp whose turn has not come yet is
    // stopped too and stays on picture 1.
    TimerTween::Cancel(routine);
}

void MarqueeItem::Show(int picture) {
    shownPicture = picture;
    if (_icon && picture >= 1 && picture <= static_cast<int>(_icons.size()) && _icons[picture - 1]) {
        _icon->SetSprite(_icons[picture - 1]);
    }
}

// --- A picture cell ---

void KQSlotsViewItem::Describe(Fields& fields) {
    fields("mIcon", mIcon);
    fields("_mIcon", _mIcon);
}

void KQSlotsViewItem::SetDataSource(const Sprite* sprite) {
    if (mIcon) mIcon->SetSprite(sprite);
}

KERBSIDE_COMPONENT(KQSlotsView);
KERBSIDE_COMPONENT(MarqueeItem);
KERBSIDE_COMPONENT(KQSlotsViewItem);

}  // namespace kerbside
