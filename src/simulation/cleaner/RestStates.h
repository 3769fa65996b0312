#pragma once

#include "simulation/cleaner/CleanerState.h"

namespace kerbside {

/// A tired cleaner on its way to a seat. If the site is finished meanwhile, it goes home.
class CleanerTiredState : public CleanerState {
protected:
    CleanerTiredState(Cleaner& owner, StateType stateType);

    /// True if it went.
    bool GoHomeIfSiteIsDone();

    Handle<FixBuild> fixBuild;
};

/// Waits in the site's queue, and walks to a seat when it is first and one is free.
class CleanerRestLineState final : public CleanerTiredState {
public:
    explicit CleanerRestLineState(Cleaner& owner) : CleanerTiredState(owner, StateType::CleanerRestLine) {}

    void DoAfterEntering(const Payload& paras) override;
    void Reason(float dt) override;
    void DoBeforeLeaving() override;

    /// Gives up the rest and goes back to work.
    void EndLine();

private:
    void ScanQueue();

    Handle<GameObject> restPosition;  // The seat that it is walking to.
    bool isArriveLine = false;        // It stands at its place in the queue.
    float timeForLine = 0;            // Seconds until it looks at the queue again.
};

/// Asleep on a seat, under a progress bar.
class CleanerRestState final : public CleanerState {
public:
    explicit CleanerRestState(Cleaner& owner);

    void DoAfterEntering(const Payload& paras) override;
    void Reason(float dt) override;

    /// Gets up and goes back to work. False if it is getting up already.
    bool EndRest();

private:
    Handle<FixBuild> fixBuild;
    float remainingTimeRest = 0;
    bool isEndRest = false;
};

}  // namespace kerbside
