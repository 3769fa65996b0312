/*
 * Turns the work done on a building into what the player sees, and hands out places to the
 * cleaners who do it. ChangePro lowers workPro, the work left, and passes its complement to
 * ChangeState, which shows one stage and plays smoke when the stage changes. OnCreated must run
 * before the tool moves or a layer height is asked for, because it notes the tool's resting place
 * and parses the layer rows.
 */
#include "sites/repair/FixBuild.h"

#include <cstdio>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/effects/KQEffictManager.h"

namespace kerbside {

namespace {

constexpr float kLowestLayer = 0.1f;
constexpr float kWorkPointScatter = 0.5f;

void Show(const Handle<GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

float AboveGround(float height) {
    return height > 0 ? height : kLowestLayer;
}

}  // namespace

void FixBuild::FrameData::Describe(Fields& fields) {
    fields("startIndex", startIndex);
    fields("endIndex", endIndex);
    fields("objTarget", objTarget);
}

void FixBuild::Describe(Fields& fields) {
    fields("hasBuild", hasBuild);
    fields("buildBuildingIndex", buildBuildingIndex);
    fields("isOrder", isOrder);
    fields("timeForFix", timeForFix);
    fields("maxTimeForFixAddRate", maxTimeForFixAddRate);
    fields("listBuilding", listBuilding);
    fields("listFixPosition", listFixPosition);
    fields("initObj", initObj);
    fields("timeForInitShow", timeForInitShow);
    fields("timeDelayForInitShow", timeDelayForInitShow);
    fields("completeObj", completeObj);
    fields("listLayerPriority", listLayerPriority);
    fields("listLayerHeight", listLayerHeight);
    fields("listLayerItems", listLayerItems);
    fields("listFrame", listFrame);
    fields("objLine", objLine);
    fields("listRestObj", listRestObj);
    fields("buildTool", buildTool);
    fields("buildToolIn", buildToolIn);
    fields("buildToolOut", buildToolOut);
    fields("disForBuildTool", disForBuildTool);
    fields("timeForBuildTool", timeForBuildTool);
    fields("carryPosition", carryPosition);
    fields("carryBackPosition", carryBackPosition);
    fields("carryStartPosition", carryStartPosition);
    fields("cleanerBirthPosition", cleanerBirthPosition);

    // The rows can be checked only now, after listLayerHeight has been read, because the third
    // number of a valid row is an index into that list.
    if (!fields.IsReading()) return;
    for (const std::string& row : listLayerItems) {
        if (!ParseLayerRow(row)) fields.Fail("the layer row \"" + row + "\" is not first,last,number of a height");
    }
}

std::optional<FixBuild::LayerRow> FixBuild::ParseLayerRow(const std::string& text) const {
    LayerRow row;
    char rest = 0;
    // The %c catches anything left after the third number: "0,4,1" converts three values and
    // passes, "0,4,1,7" converts four and is refused. The width of 9 keeps each number within an
    // int.
    if (std::sscanf(text.c_str(), "%9d ,%9d ,%9d %c", &row.first, &row.last, &row.height, &rest) != 3) return {};
    if (row.height < 0 || row.height >= std::ssize(listLayerHeight)) return {};
    return row;
}

void FixBuild::OnCreated() {
    ChangeState(0, false);
    for (const std::string& text : listLayerItems) {
        if (const auto row = ParseLayerRow(text)) dicLayerItems.push_back(*row);
    }
    if (buildTool) toolPlace = buildTool->LocalPosition();
}

// With five buildings listed, last is 4 and a progress of 0.5 gives stage 0.5 / 0.25 = 2. Between
// 0 and 1, smoke plays only when the stage differs from buildStatus; at 1 or more, each call
// counts as a change. With fewer than two buildings nothing is touched.
void FixBuild::ChangeState(float pro, bool hasChangeEffect) {
    const int last = static_cast<int>(listBuilding.size()) - 1;
    if (last < 1) return;

    int stage = 0;
    bool hasChanged = false;
    if (pro >= 1) {
        stage = last;
        hasChanged = true;
    } else if (pro > 0) {
        stage = std::min(ToInt(pro / (1.0f / last)), last);
        hasChanged = std::exchange(buildStatus, stage) != stage;
    }

    for (int i = 0; i <= last; ++i) Show(listBuilding[i], i == stage);
    if (hasChanged && hasChangeEffect) PlayFixEffect();
    if (pro < 1) ShowComplete(false);
}

// The speed bonus acts as a factor: 0 or a missing level row means 1, and the cap is
// maxTimeForFixAddRate, or 1 when that is 0. With timeForFix 10, a bonus of 2 and a cap of 1.5,
// half a second takes 1.5 * 0.5 / 10 = 0.075 off workPro. A timeForFix of 0 or less finishes the
// work at once.
void FixBuild::ChangePro(float changePower) {
    const t_speedBean* level = BeanManager::Instance().GetSpeedBean(GameData::Instance().CurrentWorld().SpeedLv());
    const float bonus = level ? level->m_cleanSpeedAdd : 0;
    const float cap = maxTimeForFixAddRate != 0 ? maxTimeForFixAddRate : 1;
    const float rate = bonus != 0 ? std::min(bonus, cap) : 1;
    workPro = timeForFix > 0 ? std::max(0.0f, workPro - rate * changePower / timeForFix) : 0;
    ChangeState(1 - workPro, true);
}

void FixBuild::PlayFixEffect() {
    KQEffictManager& effects = KQEffictManager::Instance();
    GameObject* smoke = effects.GetEffectByName("effect_zaofangzi_smoke", &Owner());
    if (!smoke) return;
    smoke->SetLocalPosition(Vec3{0});
    smoke->SetLocalScale(Vec3{1});
    effects.PlayEff(smoke);
}

void FixBuild::ShowFrame(int index) {
    for (const FrameData& frame : listFrame)
        Show(frame.objTarget, frame.startIndex <= index && index <= frame.endIndex);
}

void FixBuild::ShowComplete(bool isShow) {
    Show(completeObj, isShow);
}

void FixBuild::ShowInit(bool isShow) {
    if (initObj) ShowScaffold(isShow);
    if (buildTool) ShowTool(isShow);
}

void FixBuild::ShowScaffold(bool isShow) {
    for (int i = 0; i < initObj->ChildCount(); ++i) {
        GameObject* pole = initObj->Child(i);
        // Ends tweens left from an opposite call, which would otherwise compete for the same
        // scale. A pole that shrinks stays active until its tween completes.
        tween::KillAll(*pole);
        if (isShow) pole->SetActive(true);
        tween::Scale(*pole, {.from = Vec3{isShow ? 0.0f : 1.0f},
                             .to = Vec3{isShow ? 1.0f : 0.0f},
                             .seconds = timeForInitShow,
                             .delay = timeDelayForInitShow * i,
                             .ease = Ease::OutBounce,
                             .onComplete = {pole, [pole, isShow] { pole->SetActive(isShow); }}});
    }
}

void FixBuild::ShowTool(bool isShow) {
    Show(buildToolIn, isShow);
    Show(buildToolOut, !isShow);
    if (isShow) buildTool->SetActive(true);

    // The far point is measured from toolPlace, not from the current position, so that interrupted
    // moves do not make it drift. Going out starts from wherever the tool is at that moment, which
    // avoids a jump.
    const Vec3 away = toolPlace - buildTool->LocalRotation() * kForward * disForBuildTool;
    const auto arrive = [this, isShow] {
        Show(buildTool, isShow);
        Show(buildToolIn, false);
        Show(buildToolOut, false);
    };
    tween::KillAll(*buildTool);
    tween::MoveLocal(*buildTool, {.from = isShow ? away : buildTool->LocalPosition(),
                                  .to = isShow ? toolPlace : away,
                                  .seconds = timeForBuildTool,
                                  .onComplete = {this, arrive}});
}

float FixBuild::GetLayerHeight(int index, bool isBuild) const {
    if (!isBuild) return listLayerHeight.empty() ? kLowestLayer : AboveGround(listLayerHeight.front());
    // The first row that contains the index wins. With heights 0.2 and 0.6 and the row "0,4,1",
    // index 3 gives 0.6; an index in no row gives 0.1.
    for (const LayerRow& row : dicLayerItems) {
        if (row.first <= index && index <= row.last) return AboveGround(listLayerHeight[row.height]);
    }
    return kLowestLayer;
}

float FixBuild::GetLayerHeight(float height, bool isBuild) const {
    if (!isBuild) return GetLayerHeight(0, false);
    float nearest = 0;
    for (const float listed : listLayerHeight) {
        if (listed < height) nearest = std::max(nearest, listed);
    }
    return AboveGround(nearest);
}

Vec3 FixBuild::GetFixPosition() {
    if (listFixPosition.empty()) return Owner().Position();
    if (fixPositionNumber >= listFixPosition.size()) fixPositionNumber = 0;
    const Handle<GameObject>& point = listFixPosition[fixPositionNumber++];
    const Vec3 scatter{Random::Range(-kWorkPointScatter, kWorkPointScatter), 0,
                       Random::Range(-kWorkPointScatter, kWorkPointScatter)};
    return (point ? point->Position() : Owner().Position()) + scatter;
}

Vec3 FixBuild::GetLinePosition() const {
    return objLine ? objLine->Position() : Owner().Position();
}

GameObject* FixBuild::CheckHasRestPosition(Handle<Cleaner> cleaner) {
    // Frees the seats of cleaners that are gone without having called RemoveRestList.
    std::erase_if(listRest, [](const TakenSeat& taken) { return !taken.cleaner; });
    for (const Handle<GameObject>& seat : listRestObj) {
        if (!seat || std::ranges::find(listRest, seat, &TakenSeat::seat) != listRest.end()) continue;
        listRest.push_back({seat, cleaner});
        return seat.Get();
    }
    return nullptr;
}

void FixBuild::RemoveRestList(Handle<Cleaner> cleaner) {
    const auto taken = std::ranges::find(listRest, cleaner, &TakenSeat::cleaner);
    if (taken != listRest.end()) listRest.erase(taken);
}

KERBSIDE_COMPONENT(FixBuild);

}  // namespace kerbside
