#pragma once

#include <string>
#include <vector>

#include "data/tables/Beans.h"
#include "framework/fsm/Entity.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class Cleaner;
class MagicCleaner;

/// The types of the garbage table.
enum GarbageType : int { kLitter, kTree, kPlant, kBlot, kSundry, kBuildingPart };

/// One piece of garbage. This class is plain litter; the other types are in GarbageKinds.h.
class Garbage : public Entity {
public:
    Garbage(GameObject& object, const t_garbageBean& row, std::string belongName, int pieceIndex, std::string area);

    /// For a city that is left: ends whatever is going on and destroys the object.
    void Destroy() override;
    /// The same, but an object that is still part of the city's model is left lying there.
    void Abandon();

    int Type() const { return garbageData->m_type; }
    bool IsIn(StateType state) const { return fsm.CurStateType() == state; }
    /// Plants, sundries and building parts stay in the city once they are collected.
    bool StaysInScene() const { return Type() == kPlant || Type() == kSundry || Type() == kBuildingPart; }
    /// Litter and trees end up in the truck.
    bool GoesToTruck() const { return !StaysInScene() && Type() != kBlot; }
    /// The factor on the speed of whoever carries it.
    float SpeedRate() const { return garbageData->m_speed_rate != 0 ? garbageData->m_speed_rate : 1; }
    /// The seconds of work that are left of `pro` after working for `time`.
    float CleanPro(float time, float pro) const;

    /// The visible body, "wiggle", and the parent of the carrying points, "workerPos". Null, and logged, if missing.
    GameObject* concreteObj();
    GameObject* carryObj();
    GameObject* GetWiggleObj() { return concreteObj(); }
    void ShowConcrete();
    void HideConcrete();
    void StopWiggle();

    void AssignCleaner(Cleaner& cleaner);
    /// Empties the list. The cleaners must have let go of the piece.
    void ForgetCleaners();
    bool HasCleaner(const Cleaner& cleaner) const;
    /// Of the listed cleaners, summed as they are listed: the work search asks it of every piece in work.
    float GetCleanersPower() const { return static_cast<float>(listedPower); }
    bool IsShortOfPower() const { return listedPower < garbageData->m_weight; }
    bool IsCleanersAllArrived() const;
    /// Its place in the list; 0 for a cleaner who is not listed.
    int GetCleanerIndex(const Cleaner& cleaner) const;
    /// Where that cleaner stands when a group carries the piece; null if the model has no such point.
    GameObject* FindCarryingPoint(const Cleaner& cleaner) const;
    /// The same, but a missing point is logged and the piece itself stands in for it.
    GameObject& CarryingPoint(const Cleaner& cleaner) const;

    /// Lifts the piece, once enough cleaners are there.
    void OnCleanerArrive(Cleaner& cleaner);
    void SuckByMagicCleaner(MagicCleaner& mc);
    /// Takes the piece off its cleaner's head, and moves and turns it into a place in its area over its work time.
    void SlideTo(Vec3 position, Vec3 angles, Action onArrived = {});
    /// Every cleaner lets go and moves on. They stay listed, for the coins.
    void ReleaseCleaners();
    /// Releases the cleaners and has the piece collected, which ends it.
    void Finish();

    const t_garbageBean* const garbageData;
    const std::string areaName, belongBuildingName;
    const std::string path;                    // "GarbageRoot/area/name": its name in the saved city.
    const int index;                           // Unique in the city.
    int placeInArea = 0;                       // Rises along its area's children.
    std::vector<Handle<Cleaner>> cleanerList;  // Changed only by AssignCleaner and ForgetCleaners.

protected:
    void InitFSMSystem() override;

private:
    GameObject* FindPart(Handle<GameObject>& part, std::string_view name);
    void upByCleaner(Cleaner& cleaner);
    void OnLiftedBy(Cleaner& cleaner);
    void upByCleaners();
    void OnLiftedByGroup();
    static void UpForPerformTransitionByGarbageType(Cleaner& cleaner, int type);

    Handle<GameObject> concrete, carryPoints;
    int listedPower = 0;
    Handle<Timer> upTimer;  // The lift, by one cleaner or by a group.
};

}  // namespace kerbside
