/*
 * Two parallel enums name the states and the transitions between them, and TargetOf turns a
 * transition into its state by arithmetic on their positions. This works only while both lists
 * keep the same order, apart from the exceptions spelled out in the switch. A new state and its
 * transition must therefore go in at matching places, or the later transitions will lead to the
 * wrong states. FSMState::AddTransitions relies on this mapping.
 */
#pragma once

#include "framework/base/Names.h"

namespace kerbside {

// The states of the truck, the garbage and the cleaners.
KERBSIDE_NAMED_ENUM(StateType, None, PlayerInit, PlayerMove, PlayerBuild, PlayerStop, PlayerDemolition, PlayerFix,
                    GarbageHidden, GarbageCandidate, GarbageTarget, GarbageMoveByCleaner, GarbageMove, GarbageDrop,
                    GarbageSuckByMagic, CleanerInit, CleanerFly, CleanerMoveForthToTarget, CleanerMoveBackWithTarget,
                    CleanerMoveFollowTarget, CleanerPlayDropAnim, CleanerDropTarget, CleanerMoveBackToCar,
                    CleanerMoveToAnchor, CleanerAnchor, CleanerSuck, CleanerMagicSpawn, CleanerMagicDisappear,
                    CleanerGotoRest, CleanerRestLine, CleanerRest, CleanerBlotForMoveTarget, CleanerBlotForWork,
                    CleanerSundryForMoveTarget, CleanerSundryForCarry, CleanerSundryForPut, CleanerCutForMoveTarget,
                    CleanerCutForWork, CleanerPlantForMoveTarget, CleanerPlantForWork, CleanerFixForMoveTarget,
                    CleanerFixForWork, CleanerCarryForMoveStart, CleanerCarryForMoveTarget, BlotCleaning,
                    BlotCleanFinsh, SundryPutting, SundryEnd, PlantEnd, PlantWork, CutWork, CutWait, CarryEnd,
                    CarryMove, CarryWait);

// The ways between them. Each leads to the state named like it without the "To".
KERBSIDE_NAMED_ENUM(TransitionType, None, PlayerToMove, PlayerToBuild, PlayerToStop, PlayerToDemolition, PlayerToFix,
                    GarbageToCandidate, GarbageToHidden, GarbageToTarget, GarbageToMoveByCleaner, GarbageToMove,
                    GarbageToDrop, GarbgeToSuckByMagic, CleanerToInit, CleanerToFly, CleanerToMoveForthToTarget,
                    CleanerToMoveBackWithTarget, CleanerToMoveFollowTarget, CleanerToPlayDropAnim, CleanerToDropTarget,
                    CleanerToMoveBackToCar, CleanerToMoveToAnchor, CleanerToAnchor, CleanerToSuck, CleanerMagicToSpwan,
                    CleanerMagicToDisappear, CleanerGotoRest, CleanerRestLine, CleanerRest, CleanerBlotForMoveTarget,
                    CleanerBlotForWork, CleanerSundryForMoveTarget, CleanerSundryForCarry, CleanerSundryForPut,
                    CleanerCutForMoveTarget, CleanerCutForWork, CleanerPlantForMoveTarget, CleanerPlantForWork,
                    CleanerFixForMoveTarget, CleanerFixForWork, CleanerCarryForMoveStart, CleanerCarryForMoveTarget,
                    BlotCleaning, BlotCleanFinsh, SundryPutting, SundryEnd, PlantEnd, PlantWork, CutWork, CutWait,
                    CarryEnd, CarryMove, CarryWait);

/// The state that a transition is named after.
constexpr StateType TargetOf(TransitionType transition) {
    switch (transition) {
    case TransitionType::None: return StateType::None;
    // Candidate and Hidden stand in opposite order in the two enums, so the shift by one would
    // swap them: GarbageToCandidate is 6, and 6 + 1 is GarbageHidden.
    case TransitionType::GarbageToCandidate: return StateType::GarbageCandidate;
    case TransitionType::GarbageToHidden: return StateType::GarbageHidden;
    // PlayerInit has no transition, so each state sits one place after its transition.
    // PlayerToMove is 1 and PlayerMove is 2; CleanerToFly is 14 and CleanerFly is 15.
    default: return static_cast<StateType>(static_cast<int>(transition) + 1);
    }
}

}  // namespace kerbside
