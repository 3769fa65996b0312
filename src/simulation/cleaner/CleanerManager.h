#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class Cleaner;

/// Owns the cleaners of the current city: makes them, steps them at every physics step, wakes and re-dresses them.
class CleanerManager final : public SingletonComponent<CleanerManager> {
public:
    CleanerManager();
    ~CleanerManager() override;

    /// Makes the cleaner of that table row, waiting in the truck. Null for an id that is no kind of cleaner.
    Cleaner* genCleaner(int cleanerId);
    // A city's crew. Temporary and normal cleaners are made one every tenth of a second.
    void ProduceTempCleaner();
    void ProducePowerCleaner();
    void ProduceMagicCleaner();
    void ProduceNormalCleaner();
    void ProduceGoldCleaner();

    Cleaner* GetGoldCleaner() const;
    /// The first cleaner who is asleep on a seat, or null.
    Cleaner* GetSleepingCharacter() const;
    /// How many temporary cleaners are out of the truck.
    int GetWorkTempCleanersNumber() const;
    /// Whether any cleaner is neither in the truck nor waiting at an anchor.
    bool ExistWorkingCleaner() const;

    /// Sends a queuing or sleeping cleaner back to work. Others, and null, are left alone.
    void WakeUpCleaner(Cleaner* cleaner);
    void WakeUpAllCleaner();
    /// Wakes every queuing or sleeping cleaner under the ray of the player's finger.
    void HandlerForWorkRest(const Ray& ray);
    /// Gives the tap speed-up to the normal cleaners who are on their way to litter.
    void GuidSpeedUpNormalCleaner();
    void ChangeCloth(Cleaner& cleaner, int newClothId);

    /// Destroys every cleaner and stops making more.
    void Clear();

    // The same for every normal cleaner, so worked out once a step.

    /// Metres a second from the world's speed level and the owned buildings, before a skin's own factor.
    float CrewSpeed() const { return crewSpeed; }
    /// Whether the player has just touched the playing field, away from the interface.
    bool IsFieldTapped() const { return isFieldTapped; }

    std::vector<Owned<Cleaner>> allCleaner;  // In the order of making.

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    void OnBuildIngEnded(const std::string& buildingName);
    void AddNormalCleaner();

    Handle<Timer> produceNormalCleanerTimer, produceTempCleanerTimer;
    float crewSpeed = 0;
    bool isFieldTapped = false;
};

}  // namespace kerbside
