/*
 * Checks the life of objects and components, and what depends on it: routines, signals, payloads
 * and copies. Probe records its callbacks in a string that the test owns and can destroy its own
 * object from inside a chosen one, so a test can compare the exact order of events. Handles are
 * used where an object may die, since they then read as empty. Time moves only when a test runs
 * frames, and with a scale of 0 only real time goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Payload.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

/// Writes down its callbacks, and destroys its object in the one that `dieIn` names.
struct Probe final : Component {
    // The default arguments let AddComponent create a silent Probe. The string behind the pointer
    // must outlive the Probe, which still writes to it when it is destroyed.
    explicit Probe(std::string* record = nullptr, std::string fatal = {}) : calls(record), dieIn(std::move(fatal)) {}
    void Note(const std::string& call) {
        // The call is written down before the object is destroyed, so it comes ahead of the
        // disabled and destroyed calls that follow from it.
        if (calls) *calls += call + " ";
        if (call == dieIn) Owner().Destroy();
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    // These names are the keys that ReadFields accepts; a key that is not listed here counts as an
    // error.
    void Describe(Fields& fields) override {
        fields("targets", targets);
        fields("size", size);
    }
    Routine Tick() {
        for (;;) {
            Note("tick");
            // Waiting on the real clock keeps the routine ticking while the time scale is 0.
            co_await WaitSeconds{1, Clock::Real};
        }
    }

    std::string* calls;
    std::string dieIn;
    std::vector<Handle<GameObject>> targets;
    Vec3 size{0};
};
KERBSIDE_COMPONENT(Probe);

TEST(Scene, AnObjectCanBeDestroyedFromInsideEachOfItsCallbacks) {
    const struct {
        const char *dieIn, *calls;
    } cases[] = {
        {"created", "created destroyed "},
        {"enabled", "created enabled disabled destroyed "},
        {"start", "created enabled start disabled destroyed "},
        {"frame", "created enabled start frame disabled destroyed "},
        {"late", "created enabled start frame late disabled destroyed "},
        {"step", "created enabled start frame late step disabled destroyed "},
        {"disabled", "created enabled start frame late step frame late disabled destroyed "},
    };
    for (const auto& test : cases) {
        ResetGlobals();  // The physics steps fall in the same frames each time.
        std::string calls;
        const Handle<GameObject> parent = &GameObject::Create("parent");
        // Under an inactive parent the child gets no callback at all, not even created, until the
        // parent is switched on.
        parent->SetActive(false);
        const Handle<Probe> probe = &GameObject::Create("child", parent.Get()).AddComponent<Probe>(&calls, test.dieIn);
        EXPECT_EQ(calls, "");
        parent->SetActive(true);
        RunFrames(2);
        // This matters for the last case, which waits for a disabled call; in the others the child
        // is already gone.
        parent->SetActive(false);
        EXPECT_EQ(calls, test.calls);
        EXPECT_FALSE(probe);
        EXPECT_EQ(parent->ChildCount(), 0);
    }
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    GameObject& truck = GameObject::Create("truck");
    truck.SetPosition({5, 0, 0});
    truck.SetEulerAngles({0, 90, 0});
    truck.SetLocalScale(Vec3{2});
    GameObject& bag = GameObject::Create("bag");
    bag.SetPosition({9, 0, 0});
    bag.SetParent(&truck);
    // The bag is 4 units along x from the truck, which is the truck's forward after a turn of 90
    // degrees. Halved by the scale of 2, that gives z 2.
    EXPECT_LT(Distance(bag.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(bag.LocalEulerAngles(), {0, 270, 0}), 1e-3f);
    EXPECT_EQ(bag.LocalScale(), Vec3{0.5f});
    truck.SetPosition({6, 0, 0});
    EXPECT_LT(Distance(bag.Position(), {10, 0, 0}), 1e-5f);
}

TEST(Scene, ACopyRefersToItsOwnChildrenAndToTheSameOutsiders) {
    GameObject& street = GameObject::Create("street");
    GameObject& lamp = GameObject::Create("lamp", &street);
    GameObject& house = GameObject::Create("house", &street);
    GameObject::Create("door", &GameObject::Create("wall", &house));
    Probe& probe = house.AddComponent<Probe>();
    // A bare name finds the door below the wall, and the leading dots step out of the house to its
    // sibling. A single number fills all three parts of the size.
    ASSERT_TRUE(ReadFields(probe, {{"targets", {FieldList{{"door"}, {"../lamp"}}}}, {"size", {2.0}}}).empty());

    GameObject& copy = house.Clone();
    const Probe& twin = *copy.GetComponent<Probe>();
    EXPECT_EQ(copy.Name(), "house(Clone)");
    // The door was copied along with the house, so the twin points to the new door; the lamp is
    // outside the house and stays shared.
    EXPECT_EQ(twin.targets, (std::vector<Handle<GameObject>>{copy.Find("wall/door"), &lamp}));
    EXPECT_EQ(twin.size, Vec3{2});
    // The three errors are a target that does not exist, a text in place of a size and an unknown
    // field name.
    EXPECT_EQ(ReadFields(probe, {{"targets", {FieldList{{"roof"}}}}, {"size", {"big"}}, {"sise", {1.0}}}).size(), 3u);
}

TEST(Scene, PhysicsStepsStopInAPauseAndCatchUpOnlySoFar) {
    Object owner;
    int steps = 0;
    Scene::Get().On(Phase::AfterPhysicsStep).Add(&owner, [&] { ++steps; });
    RunSeconds(1);
    EXPECT_EQ(steps, 50);
    // A frame of 30 seconds would need 1500 steps of 0.02 seconds, but only 5 are made up for.
    Scene::Get().RunFrame(30);
    EXPECT_EQ(steps, 55);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(steps, 55);
}

TEST(Routines, RunOnRealTimeInAPauseAndEndWithTheirOwner) {
    std::string calls;
    Probe& probe = GameObject::Create("lamp").AddComponent<Probe>();
    Time::SetScale(0);
    const auto routine = StartRoutine(probe, probe.Tick());
    RunSeconds(0.9);
    // Recording starts only now, after the first tick, so it is the second tick, due at one
    // second, that destroys the owner from inside its own routine.
    probe.calls = &calls;
    probe.dieIn = "tick";
    RunSeconds(3);
    // The routine resumes after OnFrame and before OnLateFrame, which therefore no longer runs in
    // that frame.
    EXPECT_TRUE(calls.ends_with("frame tick disabled destroyed ")) << calls;
    EXPECT_FALSE(routine);
}

TEST(Signals, AListenerNeverRunsAfterItsOwnerDied) {
    struct Counter final : Object {
        void Count(int amount) { *total += amount; }
        int* total = nullptr;
    };
    int total = 0;
    auto first = std::make_unique<Counter>(), second = std::make_unique<Counter>();
    Counter removed, survivor;
    first->total = second->total = removed.total = survivor.total = &total;
    Signal<int> signal;
    signal.Add(first.get(), [&] {
        signal.Remove(&removed, &Counter::Count);
        // This frees the owner of the very listener that is running, and the next line still needs
        // its captures, so the signal must keep the listener alive until it returns.
        first.reset();
        second.reset();
    });
    for (Counter* counter : {second.get(), &removed, &survivor}) signal.Add(counter, &Counter::Count);
    signal(1);
    // The removed and the surviving counter add 1 each, while the second one died before its turn.
    EXPECT_EQ(total, 2);  // The removed listener still ran this once.
    signal(10);
    EXPECT_EQ(total, 12);
}

TEST(Payloads, AWrongOrMissingElementLogsAndReadsAsNeutral) {
    LogCapture log;
    GameObject& bag = GameObject::Create("bag");
    const Payload payload{2.9f, "coins", &bag};
    EXPECT_EQ(payload[0].AsInt(), 2);
    EXPECT_EQ(payload[2].AsObject<GameObject>(), &bag);
    bag.Destroy();
    EXPECT_EQ(payload[2].AsObject<GameObject>(), nullptr);
    // A missing action and a destroyed object read as empty without an error, so they can be left
    // out or die normally. Only the wrong type and the missing text below are logged.
    EXPECT_FALSE(payload[3].AsAction());
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(payload[1].AsInt(), 0);
    EXPECT_EQ(payload[3].AsText(), "");
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Math, EulerAnglesReadBackFrom0To360) {
    EXPECT_LT(Distance(ToEuler(FromEuler({40, -30, 10})), {40, 330, 10}), 1e-3f);
    // Looking straight down, yaw and roll turn about the same axis, so many angle pairs describe
    // this rotation; the one without roll is expected.
    EXPECT_LT(Distance(ToEuler(FromEuler({90, 45, 0})), {90, 45, 0}), 1e-2f);
    EXPECT_LT(Distance(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}), 1e-3f);
}

}  // namespace
}  // namespace kerbside
