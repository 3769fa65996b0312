#pragma once

#include <concepts>
#include <deque>
#include <optional>
#include <vector>

#include "minigames/slots/SlotsDraw.h"
#include "minigames/slots/SlotsParts.h"

namespace kerbside {

/// The slot machine: draws results, queues them, turns the reels for each in turn and pays it once they stop. It
/// lives in the model of the slots window, which triggers the spins. All its waits are on real time, since the window
/// holds the game's time still.
class KQSlotsControl final : public Component {
public:
    static constexpr int kMostQueued = slots::kMostQueued;
    static constexpr int kAdvertBatchesPerPeriod = 3;  // Within one period of the cool-down.
    static constexpr float kPauseBetweenResults = 0.7f;

    void Describe(Fields& fields) override;

    /// Nothing is queued, turning or being paid.
    bool isAvalable() const;
    /// Results waiting for their turn.
    int LastSlotsCount() const { return static_cast<int>(mSlotsCache.size()); }

    /// The screen that holds the machine; it is forgotten when the screen dies.
    template <class Screen>
    void OnOpen(Screen& par) requires std::derived_from<Screen, Object> && std::derived_from<Screen, SlotsScreen> {
        mParent.Set(par);
    }

    /// One spin, already paid for. Refused, with a log line, when too many results are waiting.
    void TriggerSlots();
    /// The results of one advert; when none of them wins anything, one of them becomes row 1.
    void TrigerMoreThanOneSlots();

    /// Results for one advert. The developer window can change it.
    static int& watchAdsGetRollCount();
    /// Whether another advert batch may be taken in this period of the cool-down.
    static bool CanWatchAds();
    /// An advert has been watched to the end: queues its batch, starts the cool-down with the first and counts it.
    /// False, with nothing queued, once the period's batches are taken.
    bool OnAdsWatched();

    /// Draws one result, counting the draw on the account and a piece at once. None only for an empty table.
    std::optional<SlotData> FetchCurrentReward();

    /// Ends a skin result. The skin-won pop-up calls it when the player collects.
    void OnSkinCollectedWindowClose(const SlotData& record);

    std::vector<Handle<SlotsReel>> items;  // Left to right.
    Handle<SlotsJackpot> mRewardInfo;
    Handle<SlotsPieceFigures> mAnimationControl;  // Also where flown coins and diamonds start.
    int maxRes = 9;                               // Reel positions that a losing spin stops at.
    float animationTime = 2;                      // Seconds that each reel turns.

private:
    /// Where a result is between the queue and its end.
    enum class Stage { Idle, Starting, Turning, Paying };

    void OnFrame() override;

    SlotsScreen* Parent() const { return mParent.Get(); }
    bool AnyReelTurns() const;
    /// The result of an account's first draw, and the consolation of a batch that wins nothing.
    std::optional<SlotData> FirstReward() const;
    void CheckPiecesInfo(SlotData& record);
    void TakeNext();
    void StartReels();
    void Resolve();
    void CheckRewardOfSkin();
    void CheckRewardOfCarSkin();
    void ShowCollectedWinodw(const std::string& name);
    void ShowPieceCollectedWinodw(const SlotData& record, const std::string& icon);
    void Finish(const SlotData& record);

    SlotsScreenLink mParent;
    std::deque<SlotData> mSlotsCache;
    SlotData current;
    Stage stage = Stage::Idle;
    double startsAt = 0;  // Real time.
    int64_t takenInFrame = 0;
    bool isMoreThanOne = false;
    bool isWatingSlotsResult = false;
};

}  // namespace kerbside
