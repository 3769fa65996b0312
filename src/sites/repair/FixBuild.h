#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace kerbside {

class Cleaner;

/// The building of a repair site: its stages from ruin to finished, the work that is left, and the places where
/// cleaners hammer, queue, rest and fetch parts. None of it is saved: an unfinished site starts over at each load.
class FixBuild final : public Component {
public:
    /// An object that is visible while the site's collected count lies in [startIndex, endIndex].
    struct FrameData {
        int startIndex = 0, endIndex = 0;
        Handle<GameObject> objTarget;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Shows the stage for a progress from 0 (ruin) to 1 (rebuilt).
    void ChangeState(float pro, bool hasChangeEffect);
    /// One cleaner has hammered for `changePower` seconds.
    void ChangePro(float changePower);
    void ShowFrame(int index);
    void ShowComplete(bool isShow);
    /// Brings the scaffold and the tool in, or takes them away.
    void ShowInit(bool isShow);
    void PlayFixEffect();

    /// The height at which the carried part of that garbage index is set. Always above 0.
    float GetLayerHeight(int index, bool isBuild) const;
    /// The nearest listed height below `height`. Always above 0.
    float GetLayerHeight(float height, bool isBuild) const;
    /// The work points in turn, each a little to one side.
    Vec3 GetFixPosition();
    Vec3 GetLinePosition() const;
    /// Takes the first free seat for the cleaner; null when all are taken.
    GameObject* CheckHasRestPosition(Handle<Cleaner> cleaner);
    void RemoveRestList(Handle<Cleaner> cleaner);

    bool hasBuild = true;
    int buildBuildingIndex = 0;  // Pieces to collect before the hammering starts.
    bool isOrder = true;         // Garbage is handed out in the order of its area's children.
    float timeForFix = 10;       // Seconds of work for one cleaner.
    float maxTimeForFixAddRate = 1;
    std::vector<Handle<GameObject>> listBuilding, listFixPosition;
    Handle<GameObject> initObj;  // The scaffold.
    float timeForInitShow = 0, timeDelayForInitShow = 0;
    Handle<GameObject> completeObj;
    std::vector<int> listLayerPriority;
    std::vector<float> listLayerHeight;
    std::vector<std::string> listLayerItems;  // "a,b,c": parts a to b are set at height number c.
    std::vector<FrameData> listFrame;
    Handle<GameObject> objLine;
    std::vector<Handle<GameObject>> listRestObj;
    Handle<GameObject> buildTool, buildToolIn, buildToolOut;
    float disForBuildTool = 0, timeForBuildTool = 0;
    Handle<GameObject> carryPosition, carryBackPosition, carryStartPosition, cleanerBirthPosition;

    float workPro = 1;                          // Work left: 1 untouched, 0 rebuilt.
    std::vector<Handle<Cleaner>> listCleaner;   // One entry for every walk to a work point.
    std::vector<Handle<Cleaner>> listLineRest;  // The queue for a seat.

private:
    struct LayerRow {
        int first = 0, last = 0, height = 0;
    };
    struct TakenSeat {
        Handle<GameObject> seat;
        Handle<Cleaner> cleaner;
    };

    void OnCreated() override;
    std::optional<LayerRow> ParseLayerRow(const std::string& text) const;
    void ShowScaffold(bool isShow);
    void ShowTool(bool isShow);

    std::vector<TakenSeat> listRest;
    size_t fixPositionNumber = 0;
    std::vector<LayerRow> dicLayerItems;
    int buildStatus = 0;  // The stage last shown during the work.
    Vec3 toolPlace{0};    // Where the tool stands while it works.
};

}  // namespace kerbside
