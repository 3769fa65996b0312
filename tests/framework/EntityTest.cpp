/*
 * Drives an entity's state machine and its buffers and compares the order of the calls they
 * receive. States and buffers report to Truck::Note, which adds the call to a list and then runs
 * the reaction stored under the same text. That lets a test change, rebuild or drop the machine
 * from inside one of its own callbacks. Tests set their reactions first, then call Update or
 * PerformTransition and read the list.
 */
#include <gmock/gmock.h>

#include "framework/fsm/Entity.h"
#include "framework/timers/TimerTween.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using enum TransitionType;

/// A truck whose states and buffers write down their calls. A test can hang a reaction on any call.
struct Truck : Entity {
    Truck() : Entity(GameObject::Create("Truck")) {}
    void InitFSMSystem() override;

    // The call is recorded before its reaction runs, so whatever the reaction causes is listed
    // after it. Looking the key up first keeps operator[] from adding an empty function, which
    // would throw when called.
    void Note(const std::string& call) {
        calls.push_back(call);
        if (reactions.contains(call)) reactions[call]();
    }

    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
};

struct NotingState : FSMState {
    NotingState(Truck& of, StateType stateType) : FSMState(stateType), truck(of) {}

    // PlayerToFix is missing here on purpose for the refusal test, and PlayerToBuild is allowed
    // although Truck adds no state for it. These are two different ways for a transition to fail.
    void InitTransitions() override { AddTransitions({PlayerToMove, PlayerToStop, PlayerToBuild}); }
    void DoBeforeEntering(const Payload&) override { Note("before"); }
    void DoAfterEntering(const Payload&) override { Note("after"); }
    void RemoveEventListeners() override { Note("leave"); }
    void Reason(float) override { Note("reason"); }
    void Act(float) override { Note("act"); }
    void Note(std::string_view call) { truck.Note(fmt::format("{} {}", call, EnumName(Type()))); }

    Truck& truck;
};

void Truck::InitFSMSystem() {
    // The order matters: the first state added becomes the current one at once, and of the entry
    // hooks only DoAfterEntering is called for it.
    for (StateType type : {StateType::PlayerInit, StateType::PlayerMove, StateType::PlayerStop}) {
        fsm.AddState<NotingState>(*this, type);
    }
}

struct NotingBuffer : Buffer {
    void OnRelease(Entity&) override { Note("release"); }
    void OnStop() override { Note("stop"); }
    void Update(float) override { Note("update"); }
    // The cast holds because these tests give such buffers to a Truck and to no other entity.
    void Note(std::string_view call) { static_cast<Truck&>(*entity).Note(fmt::format("{} {}", call, int(id))); }
};

KERBSIDE_BUFFER(TemporaryStop, NotingBuffer);
KERBSIDE_BUFFER(MouseClickSpeedUp, NotingBuffer);
KERBSIDE_BUFFER(SpeedLevelChange, NotingBuffer);

class Entities : public testing::Test {
protected:
    Owned<Truck> truck = Entity::Create<Truck>();
    LogCapture log;
};

TEST(StateTypes, EveryTransitionLeadsToTheStateOfItsName) {
    for (size_t i = 0; i < kTransitionTypeNames.size(); ++i) {
        std::string name(kTransitionTypeNames[i]);
        // Two transitions are spelled differently from the states they lead to, so their names are
        // brought into line before the comparison.
        if (name == "GarbgeToSuckByMagic") name = "GarbageToSuckByMagic";
        if (name == "CleanerMagicToSpwan") name = "CleanerMagicToSpawn";
        // In PlayerToMove the first "To" is at index 6; cutting out those two characters leaves
        // PlayerMove, the name of the state.
        if (const size_t to = name.find("To"); to != name.npos) name.erase(to, 2);
        EXPECT_EQ(EnumName(TargetOf(static_cast<TransitionType>(i))), name);
    }
}

TEST_F(Entities, AStateEnteredInReasonActsInTheSameStepAndSeesTheOldType) {
    StateType seen{};
    truck->reactions["reason PlayerInit"] = [&] { truck->fsm.PerformTransition(PlayerToMove); };
    // The recorded type changes only after DoAfterEntering returns, so the new state still reads
    // PlayerInit here. Act then goes to the new state, as the current state is looked up again
    // after Reason.
    truck->reactions["after PlayerMove"] = [&] { seen = truck->fsm.CurStateType(); };
    truck->Update(0.1f);
    EXPECT_THAT(truck->calls, ElementsAre("after PlayerInit", "reason PlayerInit", "leave PlayerInit",
                                          "before PlayerMove", "after PlayerMove", "act PlayerMove"));
    EXPECT_EQ(seen, StateType::PlayerInit);
    EXPECT_EQ(truck->fsm.CurStateType(), StateType::PlayerMove);
}

TEST_F(Entities, ANestedTransitionLeavesTheOuterTypeRecorded) {
    // The inner transition finishes first and records PlayerStop; the outer one then records
    // PlayerMove over it. The current state and the recorded type differ from then on.
    truck->reactions["after PlayerMove"] = [&] { truck->fsm.PerformTransition(PlayerToStop); };
    truck->fsm.PerformTransition(PlayerToMove);
    EXPECT_EQ(truck->fsm.CurState()->Type(), StateType::PlayerStop);
    EXPECT_EQ(truck->fsm.CurStateType(), StateType::PlayerMove);
}

TEST_F(Entities, WhatTheMachineRefusesIsLoggedAndChangesNothing) {
    // This refusal logs twice, once from the state that has no such transition and once from the
    // machine that gets no target.
    truck->fsm.PerformTransition(PlayerToFix);
    truck->fsm.PerformTransition(PlayerToBuild);
    truck->fsm.AddState<NotingState>(*truck, StateType::PlayerMove);
    truck->fsm.CurState()->AddTransition(PlayerToMove, StateType::PlayerStop);
    EXPECT_THAT(
        log.errors,
        ElementsAre("error,Transition:PlayerToFix not exist in state:NotingState",
                    "error,state:PlayerInit does not have a target state for transition PlayerToFix",
                    "state:PlayerInit do not contain transition:PlayerToBuild",
                    "already exist,can not add state:PlayerMove", "error,already exist transition:PlayerToMove"));
    EXPECT_THAT(truck->calls, ElementsAre("after PlayerInit"));
}

TEST_F(Entities, AMachineCanBeRebuiltFromInsideItsOwnState) {
    // The deleted state's Reason is still running at this point, so its object has to last until
    // the call returns. No leave call is made for it, and the new state acts in the same step.
    truck->reactions["reason PlayerInit"] = [&] {
        truck->fsm.DeleteAllState();
        truck->fsm.AddState<NotingState>(*truck, StateType::PlayerFix);
    };
    truck->Update(0.1f);
    EXPECT_THAT(truck->calls, ElementsAre("after PlayerInit", "reason PlayerInit", "after PlayerFix", "act PlayerFix"));
}

TEST_F(Entities, ABufferThatRemovesItselfMakesNoOtherMissItsUpdate) {
    for (int id : {0, 1, 2}) EXPECT_NE(truck->AddBuffer(BufferID{id}), nullptr);
    EXPECT_EQ(truck->AddBuffer(BufferID{1}), nullptr);
    truck->reactions["update 0"] = [&] { truck->RemoveBuffer(BufferID{0}); };
    truck->Destroy();  // Stops the machine, not the buffers.
    truck->calls.clear();
    truck->Update(0.1f);
    // Buffer 1 must not be skipped when buffer 0 goes in the middle of the loop. Removal calls
    // OnStop but not OnRelease.
    EXPECT_THAT(truck->calls, ElementsAre("update 0", "stop 0", "update 1", "update 2"));
}

TEST_F(Entities, OneDroppedInItsOwnUpdateFallsSilentAtOnce) {
    // The reaction below empties the owning pointer in the middle of Update. The entity is still
    // read through this reference afterwards, so dropping it must not free it at once.
    Truck& dropped = *truck;
    bool timerFired = false;
    // The timer belongs to the current state, so it must die with the dropped entity although it
    // was due in the next frame.
    TimerTween::Delay(0, {truck->fsm.CurState(), [&] { timerFired = true; }}).Start();
    truck->AddBuffer(BufferID::TemporaryStop);
    truck->reactions["reason PlayerInit"] = [&] { truck.reset(); };
    dropped.Update(0.1f);
    EXPECT_EQ(dropped.calls.back(), "reason PlayerInit");
    RunFrames(1);
    EXPECT_FALSE(timerFired);
}

}  // namespace
}  // namespace kerbside
