#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimerTween.h"
#include "minigames/slots/SlotsParts.h"

namespace kerbside {

/// The jackpot panel: the locked cleaner that the jackpot row gives. The cleaner is drawn by weight and kept, with the
/// time of its draw, in the account's `SlotsCloseInfo`, so that it stays the same across openings for an hour.
/// While the panel is open it counts that hour down and draws a new cleaner at its end.
class SlotsRewardImg final : public SlotsJackpot {
public:
    static constexpr int TotalTime = 3600;  // Seconds that a drawn cleaner stays.
    static constexpr std::string_view mTimeKey = "Time", mInfoKey = "Info";

    const t_cleanerBean* BestReward() const override { return mBestReward; }
    void PauseCoountDown() override;
    void RefreshReward() override;

    /// Shows the stored cleaner while its hour lasts, or draws a new one; then counts down.
    void OnSlotsOpen();
    void OnSlotsClose();
    int SecondsLeft() const { return currentTime; }

    void Describe(Fields& fields) override;

    Handle<Image> mRewardImg;
    Handle<Text> mBestRewardText, TimeText;

private:
    void FetchLastCloseInfo(int id);
    void FetchCharatorReward();
    void ShowReward();
    void StartCountDown();
    bool CountDownStep();
    void ShowTime();

    const t_cleanerBean* mBestReward = nullptr;
    int currentTime = TotalTime;
    bool isOpen = false;
    Handle<Timer> countDown;
};

/// The three figures that bring out a won skin piece: each wears the piece's skin, jumps out, stands a moment and
/// goes. The first one reports the end.
class SlotsAnimationControl final : public SlotsPieceFigures {
public:
    static constexpr float kShowSeconds = 2;  // Real time.
    static constexpr int kFigures = 3;

    void PlayAnimationWithId(const SlotData& record, const std::string& icon, int id, Done done) override;

    void Describe(Fields& fields) override;

    std::vector<Handle<Animator>> mAnimations;

private:
    void OnCreated() override;

    Done _callBack;
    SlotData _dt;
    std::vector<Handle<Timer>> hideTimers;
};

/// The win effect of a result, played from the pool under this object.
class SlotsEffectsManager final : public Component {
public:
    static constexpr float kEffectSeconds = 4;  // Real time before the end action of a lasting effect.

    /// `end`, if any, runs once the effect has had its time; at once for a result that shows none.
    void ShowEffectWithDataSource(const SlotData& record, Action end);

    /// The name of the effect that a result shows, and where, in this object's space; empty for none.
    static std::string_view EffectOf(RewardItemType type, Vec3* at = nullptr);

private:
    Action _callBack;
    Handle<Timer> timer;
};

}  // namespace kerbside
