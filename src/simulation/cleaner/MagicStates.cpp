/*
 * Runs a magic cleaner's own scenes: it drops from the sky, sucks in litter while it rides on the
 * anchor, and rises away again. The spawn state hands over to the walk to the anchor, the suck
 * state returns to the anchor once nothing is left, and the disappear state ends with
 * CleanerToInit. Each of them switches the navigation agent off on entering, because the model is
 * placed directly here. The steps within a state are chained by timers, whose callbacks start the
 * next animation or fire the transition.
 */
#include "simulation/Street.h"
#include "simulation/cleaner/CleanerKinds.h"
#include "simulation/cleaner/CleanerState.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {
namespace {

using enum TransitionType;

constexpr float kSkyHeight = 100;

// `cleaner` and `magic` refer to the same object. The second keeps the derived type, so the states
// need no cast.
class CleanerMagicState : public CleanerState {
protected:
    CleanerMagicState(MagicCleaner& owner, StateType stateType) : CleanerState(owner, stateType), magic(owner) {}

    // Puts the model at `from` at once and moves it evenly from there. Both ends are copied into
    // the callback, so the path does not follow an anchor that moves meanwhile. In the drop, half
    // the time leaves the model at 50 of its 100 units.
    void Glide(Vec3 from, Vec3 to, float seconds, std::function<void()> done) {
        Model().SetPosition(from);
        Over(
            seconds, [this, from, to](float v) { Model().SetPosition(Lerp(from, to, v)); }, std::move(done));
    }

    MagicCleaner& magic;
};

/// Drops out of the sky onto the anchor, and rises to hover.
class CleanerMagicSpawnState final : public CleanerMagicState {
public:
    explicit CleanerMagicSpawnState(MagicCleaner& owner) : CleanerMagicState(owner, StateType::CleanerMagicSpawn) {
        AddTransitions({CleanerToMoveToAnchor});
    }

    void DoAfterEntering(const Payload&) override {
        const Vec3 ground = cleaner.anchorTran->Position() + kUp * 0.02f;
        cleaner.agent->SetEnabled(false);
        // The hover is kept in concreteObj's local position, apart from the model position that
        // Glide sets, so the fall and the later rise do not overwrite each other.
        cleaner.concreteObj->SetLocalPosition(kUp * kLandedHeight);
        cleaner.ShowConcrete();
        magic.PlaySpawn1();
        Glide(ground + kUp * kSkyHeight, ground, kDropSeconds, [this] { Land(); });
    }

    // The timer that removes the burst ends with the cleaner, so a burst that is still showing has
    // to be removed here.
    void Destroy() override {
        CleanerState::Destroy();
        RemoveBurst();
    }

private:
    static constexpr float kLandedHeight = 0.2f, kHoverHeight = 2.2f;
    static constexpr float kDropSeconds = 0.4f, kRiseSeconds = 0.8f, kBurstSeconds = 1.18f;

    // Starts two timers side by side. The rise takes 0.8 seconds and the burst 1.18, so the
    // cleaner has reached its hover height before it leaves the state. Halfway through the rise
    // the offset is 0.2 + 0.5 * 2.0 = 1.2.
    void Land() {
        magic.PlaySpawn2();
        burst = street::LoadEffect("effect_chusheng_baodian");
        if (burst) burst->SetPosition(Model().Position());
        Over(
            kRiseSeconds,
            [this](float v) { cleaner.concreteObj->SetLocalPosition(kUp * Lerp(kLandedHeight, kHoverHeight, v)); },
            [] {});
        After(kBurstSeconds, [this] {
            RemoveBurst();
            Fire(CleanerToMoveToAnchor);
        });
    }

    void RemoveBurst() {
        if (burst) burst->Destroy();
    }

    Handle<GameObject> burst;
};

/// Sucks in a piece of litter every second for as long as there is any.
class CleanerSuckState final : public CleanerMagicState {
public:
    explicit CleanerSuckState(MagicCleaner& owner) : CleanerMagicState(owner, StateType::CleanerSuck) {
        AddTransitions({CleanerToAnchor, CleanerMagicToDisappear});
    }

    // Reason only follows the anchor until the first turn is over, because isSearching stays false
    // until then. Without a piece the state closes straight away.
    void DoAfterEntering(const Payload&) override {
        isSearching = false;
        delayTime = kSearchInterval;
        cleaner.agent->SetEnabled(false);
        cleaner.HoldOn(cleaner.anchorTran.Get());
        const Garbage* first = cleaner.GetGarbage();
        if (!first) return Close();

        magic.PlaySuck1();
        // Comes just before the end of the 0.3 second turn, so the second animation is already
        // running when the first pieces are sucked in.
        After(kOpeningSeconds, [this] { magic.PlaySuck2(); });
        TurnTo(DirectionTo(*first), kFirstTurnSeconds, [this] {
            for (const Handle<Garbage>& garbage : cleaner.targetGarbageList) Suck(garbage);
            isSearching = true;
        });
    }

    void Reason(float dt) override {
        cleaner.FollowHeldPoint();
        if (!isSearching) return;
        delayTime -= dt;
        if (delayTime >= 0) return;
        delayTime = kSearchInterval;
        if (const Handle<Garbage> next = GarbageManager::Instance().AssiginGarbageToCleaner(cleaner, kLitter)) {
            // The piece may be gone when the turn ends. The callback therefore holds a handle,
            // which Suck checks.
            TurnTo(DirectionTo(*next), kTurnSeconds, [this, next] { Suck(next); });
        } else if (cleaner.targetGarbageList.empty()) {
            // Closes only when the search finds nothing and the list is empty. While pieces are
            // still listed, it waits and searches again a second later.
            Close();
        }
    }

    void DoBeforeLeaving() override { cleaner.HoldOn(nullptr); }

private:
    static constexpr float kOpeningSeconds = 0.27f, kClosingSeconds = 0.25f;
    static constexpr float kFirstTurnSeconds = 0.3f, kTurnSeconds = 0.15f;
    static constexpr float kSearchInterval = 1;

    Vec3 DirectionTo(const Garbage& garbage) const { return Flat(garbage.obj->Position() - Model().Position()); }

    void Suck(const Handle<Garbage>& garbage) {
        if (garbage) garbage->SuckByMagicCleaner(magic);
    }

    // Clearing isSearching stops further searches during the closing animation, so Close is not
    // started again by Reason.
    void Close() {
        isSearching = false;
        magic.PlaySuck3();
        After(kClosingSeconds, [this] { Fire(CleanerToAnchor); });
    }

    bool isSearching = false;  // From the first suck to the closing.
    float delayTime = 0;       // Seconds until the next search.
};

/// Takes its leave and rises into the sky.
class CleanerMagicDisappearState final : public CleanerMagicState {
public:
    explicit CleanerMagicDisappearState(MagicCleaner& owner)
        : CleanerMagicState(owner, StateType::CleanerMagicDisappear) {
        AddTransitions({CleanerToInit});
    }

    // The farewell and the rise take 1.4 + 1.3 = 2.7 seconds together. The start of the rise is
    // read after the farewell, not on entering.
    void DoAfterEntering(const Payload&) override {
        ShowTrail(true);
        cleaner.agent->SetEnabled(false);
        magic.PlayDisappear1();
        After(kFarewellSeconds, [this] {
            magic.PlayDisappear2();
            const Vec3 start = Model().Position();
            Glide(start, start + kUp * kSkyHeight, kRiseSeconds, [this] { Fire(CleanerToInit); });
        });
    }

    void DoBeforeLeaving() override { ShowTrail(false); }

private:
    static constexpr float kFarewellSeconds = 1.4f, kRiseSeconds = 1.3f;

    void ShowTrail(bool isShown) {
        if (GameObject* trail = Model().Find("effect_dabaituowei_lizi")) trail->SetActive(isShown);
    }
};

}  // namespace

// Takes the derived type because the states' constructors need it. Their order matters only if no
// other state has been added before, since a cleaner starts in its first one.
void AddMagicStates(MagicCleaner& cleaner) {
    cleaner.fsm.AddState<CleanerSuckState>(cleaner);
    cleaner.fsm.AddState<CleanerMagicSpawnState>(cleaner);
    cleaner.fsm.AddState<CleanerMagicDisappearState>(cleaner);
}

}  // namespace kerbside
