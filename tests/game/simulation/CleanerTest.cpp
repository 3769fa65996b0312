/*
 * Runs cleaners, litter and the truck together on a test street and checks the outcome of whole
 * jobs. A test places pieces, hands them to the piece manager through Init, adds cleaners and then
 * runs frames until a state or a count is reached. Boost times, the truck's position and a
 * cleaner's remaining strength are set by hand to bring about rare moments quickly. The last test
 * clears everything after many different run lengths to show that no object or timer stays behind.
 */
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "framework/windows/WindowManager.h"
#include "game/simulation/TestStreet.h"

namespace kerbside {
namespace {

using Cleaners = TestStreet;

// From a plain speed of 2, a tap (times 1.5) and a level change (times 2) give 6. The shop's two
// and five times add 4 and 10, giving 16. A tap with a load (times 0.5) is 1.5, plus 4 from the
// shop makes 5.5. The advert's tenfold 20 plus 6 would be 26 and is held at 20.
TEST_F(Cleaners, SpeedCombinesBoostsUnderTheCap) {
    using enum BufferID;
    const struct {
        std::vector<BufferID> buffers;
        float speed;
    } cases[] = {
        {{}, 2},
        {{MouseClickSpeedUp, SpeedLevelChange}, 6},
        {{ShopDoubleSpeed, ShopFiveTimesSpeed}, 16},
        {{MouseClickSpeedUp, CarrySpeedDown, ShopDoubleSpeed}, 5.5f},  // The shop adds multiples of the plain speed.
        {{ADSpeedUp, CarrySpeedDown}, 10},
        {{ADSpeedUp, ShopThreeTimesSpeed}, 20},
    };
    for (const auto& each : cases) {
        Cleaner& cleaner = AddCleaner();
        cleaner.fsm.PerformTransition(TransitionType::CleanerToFly);
        cleaner.speedRate = 0.5f;
        // Ten seconds outlast the two frames below, so no boost runs out before the speed is read.
        for (BufferID buffer : each.buffers) cleaner.AddBuffer(buffer)->totalTime = 10;
        RunFrames(2);
        EXPECT_EQ(cleaner.GetAgentSpeed(), each.speed);
    }
}

// Even a thousandth of a second left gives the boost, and exactly zero does not.
TEST_F(Cleaners, ANewOneTakesTheAdvertBoostWhileAnyOfItIsLeft) {
    const struct {
        double secondsLeft;
        bool isBoosted;
    } cases[] = {{0, false}, {0.001, true}, {0.5, true}, {3, true}, {1800, true}};
    for (const auto& each : cases) {
        street::Account().SetADSpeedingLeftTime(each.secondsLeft);
        EXPECT_EQ(AddCleaner().GetBuffer(BufferID::ADSpeedUp) != nullptr, each.isBoosted) << each.secondsLeft;
    }
}

TEST_F(Cleaners, TapsUpgradesAndShopBoostsComeAndGo) {
    // Placed far off so that the cleaner is still walking towards it through all the checks below.
    AddPiece("bag", {90, 0, 0});
    Pieces().Init(city);
    Cleaner& cleaner = AddCleaner();
    ASSERT_TRUE(RunUntilIn(cleaner, StateType::CleanerMoveForthToTarget));
    // Runs the time first and reads the speed afterwards; the times of successive calls add up.
    const auto speedAfter = [&](double seconds) { return RunSeconds(seconds), cleaner.GetAgentSpeed(); };

    Input::Press(0, {100, 100});
    // The tap's boost holds at 0.9 seconds and is gone by 1.2.
    EXPECT_EQ(speedAfter(0.9), 3);
    EXPECT_EQ(speedAfter(0.3), 2);
    GameData::Instance().CurrentWorld().SetSpeedLv(2);
    // The new level makes the plain speed 4, and for about a second and a half the change doubles
    // it to 8.
    EXPECT_EQ(speedAfter(1.4), 8);
    EXPECT_EQ(speedAfter(0.2), 4);
    EventDispatcher::Instance().DispatchEvent(EventID::OnShopDoubleSpeedUpTrigger);
    // The shop adds twice the plain 4 to it. This boost has no timer here and ends with the second
    // event.
    EXPECT_EQ(speedAfter(0.1), 12);
    EventDispatcher::Instance().DispatchEvent(EventID::OnShopDoubleSpeedUpEnd);
    EXPECT_EQ(speedAfter(0.1), 4);
}

TEST_F(Cleaners, FinishEveryKindOfWorkAndGoHome) {
    const Vec3 benchPlace{9, 0, -4}, beamPlace{7, 0, 6};
    for (const char* row : {"bag", "sofa", "weed", "oak", "stain"}) AddPiece(row, {8, 0, 3});
    const Handle<GameObject> rose = &AddPiece("rose", {-6, 0, 0});
    const Handle<GameObject> bench = &AddPiece("bench", {5, 0, -4});
    // The bench is work of another kind: it is carried from its old place to the new one and stays
    // on the street.
    auto& places = bench->AddComponent<SundryEditorSetting>();
    places.oldPosition = bench->Position();
    places.newPosition = benchPlace;
    // So near the fetch point that it is set down, and in place, before it has been lifted.
    const Handle<GameObject> beam = &AddPiece("brick", beamPlace);
    Pieces().Init(city);
    // The rose's child object is off until the work on it is done.
    EXPECT_FALSE(rose->Find("wiggle")->IsActiveSelf());
    ArriveAtSite();
    AddCleaner();
    AddCleaner();

    // Five pieces from the list plus rose, bench and beam make eight. The five disappear, so three
    // children remain in the area.
    ASSERT_TRUE(RunUntil([&] { return collected == 8 && !Crew().ExistWorkingCleaner(); }, 120));
    EXPECT_EQ(area->ChildCount(), 3);
    EXPECT_TRUE(rose->Find("wiggle")->IsActiveSelf());
    EXPECT_LT(Distance(bench->Position(), benchPlace), 0.001f);
    EXPECT_LT(Distance(beam->Position(), beamPlace), 0.001f);
    // The missing first letter lets the search match the word with either a capital or a small
    // one, so any logged complaint about a state change fails the test.
    EXPECT_FALSE(log.Contains("ransition"));
}

TEST_F(Cleaners, AFelledTreeWaitsAfreshForEachGroup) {
    AddPiece("oak", {8, 0, 0});
    Pieces().Init(city);
    // Taken before any cleaner exists, while the oak is still among the candidates.
    const Garbage& oak = *Pieces().GetCandidateGarbages("yard", 1);
    AddCleaner();
    ASSERT_TRUE(RunUntilIn(oak, StateType::CutWait));
    // A lone cleaner cannot carry the felled tree off and gives up after a while, which empties
    // the list.
    ASSERT_TRUE(RunUntil([&] { return oak.cleanerList.empty(); }, 16));

    ASSERT_TRUE(RunUntil([&] { return !oak.cleanerList.empty(); }));
    RunSeconds(5);
    // The second wait must begin from zero. Had the time of the first group counted, he would have
    // given up again before the helper came.
    EXPECT_EQ(Pieces().TargetCount(), 1);
    AddCleaner();
    EXPECT_TRUE(RunUntil([&] { return collected == 1; }));
}

TEST_F(Cleaners, OneWhoNoLongerSearchesStillFollowsTheTruck) {
    street::Account().SetADPowerCleanerLeftTime(5);
    Cleaner& cleaner = AddCleaner<PowerCleaner>();
    ASSERT_TRUE(RunUntilIn(cleaner, StateType::CleanerAnchor));
    // A value below zero stands for a boost that has run out, without playing through the five
    // seconds.
    street::Account().SetADPowerCleanerLeftTime(-0.01);
    ASSERT_TRUE(RunUntilIn(cleaner, StateType::CleanerMoveBackToCar));
    // Moved after he has set off for the truck, so he has to correct his way to reach the state in
    // which he is put away.
    truck->obj->SetPosition({0, 0, 30});
    EXPECT_TRUE(RunUntilIn(cleaner, StateType::CleanerInit));
}

TEST_F(Cleaners, ACarrierFollowsTheTruckThatDrivesOn) {
    AddPiece("bag", {8, 0, 0});
    Pieces().Init(city);
    Cleaner& cleaner = AddCleaner();
    ASSERT_TRUE(RunUntilIn(cleaner, StateType::CleanerMoveBackWithTarget));
    // Moved while the bag is being carried. Dropping it at the truck's former place would leave
    // him about 20 away, far beyond the limit of 1.
    truck->obj->SetPosition({0, 0, 20});
    ASSERT_TRUE(RunUntilIn(cleaner, StateType::CleanerDropTarget));
    EXPECT_LT(Distance(cleaner.obj->Position(), truck->obj->Position()), 1);
}

TEST_F(Cleaners, TheTiredQueueForTheSeatUntilTheyAreWoken) {
    for (int i = 0; i < 6; ++i) AddPiece("bag", {8, 0, i});
    Pieces().Init(city);
    const FixBuild& site = ArriveAtSite();
    // With no working time left both want to rest, but there is one seat, so one sleeps and the
    // other stands in line.
    for (int i = 0; i < 2; ++i) AddCleaner().remainingTimeWork = 0;
    ASSERT_TRUE(RunUntil([&] { return Crew().GetSleepingCharacter() && site.listLineRest.size() == 1; }));
    // Both are bound before the tap, since waking the sleeper changes who holds the seat and who
    // is first in line.
    Cleaner &sleeper = *Crew().GetSleepingCharacter(), &queuer = *site.listLineRest[0];

    // The tap is a ray from ten above straight down, and this box on the sleeper gives it
    // something to hit.
    AddBox("TapArea", *sleeper.obj, "CleanerRay", Vec3{1});
    Crew().HandlerForWorkRest({sleeper.obj->Position() + kUp * 10.0f, -kUp});
    EXPECT_TRUE(sleeper.GetBuffer(BufferID::MouseClickSpeedUp));
    RunSeconds(2.5);
    EXPECT_TRUE(sleeper.IsIn(StateType::CleanerMoveForthToTarget));
    EXPECT_EQ(Crew().GetSleepingCharacter(), &queuer);
    // Two rests were counted, one for each cleaner.
    EXPECT_EQ(street::Account().DataSource().PlayerSleepTotalCount, 2);
}

TEST_F(Cleaners, WithoutARepairSiteNobodyRestsOrFetchesParts) {
    AddPiece("bag", {8, 0, 0});
    AddPiece("beam", {8, 0, 2});
    Pieces().Init(city);
    // Brings the truck into its repair state by hand, with no site present, which is the
    // combination under test.
    truck->fsm.PerformTransition(TransitionType::PlayerToMove);
    truck->fsm.PerformTransition(TransitionType::PlayerToFix);
    ASSERT_EQ(truck->fsm.CurStateType(), StateType::PlayerFix);
    AddCleaner().remainingTimeWork = 0;

    ASSERT_TRUE(RunUntil([&] { return collected == 1 && !Crew().ExistWorkingCleaner(); }));
    EXPECT_EQ(street::Account().DataSource().PlayerSleepTotalCount, 0);
    // The beam is a part for a repair, so it stays a candidate while the bag is collected.
    EXPECT_EQ(Pieces().CandidateCount("yard"), 1);
}

TEST_F(Cleaners, TheMagicOneSucksLitterOnlyAndLeavesWithItsBoost) {
    for (const char* row : {"stain", "oak", "sofa", "bag"}) AddPiece(row, {8, 0, 3});
    Pieces().Init(city);
    street::Account().SetADMagicCleanerLeftTime(60);
    Cleaner& magic = AddCleaner<MagicCleaner>();
    ASSERT_TRUE(RunUntilIn(magic, StateType::CleanerSuck));
    // A piece being sucked in is taken and must not be offered to another cleaner.
    EXPECT_NE(Pieces().SearchGarbagesToCleaner(AddCleaner()), magic.GetGarbage());
    // Removes the extra cleaner again, who would otherwise collect pieces and spoil the count
    // below.
    Crew().allCleaner.pop_back();

    ASSERT_TRUE(RunUntilIn(magic, StateType::CleanerAnchor));
    // Two of the four pieces count as litter for him; the other two are left for ordinary
    // cleaners.
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(Pieces().CandidateCount("yard"), 2);
    magic.fsm.PerformTransition(TransitionType::CleanerToSuck);  // With nothing to suck.
    ASSERT_TRUE(RunUntilIn(magic, StateType::CleanerAnchor));
    street::Account().SetADMagicCleanerLeftTime(-0.01);
    EXPECT_TRUE(RunUntilIn(magic, StateType::CleanerInit));
}

TEST_F(Cleaners, LeavingAtAnyMomentLeavesNothingBehind) {
    street::Account().SetADMagicCleanerLeftTime(60);
    // These managers are created on first use. Calling them before the count keeps their own
    // objects from looking like leftovers.
    TimerManager::Instance();
    WindowManager::Instance();
    Crew();
    Pieces();
    const size_t rootCount = Scene::Get().Roots().size();
    // Stops after 10, 23, 36 and so on up to 894 frames, so the clearing cuts into walking,
    // lifting, carrying and sucking at many different points.
    for (int frames = 10; frames < 900; frames += 13) {
        for (const char* row : {"bag", "sofa", "sofa", "oak", "bag", "stain"}) AddPiece(row, {6, 0, 1});
        Pieces().Init(city);
        AddCleaner<MagicCleaner>();
        for (int i = 0; i < 3; ++i) AddCleaner();
        RunFrames(frames);
        Crew().Clear();
        Pieces().Clear();
        // One frame lets objects marked for removal really go before they are counted.
        RunFrames(1);
        ASSERT_EQ(area->ChildCount(), 0) << frames;
        ASSERT_EQ(Scene::Get().Roots().size(), rootCount) << frames;
        ASSERT_EQ(TimerManager::Instance().TimerCount(), 0u) << frames;
    }
}

}  // namespace
}  // namespace kerbside
