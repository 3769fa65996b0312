/*
 * Checks which piece a new cleaner is given, what a collected piece pays, and how an area scatters
 * and refills its litter. The tests put pieces on the small street of TestStreet, register them
 * with Pieces().Init(city), and then call the garbage manager directly or let frames run. Pieces
 * are told apart by their index, which follows the order in which they were added. Cleaners and
 * their assignments build up within a test, so the order of the calls is part of what is checked.
 */
#include <gmock/gmock.h>

#include "game/simulation/TestStreet.h"
#include "sites/repair/PlayerFixState.h"

namespace kerbside {
namespace {

class Assignment : public TestStreet {
protected:
    /// The index of the piece that a new cleaner gets; 0 for none.
    int NextPiece(int power = 1) {
        // The cleaner stays in the crew with the piece it got, so the next call already sees this
        // assignment.
        const Garbage* garbage = Pieces().AssiginGarbageToCleaner(AddCleaner(1, power));
        return garbage ? garbage->index : 0;
    }
};

TEST_F(Assignment, GoesByPriorityThenDistanceThenOrder) {
    AddPiece("leaf", {5, 0, 0});
    AddPiece("bag", {9, 0, 0});
    AddPiece("bag", {7, 0, 0});
    AddPiece("bag", {-7, 0, 0});
    AddPiece("beam", {1, 0, 0});  // There is no site to fetch it from.
    Pieces().Init(city);
    // The bags 3 and 4 are both 7 away and go by index; bag 2 at 9 follows. The leaf is nearer at
    // 5, but its priority number 2 ranks behind the bags' 1.
    for (int expected : {3, 4, 2, 1, 0}) EXPECT_EQ(NextPiece(), expected);
}

TEST_F(Assignment, TheWeakHelpWithHeavyLitterButNotWithAStandingTree) {
    AddPiece("oak", {4, 0, 0});
    AddPiece("sofa", {5, 0, 0});
    AddPiece("bag", {6, 0, 0});
    Pieces().Init(city);
    EXPECT_EQ(NextPiece(), 1);
    // The oak is nearer, but it already has a cleaner and takes no second one of power 1.
    EXPECT_EQ(NextPiece(), 2);
    EXPECT_EQ(NextPiece(2), 3);
    // The sofa weighs 2, so another cleaner of power 1 joins the first; the one of power 2 went to
    // the untouched bag instead.
    EXPECT_EQ(NextPiece(), 2);
    EXPECT_EQ(NextPiece(), 0);
}

TEST_F(Assignment, ASiteHandsOutInOrderAndNotWhileItNeedsBuilders) {
    AddPiece("leaf", {9, 0, 0});
    AddPiece("beam", {1, 0, 0});
    Pieces().Init(city);
    truck->targetBuidingName = "";
    EXPECT_EQ(NextPiece(), 0);

    truck->targetBuidingName = "yard";
    ArriveAtSite();
    // At a site the index decides: the leaf comes first, although the beam is nearer and has the
    // lower priority number.
    EXPECT_EQ(NextPiece(), 1);
    EXPECT_EQ(NextPiece(), 2);
    EXPECT_EQ(Pieces().TargetCount(), 1);  // A building part is handed over only at the fetch point.
    truck->CurrentFixState()->fixState = PlayerFixState::FixState::Building;
    EXPECT_EQ(NextPiece(), 0);
}

TEST_F(Assignment, CollectedPiecesComeBackInTheirFinalState) {
    const Handle<GameObject> bag = &AddPiece("bag", Vec3{0}), rose = &AddPiece("rose", Vec3{0});
    Pieces().Init(city);
    for (int index : {1, 2}) {
        // Sending the event by hand stands in for a cleaner who finishes the piece.
        EventDispatcher::Instance().DispatchEvent(EventID::OnGarbageDestroy,
                                                  {Pieces().GetCandidateGarbages("yard", index), 1.0f});
    }
    Pieces().CollecteAllGarbageAndFinish();
    AddPiece("bag", Vec3{0});
    // Registering the city again must not announce the old pieces, so the count starts afresh.
    collected = 0;

    Pieces().Init(city);
    EXPECT_FALSE(bag);
    EXPECT_TRUE(rose->Find("wiggle")->IsActiveSelf());
    EXPECT_EQ(Pieces().CandidateCount("yard"), 1);
    EXPECT_EQ(collected, 0);
}

// A piece pays by the best coin factor of the crew on it, never less than its plain worth: the golden cleaner's
// pieces pay double.
TEST_F(Assignment, APiecePaysByTheBestCoinFactorOfItsCrewAndAtLeastOnce) {
    constexpr int kPoor = 2, kRich = 3;  // Row 1 has no coin factor at all.
    GameDataManager::Instance().t_cleanerContainer.Add({.m_t_id = kPoor, .m_coinExtraGot = 0.5f});
    GameDataManager::Instance().t_cleanerContainer.Add({.m_t_id = kRich, .m_coinExtraGot = 1.3f});
    GameDataManager::Instance().t_cleanerContainer.Add({.m_t_id = GoldCleaner::kId, .m_coinExtraGot = 2});
    const struct {
        std::vector<int> crew;
        float ratio;
    } cases[] = {{{1}, 1},
                 {{kPoor}, 1},
                 {{kRich}, 1.3f},
                 {{GoldCleaner::kId}, 2},
                 {{kPoor, GoldCleaner::kId}, 2},
                 {{GoldCleaner::kId, kRich, kPoor}, 2},
                 {{kPoor, kRich, 1}, 1.3f}};
    for (size_t i = 0; i < std::size(cases); ++i) AddPiece("sofa", {static_cast<float>(i), 0, 0});
    Pieces().Init(city);
    std::vector<float> paid;
    Object payer;
    EventDispatcher::Instance().AddListener(
        EventID::OnGarbageDestroy, &payer,
        [&paid](std::string_view, const Payload& paras) { paid.push_back(paras[1].AsFloat()); });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const int index = static_cast<int>(i) + 1;
        Garbage* piece = Pieces().GetCandidateGarbages("yard", index);
        ASSERT_TRUE(piece);
        for (const int row : cases[i].crew) {
            Cleaner& cleaner =
                row == GoldCleaner::kId ? static_cast<Cleaner&>(AddCleaner<GoldCleaner>(row)) : AddCleaner(row);
            Pieces().AssignGarbageToCleaner(cleaner, piece);
        }
        paid.clear();
        Pieces().TargetToDestroy(index);
        // A single element also proves that the event was sent once. The crew with 0.5, 1.3 and no
        // factor pays 1.3, the highest, not a sum or a product.
        EXPECT_THAT(paid, testing::ElementsAre(cases[i].ratio));
    }
}

class Spawner : public TestStreet {
protected:
    Spawner() {
        area->SetLayer(LayerNumber("GarbageAreaNormal"));
        truck->targetBuidingName = "";
        spawner.garbages = {&AddPiece("bag", {3, 0, 0}), &AddPiece("leaf", {6, 0, 0})};
        spawner.weights = {1, 9};
        spawner.refreshTime = 5;
        Pieces().Init(city);
    }

    // Bound before the constructor's body uses it, to the component that the base class has
    // already added.
    GarbageEditorSetting& spawner = *area->GetComponent<GarbageEditorSetting>();
};

TEST_F(Spawner, ScattersWeightedPiecesApartInTheMiddleOfItsBox) {
    spawner.garbageCount = 200;
    const std::vector<GameObject*> pieces = spawner.CreateNewGarbage();
    ASSERT_EQ(pieces.size(), 200u);
    // Weights 1 and 9 make one piece in ten a bag: 20 of 200 are expected, and 8 to 32 pass.
    EXPECT_NEAR(std::ranges::count(pieces, "bag", &GameObject::Name), 20, 12);
    for (const GameObject* piece : pieces) {
        const Vec3 place = piece->Position();
        // The box of 60 reaches 30 to either side of its centre, and pieces keep to the inner 24.
        EXPECT_LE(std::max(std::abs(place.x), std::abs(place.z)), 24);
        // The count is 1 because a piece finds itself at distance 0.
        EXPECT_EQ(
            std::ranges::count_if(pieces, [&](auto* other) { return Distance(place, other->Position()) < 1.41f; }), 1);
    }
}

TEST_F(Spawner, GivesUpOnACrowdedBoxAndOnBadWeights) {
    spawner.garbageCount = 5;
    area->GetComponent<BoxCollider>()->SetSize(Vec3{1});
    EXPECT_EQ(spawner.CreateNewGarbage().size(), 1u);
    // A weight of zero and a list shorter than the two garbages both yield no pieces at all.
    for (const std::vector<int>& weights : {std::vector{1, 0}, std::vector{1}}) {
        spawner.weights = weights;
        EXPECT_TRUE(spawner.CreateNewGarbage().empty());
    }
}

TEST_F(Spawner, RefillsOnceEmptiedWithNoMorePiecesThanItHasIndexes) {
    spawner.garbageCount = 3;
    Pieces().InitGarbageAreaNormal(*area);
    EXPECT_TRUE(spawner.canRefresh);
    AddCleaner();
    ASSERT_TRUE(RunUntil([&] { return collected == 2; }));
    // With no crew left, nobody can collect the refill before it is counted.
    Crew().Clear();

    Pieces().InitGarbageAreaNormal(*area);
    // The refresh time is 5 seconds: nothing lies there after 4.9, and the pieces are back after
    // 5.1.
    RunSeconds(4.9);
    EXPECT_EQ(Pieces().CandidateCount("yard"), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(Pieces().GetCandidateGarbages("yard", 1) && Pieces().GetCandidateGarbages("yard", 2));
    EXPECT_EQ(area->ChildCount(), 4);
}

}  // namespace
}  // namespace kerbside
