/*
 * Brings a tired cleaner to a seat at the repair site, lets it sleep and sends it back to work. It
 * walks to the queue point, joins the site's queue, and leaves it for a seat when it is first and
 * one is free. The queue is shared by all waiting cleaners, and a cleaner's index in it decides
 * where it stands. Sleep ends when its time has run out or when EndRest is called, and then the
 * work time is renewed before the next job is looked for.
 */
#include "simulation/cleaner/RestStates.h"

#include "data/GameData.h"
#include "simulation/Street.h"
#include "simulation/UIProgressWindow.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/PlayerFixState.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {
namespace {

using enum TransitionType;

constexpr float kQueueScanInterval = 0.5f;
constexpr float kSitDownSeconds = 0.2f, kGetUpSeconds = 0.5f;

/// Walks to the site's queue point.
class CleanerGotoRestState final : public CleanerTiredState {
public:
    explicit CleanerGotoRestState(Cleaner& owner) : CleanerTiredState(owner, StateType::CleanerGotoRest) {
        AddTransitions({CleanerRestLine});
    }

    // Without a site no walk is started, and the first Reason sends the cleaner to the truck.
    void DoAfterEntering(const Payload&) override {
        fixBuild = street::RepairSite();
        cleaner.PlayMove();
        if (fixBuild) cleaner.WalkTo(fixBuild->GetLinePosition());
    }

    void Reason(float) override {
        // The site is checked first. If that has already fired a transition, the second one must
        // not follow in the same step.
        if (!GoHomeIfSiteIsDone() && cleaner.IsNearDestination(1)) Fire(CleanerRestLine);
    }
};

}  // namespace

CleanerTiredState::CleanerTiredState(Cleaner& owner, StateType stateType) : CleanerState(owner, stateType) {
    AcceptWork();
    AddTransitions({CleanerCarryForMoveTarget, CleanerRest, CleanerFixForWork, CleanerBlotForWork,
                    CleanerToMoveBackToCar, CleanerToFly, CleanerToMoveFollowTarget});
}

// The cleaner stays while its site is still the current one and either workPro is above 0 or some
// of the building's garbage is not collected. If the site has changed or is gone, it goes home
// whatever the progress.
bool CleanerTiredState::GoHomeIfSiteIsDone() {
    const bool isAtSite = fixBuild && fixBuild == street::RepairSite();
    if (isAtSite &&
        (fixBuild->workPro > 0 || !GameData::Instance().IsDIYGarbageAllCollected(street::Truck().targetBuidingName))) {
        return false;
    }
    if (fixBuild) fixBuild->RemoveRestList(&cleaner);
    Fire(CleanerToMoveBackToCar);
    return true;
}

// The state object is used again for every rest, so the seat and the arrival flag of the last
// visit are cleared. The cleaner joins at the end of the queue, and the agent must be on for the
// walks that ScanQueue starts.
void CleanerRestLineState::DoAfterEntering(const Payload& /*paras*/) {
    isArriveLine = false;
    restPosition = nullptr;
    fixBuild = street::RepairSite();
    if (PlayerFixState* repair = street::Truck().CurrentFixState()) ++repair->restNumber;
    if (fixBuild) fixBuild->listLineRest.emplace_back(&cleaner);
    cleaner.PlayMove();
    cleaner.agent->SetEnabled(true);
}

void CleanerRestLineState::Reason(float dt) {
    if (GoHomeIfSiteIsDone()) return;
    if (timeForLine <= 0) {
        ScanQueue();
        timeForLine = kQueueScanInterval;
    }
    timeForLine -= dt;

    if (!cleaner.IsNearDestination(kArrivalDistance)) return;
    if (restPosition) {
        // The agent is switched off before the cleaner takes over the seat's rotation.
        cleaner.agent->SetEnabled(false);
        Model().SetRotation(restPosition->Rotation());
        Fire(CleanerRest);
    } else if (!isArriveLine) {
        const Vec3 toFront = Flat(fixBuild->GetLinePosition() - Model().Position());
        // The first in the queue stands on the queue point itself. The direction is then too short
        // to turn by, and the cleaner keeps its rotation.
        if (glm::length(toFront) > kArrivalDistance) Model().SetRotation(LookRotation(toFront));
        cleaner.PlayIdle();
        isArriveLine = true;
    }
}

void CleanerRestLineState::ScanQueue() {
    auto& queue = fixBuild->listLineRest;
    const auto own = std::ranges::find(queue, &cleaner, &Handle<Cleaner>::Get);
    // A cleaner that has been given a seat is no longer in the queue, so later scans leave its
    // walk to the seat alone.
    if (own == queue.end()) return;

    if (own == queue.begin()) restPosition = fixBuild->CheckHasRestPosition(&cleaner);
    if (restPosition) {
        cleaner.PlayMove();
        cleaner.WalkTo(restPosition->Position());
        // Leaving the queue now, not on reaching the seat, lets the next cleaner be first at its
        // own next scan.
        queue.erase(own);
        return;
    }
    isArriveLine = false;
    // Each place lies one kRight further from the queue point: index 0 stands on it, index 2 two
    // steps to the side. When someone ahead leaves, the index drops and the cleaner moves up.
    cleaner.WalkTo(fixBuild->GetLinePosition() + kRight * static_cast<float>(own - queue.begin()));
    if (!cleaner.IsNearDestination(0.1f)) cleaner.PlayMove();
}

void CleanerRestLineState::DoBeforeLeaving() {
    // Covers leaving from the middle of the queue. After getting a seat there is nothing left to
    // erase.
    if (fixBuild) std::erase(fixBuild->listLineRest, &cleaner);
}

void CleanerRestLineState::EndLine() {
    if (fixBuild) fixBuild->RemoveRestList(&cleaner);
    cleaner.RenewWorkTime();
    FindWorkOrGoHome();
}

CleanerRestState::CleanerRestState(Cleaner& owner) : CleanerState(owner, StateType::CleanerRest) {
    AcceptNextStep();
    AddTransitions({CleanerRestLine, CleanerToInit, CleanerBlotForWork, CleanerFixForMoveTarget});
}

void CleanerRestState::DoAfterEntering(const Payload& /*paras*/) {
    fixBuild = street::RepairSite();
    isEndRest = false;
    cleaner.PlayRestStart();
    After(kSitDownSeconds, [this] { cleaner.PlayRest(); });
    remainingTimeRest = cleaner.cleanerBean->m_timeRest;

    constexpr auto kLesson = GuideManager::GuideStepType::WakeUpSleepingCharacter;
    if (GuideManager::CanShowGuide(kLesson)) GuideManager::BeginGuide(kLesson);
}

void CleanerRestState::Reason(float dt) {
    if (isEndRest) return;
    remainingTimeRest -= dt;
    if (remainingTimeRest <= 0) {
        EndRest();
        return;
    }
    // Runs from 0 to 1: with 4 of 10 seconds left it shows 0.6. Only reached while time remains,
    // so the divisor is not zero.
    UIProgressWindow::Report(UIProgressWindow::kRest, Model(), 1 - remainingTimeRest / cleaner.cleanerBean->m_timeRest,
                             Model().Position() + kUp * 2.0f);
}

// The flag is set first, so a second call changes nothing and Reason stops counting. The bar jumps
// to full even if the cleaner is woken early, and the site's rest list is cleared of it before the
// half second of getting up.
bool CleanerRestState::EndRest() {
    if (isEndRest) return false;
    isEndRest = true;
    UIProgressWindow::Report(UIProgressWindow::kRest, Model(), 1, Model().Position() + kUp * 3.0f);
    if (fixBuild) fixBuild->RemoveRestList(&cleaner);
    cleaner.RenewWorkTime();
    cleaner.PlayRestEnd();
    After(kGetUpSeconds, [this] { FindWorkOrGoHome(); });
    return true;
}

void AddRestStates(Cleaner& cleaner) {
    cleaner.fsm.AddState<CleanerRestState>(cleaner);
    cleaner.fsm.AddState<CleanerRestLineState>(cleaner);
    cleaner.fsm.AddState<CleanerGotoRestState>(cleaner);
}

}  // namespace kerbside
