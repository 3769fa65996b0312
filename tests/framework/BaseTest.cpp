// Singletons, the two buses and the main-thread queue.

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Time.h"
#include "framework/base/Loom.h"
#include "framework/base/UtilsLog.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

/// Appends its letter to a shared text whenever it hears something.
struct Ear : Object {
    Ear(std::string& into, char letter) : heard(into), name(letter) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

struct Conductor : SingletonComponent<Conductor> {
    // Existing must already return this component when the hook runs, so code called from here can
    // use the singleton.
    void OnCreated() override { knewItself = Existing() == this; }
    bool knewItself = false;
};

TEST(Singleton, AComponentReplacesAnAuthoredOneAndComesBackWhenDestroyed) {
    const Handle<Conductor> authored = &GameObject::Create("Authored").AddComponent<Conductor>();
    // Instance does not adopt the authored component: it makes its own object, named after the
    // type, and the authored one is gone afterwards.
    const Handle<Conductor> first = &Conductor::Instance();
    EXPECT_FALSE(authored);
    EXPECT_EQ(first->Owner().Name(), "Conductor");
    EXPECT_TRUE(first->knewItself);
    EXPECT_EQ(first, &Conductor::Instance());

    first->Owner().Destroy();
    EXPECT_TRUE(Conductor::Instance().IsAlive());
}

TEST(Singleton, InitRunsOnceForEachInstance) {
    struct Counted : KQBaseCore::Singleton<Counted> {
        void Init() override { ++inits; }
        int inits = 0;
    };
    const Handle<Counted> first = &Counted::Instance();
    EXPECT_EQ(Counted::Instance().inits, 1);
    // The next Instance call builds a fresh object whose counter starts at 0 again, so 1 means one
    // Init for this instance, not none.
    Counted::Depose();
    EXPECT_FALSE(first);
    EXPECT_EQ(Counted::Instance().inits, 1);
}

class Buses : public testing::Test {
protected:
    std::string Dispatch() {
        heard.clear();
        bus.DispatchEvent("300");
        return heard;
    }

    EventDispatcher& bus = EventDispatcher::Instance();
    // Declared before the ears, because each of them keeps a reference to this text.
    std::string heard;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
    LogCapture log;
};

TEST_F(Buses, ListenersRunInOrderAndOnlyOnceEach) {
    for (Ear* ear : {&a, &b, &c, &a}) bus.AddListener("300", ear, &Ear::Hear);
    EXPECT_THAT(log.lines, ElementsAre("300多次添加重复事件"));
    EXPECT_EQ(Dispatch(), "abc");
    bus.RemoveListener("300", &b, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "ac");
}

TEST_F(Buses, AListenerRemovedDuringADispatchStillRunsInItUnlessItDied) {
    // The first listener removes b and expires c while the dispatch is under way. b still hears
    // this event because removal counts from the next dispatch, but c is skipped at once because
    // its owner is dead.
    bus.AddListener("300", &a, [this] {
        bus.RemoveListener("300", &b, &Ear::Hear);
        c.Expire();
    });
    for (Ear* ear : {&b, &c}) bus.AddListener("300", ear, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "b");
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(bus.ListenerCount(), 1u);
}

TEST_F(Buses, AOneShotListenerWaitsForAPermanentOne) {
    // With no permanent listener on the key, a dispatch neither calls the one-shot nor uses it up.
    // Once b is there, the one-shot runs after it and is gone.
    bus.AddListenerOnce("300", {&a, &Ear::Hear});
    EXPECT_EQ(Dispatch(), "");
    bus.AddListener("300", &b, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "ba");
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(Buses, AnObserverLosesAllItsSubscriptionsAtOnce) {
    EventManager& notes = EventManager::Instance();
    for (Ear* ear : {&a, &b, &a, &c}) notes.AddObserver("one", ear, &Ear::Hear);
    notes.AddObserver("two", &a, &Ear::Hear);
    // Drops a from both keys, including its repeated entry under "one", and leaves b and c in
    // their order.
    notes.RemoveAllObserver(&a);
    for (const char* key : {"one", "two", "unknown"}) notes.PostNotification(key);
    EXPECT_EQ(heard, "bc");
}

TEST(Loom, RunsWhatAnotherThreadQueuedInTheNextFrameEvenInAPause) {
    Object owner;
    std::vector<int> ran;
    const Callback<const Value&> note{&owner, [&](const Value& value) { ran.push_back(value.AsInt()); }};
    // Value 9 is due after 2 seconds of game time. The 3 seconds spent at scale 0 do not count, so
    // it arrives only after the scale is back at 1.
    Loom::QueueOnMainThread(note, 9, 2);
    std::thread([&] {
        Loom::QueueOnMainThread(note, 1);
        // Queues from inside a queued call, when the main thread is already working through the
        // queue. Value 3 therefore waits for a later frame and is missing from the first check.
        Loom::QueueOnMainThread({&owner, [&] { Loom::QueueOnMainThread(note, 3); }});
        Loom::QueueOnMainThread(note, 2);
    }).join();

    Time::SetScale(0);
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    RunSeconds(3);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    Time::SetScale(1);
    RunSeconds(2.1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 9));
}

TEST(UtilsLog, IsSilentUntilSwitchedOn) {
    LogCapture log;
    UtilsLog::LogError("hidden");
    // The message logged before this is dropped, not held back for later.
    UtilsLog::SetDebug(true);
    UtilsLog::LogError("shown");
    EXPECT_THAT(log.errors, ElementsAre("[APP]:shown"));
}

}  // namespace
}  // namespace kerbside
