#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/GameObject.h"
#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"

namespace kerbside {

class Cleaner;
class Garbage;
class GarbageEditorSetting;

/// Keeps the garbage of the current city: hands it to cleaners who ask for work, steps what is being worked on, and
/// announces each finished piece with EventID::OnGarbageDestroy, {the Garbage, its coin ratio}.
///
/// Until it is collected a piece is either a candidate, waiting in its area, or a target, with cleaners on it.
class GarbageManager final : public SingletonComponent<GarbageManager> {
public:
    static constexpr int kAnyType = -1;

    GarbageManager();
    ~GarbageManager() override;

    /// Registers the areas below the city's "GarbageRoot", and their pieces.
    void Init(GameObject& sceneObj);
    /// Registers one object named "row&site&index". With `isCheck`, a piece that the saved city has collected is put
    /// into its final state instead.
    void InitGarbage(const std::string& areaName, GameObject& target, bool isCheck);
    /// Lets a roadside area refill, if it is empty and the city's sites are done.
    void InitGarbageAreaNormal(GameObject& objArea);

    /// Finds work and assigns it. A building part is returned unassigned: it is handed over at the fetch point.
    Garbage* AssiginGarbageToCleaner(Cleaner& cleaner, int type = kAnyType);
    Garbage* SearchGarbagesToCleaner(const Cleaner& cleaner, int type = kAnyType) const;
    Garbage* AssignGarbageToCleaner(Cleaner& cleaner, Garbage* target);
    void CandidateToTarget(std::string_view areaName, int index);
    /// Makes a target a candidate again. Its cleaners must have let go of it.
    void ResetGarbage(Garbage& garbage);
    /// Collects a finished target.
    void TargetToDestroy(int index);

    GarbageEditorSetting* GetGarbageArea(std::string_view name) const;
    /// In the order of the area's children.
    std::vector<Garbage*> GetCandidateGarbages(std::string_view areaName) const;
    Garbage* GetCandidateGarbages(std::string_view areaName, int index) const;
    /// Those of every area.
    std::vector<Garbage*> GetCandidateGarbages() const;
    int CandidateCount(std::string_view areaName) const;
    int TargetCount() const { return static_cast<int>(targetGarbages.size()); }
    /// In the order in which they were taken.
    std::vector<Garbage*> GetTargetGarbages() const;
    bool HasTargetFrom(std::string_view areaName) const;
    /// The total is the area's authored count; the rest is its candidates and the targets of every area.
    void GetGarbageProgress(std::string_view areaName, int& totalGarbageNumber, int& restGarbageNumber) const;

    /// Destroys every piece that is left and forgets the city.
    void Clear();
    /// Ends the city at once, with its garbage still lying there.
    void CollecteAllGarbageAndFinish();

    /// Seconds until the next cleaner at the fetch point may take a building part.
    float timeAssiginCarryInterval = 0;

private:
    using Pieces = std::vector<Owned<Garbage>>;
    struct GarbageArea {
        Handle<GarbageEditorSetting> setting;
        Pieces candidates;
    };

    void OnFrame() override;
    void OnDestroyed() override;
    void onGarbageDestroy(std::string_view evtId, const Payload& paras);
    std::span<const Owned<Garbage>> CandidatesOf(std::string_view areaName) const;
    void AddCandidate(Owned<Garbage> garbage);
    void Forget(void (Garbage::*end)());
    Garbage* searchTargetGarbages(const Cleaner& cleaner) const;
    Garbage* searchCandidateGarbage(const Cleaner& cleaner, int type) const;

    std::map<std::string, GarbageArea, std::less<>> garbagesAreas;
    Pieces targetGarbages;                  // In the order in which they were taken.
    std::vector<Handle<Garbage>> stepping;  // The targets at the start of this frame.
    int registeredCount = 0;
    bool isListening = false;
};

}  // namespace kerbside
