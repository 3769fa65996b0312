#pragma once

#include "simulation/cleaner/Cleaner.h"

namespace kerbside {

/// One of the player's own crew, in the chosen skin. Only these tire, and only these feel upgrades, taps and boosts.
class NormalCleaner final : public Cleaner {
public:
    static constexpr int kFirstId = 1, kLastId = 99;

    NormalCleaner(GameObject& model, int cleanerPower, int cleanerId);

    void OnGarbageDropped() override;
    /// The speed-up of a tap, and the one of being woken. Neither extends a running one.
    void AddMouseClickBuffer();
    void AddRestSpeedBuffer();

    bool onCleanerIdChange = false;  // Takes no more work until it has changed its skin in the truck.

private:
    void OnConstructed() override;
    void UpdateSpeed(float dt) override;
    void AddTapBuffer(float seconds);

    const Data::Beans::t_cleanerBean& firstBean;  // Taps go by the row that it was made from.
    bool triggerClickMultySpeed = false;          // Taps are ignored for `clickMultyTime` more seconds.
    float clickMultyTime = 0;
};

/// A special worker: always at top speed, and waits at its anchor on the truck when there is no work.
class BoostCleaner : public Cleaner {
public:
    void OnGarbageDropped() override;
    void PlayMove() override { PlayRun(); }

protected:
    using Cleaner::Cleaner;
    void UpdateSpeed(float dt) override;
};

class TempCleaner final : public BoostCleaner {
public:
    static constexpr int kId = 200;

    TempCleaner(GameObject& model, int cleanerPower, int cleanerId)
        : BoostCleaner(Kind::Temp, model, cleanerPower, cleanerId) {}
    double BoostTimeLeft() const override;
};

class PowerCleaner final : public BoostCleaner {
public:
    static constexpr int kId = 300;

    PowerCleaner(GameObject& model, int cleanerPower, int cleanerId)
        : BoostCleaner(Kind::Power, model, cleanerPower, cleanerId) {}
    double BoostTimeLeft() const override;
};

/// Hovers over its anchor and sucks litter in from afar.
class MagicCleaner final : public BoostCleaner {
public:
    static constexpr int kId = 400;

    MagicCleaner(GameObject& model, int cleanerPower, int cleanerId);
    double BoostTimeLeft() const override;
    /// Only forgets its pieces: its suck state decides what comes next, not the search that other boosted kinds make.
    void OnGarbageDropped() override { Cleaner::OnGarbageDropped(); }  // NOLINT(bugprone-parent-virtual-call)

    /// Count the pieces on their way in, during which the hand sparkles.
    void BeginSucking();
    void EndSucking();

    void PlaySuck1() { Play("suck1", kFade); }
    void PlaySuck2() { Play("suck2", kFade); }
    void PlaySuck3() { Play("suck3", kFade); }
    void PlaySpawn1() { Play("spawn1", kFade); }
    void PlaySpawn2() { Play("spawn2", kFade); }
    void PlayDisappear1() { Play("disappear1", kFade); }
    void PlayDisappear2() { Play("disappear2", kFade); }

    Handle<GameObject> suckTran;  // The hand.

private:
    static constexpr float kFade = 0.06f;

    void OnConstructed() override;
    void UpdateSpeed(float dt) override;

    int suckingCount = 0;
    Handle<GameObject> handBurst;
};

/// Always at work: it has no boost to run out.
class GoldCleaner final : public BoostCleaner {
public:
    static constexpr int kId = 500;

    GoldCleaner(GameObject& model, int cleanerPower, int cleanerId)
        : BoostCleaner(Kind::Gold, model, cleanerPower, cleanerId) {}
    /// Runs only on the errands that the crew runs, walking the rest, unlike the other boosted kinds.
    void PlayMove() override { Cleaner::PlayMove(); }  // NOLINT(bugprone-parent-virtual-call)

private:
    void UpdateSpeed(float dt) override;
};

}  // namespace kerbside
