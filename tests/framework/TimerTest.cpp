/*
 * Lets simulated time pass over timers and checks how often and when their callbacks run.
 * TimerTween builds a timer, Start hands it to the TimerManager, and it stays there until it
 * finishes, is cancelled or loses the owner of its callback. The fixture is such an owner, and
 * most tests count calls through it.
 */
#include <gmock/gmock.h>

#include "framework/timers/TimerTween.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test, public Object {
protected:
    Action Count() {
        return {this, [this] { ++calls; }};
    }
    static size_t Pending() { return TimerManager::Instance().TimerCount(); }

    int calls = 0;
    LogCapture log;
};

TEST_F(Timers, ADelayFiresOnceOnItsOwnClock) {
    const Handle<Timer> game = TimerTween::Delay(1, Count()).Start();
    const Handle<Timer> real = TimerTween::Delay(1, Count()).SetUseRealTime(true).Start();
    TimerTween::Delay(0, Count());  // Never started.
    Time::SetScale(0);
    RunSeconds(0.95);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    // A handle turns empty once its timer is done. With the scale at 0 only the real-time timer
    // has moved.
    EXPECT_TRUE(game && !real);
    Time::SetScale(1);
    RunSeconds(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, APauseMakesItEndThatMuchLater) {
    const Handle<Timer> timer = TimerTween::Delay(1, Count()).Start();
    RunSeconds(0.5);
    TimerTween::Pause(timer->ID());
    RunSeconds(2);
    timer->Resume();
    // The running time is now 0.5 + 0.45 = 0.95 seconds, just short of the end; the pause adds
    // nothing.
    RunSeconds(0.45);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, ARepeatEndsAtFalseOrAtItsCount) {
    int counted = 0;
    // Returning true asks for another round. The third call returns false, so this timer stops
    // after 3 seconds.
    TimerTween::Repeat(1, {this, [&] { return ++calls < 3; }}).Start();
    // This callback always returns true, so only the count of 4 ends it, after 2 seconds.
    TimerTween::RepeatCount(0.5f, 4, {this, [&] { return ++counted > 0; }})->Start();
    EXPECT_EQ(TimerTween::RepeatCount(1, -1, {this, [] { return true; }}), nullptr);
    RunSeconds(2.5);
    EXPECT_EQ(calls, 2);
    RunSeconds(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_THAT(log.errors, ElementsAre("error, count<0"));
}

TEST_F(Timers, AValueEndsExactlyOnItsTargetEvenWithNoDuration) {
    for (const float duration : {2.0f, 0.0f}) {
        std::vector<float> values;
        calls = 0;
        TimerTween::Value(0.3f, 100.1f, duration, {this, [&](float value) { values.push_back(value); }}, Count())
            .Start();
        RunSeconds(3);
        EXPECT_TRUE(std::ranges::is_sorted(values));
        // At 60 frames a second, 2 seconds give about 120 values. With no duration there must
        // still be one, or back() would have nothing to read.
        EXPECT_NEAR(values.size(), duration * 60, 1);
        // Compared exactly, because the last value has to be the target itself and not an
        // interpolation that may miss it by rounding.
        EXPECT_EQ(values.back(), 100.1f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Timers, TheyGoWithTheirOwner) {
    TimerTween::Delay(1, Count()).Start();
    TimerTween::Repeat(0.1f, {this, [&] { return ++calls > 0; }}).Start();
    TimerTween::Value(0, 1, 1, {this, [&] { ++calls; }}).Start();
    Expire();
    EXPECT_EQ(Pending(), 0u);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Timers, AnOwnerMayBeFreedInsideItsOwnCallback) {
    auto owner = std::make_unique<Object>();
    // Frees the owner in the middle of its own call and still returns true. The timer must not go
    // round again, and the delay with the same owner must never add its 100.
    TimerTween::Repeat(0.1f, {owner.get(), [&] { return ++calls, owner.reset(), true; }}).Start();
    TimerTween::Delay(0.5f, {owner.get(), [&] { calls += 100; }}).Start();
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(Timers, ACallbackMayCancelAndStartOthers) {
    Handle<Timer> victim;
    // Cancels a timer that is due in the same frame and starts one with no delay. The first must
    // not fire any more, and the new one waits for the next frame, so calls goes to 1 and then 2.
    const auto meddle = [&] {
        TimerManager::Instance().CancelTimer(*victim);
        TimerTween::Delay(0, Count()).Start();
    };
    TimerTween::Delay(0, {this, meddle}).Start();
    victim = TimerTween::Delay(0, {this, [&] { calls += 100; }}).Start();
    TimerTween::Delay(0, Count()).Start();
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, 2);
}

// A long timer may still hold an id when the ids come round: the new timer takes the next free one and runs.
TEST_F(Timers, AnIdThatComesRoundWhileInUseIsPassedOver) {
    const Handle<Timer> held = TimerTween::Delay(1, {}).Start();
    TimerTween::Delay(1, {}).Start();
    TimerTween::TimerGlobal::SetCounter(1'000'000);
    const Handle<Timer> next = TimerTween::Delay(0, Count()).Start();
    ASSERT_TRUE(next);
    // The first two ids are still in use when the counter comes round, so the new timer gets the
    // one after both.
    EXPECT_EQ(next->ID(), held->ID() + 2);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
}  // namespace kerbside
