/*
 * Checks the queue of tutorial steps without opening any window. The fixture listens for the begin
 * event and notes each step in begun, while finished refers to the saved record of ended steps.
 * The tests drive BeginGuide, EndGuide and DropGuide, then compare both lists, the running step
 * and the time scale, which is 0 while a step holds the game and 1 once none does.
 */
#include "windows/tutorial/GuideManager.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/core/Time.h"

namespace kerbside {
namespace {

using enum GuideManager::GuideStepType;

class Guide : public testing::Test {
protected:
    Guide() {
        GuideManager::OnGuideBegin().Add(&window, [this](GuideStepType step) { begun.push_back(step); });
    }

    Object window;
    std::vector<GuideStepType> begun;
    // A reference to the stored list, not a copy, so a test can mark a step as finished by pushing
    // its number.
    std::vector<std::string>& finished = GameData::Instance().commonData.DataSource().CurrentGuideStep;
};

TEST_F(Guide, StepsTakeTurnsAndHoldThePauseUntilTheLastHasEnded) {
    for (const GuideStepType step : {Slots, LevelUp, LevelUp}) GuideManager::BeginGuide(step);
    EXPECT_EQ(begun, std::vector{Slots});
    GuideManager::EndGuide(Slots);
    // By now LevelUp is running; this repeated end must neither stop it nor record Slots a second
    // time.
    GuideManager::EndGuide(Slots);
    EXPECT_EQ(GuideManager::currentType(), LevelUp);
    EXPECT_EQ(Time::Scale(), 0);
    GuideManager::EndGuide(LevelUp);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(begun, (std::vector{Slots, LevelUp}));
    EXPECT_EQ(finished, (std::vector<std::string>{"4", "2"}));
    EXPECT_FALSE(GuideManager::CanShowGuide(Slots));
}

TEST_F(Guide, ADroppedStepResumesTheGameAndCanComeAgain) {
    GuideManager::BeginGuide(LevelUp);
    GuideManager::DropGuide();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(finished.empty());
    GuideManager::BeginGuide(LevelUp);
    EXPECT_EQ(begun, (std::vector{LevelUp, LevelUp}));
}

TEST_F(Guide, EndingAWaitingStepLeavesTheRunningOneAlone) {
    GuideManager::BeginGuide(Slots);
    GuideManager::BeginGuide(LevelUp);
    GuideManager::EndGuide(LevelUp);
    EXPECT_EQ(GuideManager::currentType(), Slots);
    GuideManager::EndGuide(Slots);
    EXPECT_FALSE(GuideManager::isOnGuide());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Guide, OnlyTheFirstCityOffersStepsAndOnlyThoseThatCanBeDoneThere) {
    const struct {
        GuideStepType step;
        int city;
        bool offered;
    } cases[] = {
        {FirstLaunchApp, 1, true},
        {UpGradeSpeedOrEarningOrCleaner, 1, true},
        {WakeUpSleepingCharacter, 1, true},
        {FirstLaunchApp, 2, false},
        {UpGradeSpeedOrEarningOrCleaner, 6, false},
        {OpenSkinWindow, 1, false},
        {TapScreenToSpeedUp, 1, false},
        {Slots, 1, true},
        {Slots, 3, false},
    };
    for (const auto& each : cases) {
        GameData::Instance().commonData.DataSource().CurCityId = each.city;
        EXPECT_EQ(GuideManager::CanShowGuide(each.step), each.offered)
            << static_cast<int>(each.step) << " in " << each.city;
    }
    // The last case left city 3, where a refusal could come from the city instead of the record
    // pushed below.
    GameData::Instance().commonData.DataSource().CurCityId = 1;
    finished.push_back("7");
    EXPECT_FALSE(GuideManager::CanShowGuide(FirstLaunchApp));
}

TEST_F(Guide, TheHitTestGoesByTheTrueCornersAndExcludesTheBorder) {
    // Inside means |x| + |y| < 2. The three points sum to 1, to 2 on an edge, and to 3, which is
    // outside though still within the corners' bounding box.
    const std::array<Vec3, 4> diamond{{{0, -2, 0}, {-2, 0, 0}, {0, 2, 0}, {2, 0, 0}}};
    EXPECT_TRUE(GuideManager::IsPointInRectangle({0.5f, 0.5f}, diamond));
    EXPECT_FALSE(GuideManager::IsPointInRectangle({1, 1}, diamond));
    EXPECT_FALSE(GuideManager::IsPointInRectangle({1.5f, 1.5f}, diamond));
}

}  // namespace
}  // namespace kerbside
