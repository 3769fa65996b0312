// The building sites' way into the city model and the saved game.

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "framework/windows/WindowManager.h"
#include "game/GameCenter.h"
#include "sites/build/BuildingAnim.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/FixDecoration.h"
#include "sites/truck/Player.h"

namespace kerbside {

namespace {

// Gives null in two cases and logs a different message for each: no object for the site, or an
// object without the wanted component. `typeName` goes only into the second message, so it must be
// kept in step with T by hand. The caller picks the log level, according to how serious the
// absence is to it.
template <class T>
T* SiteComponent(const GameObject* site, std::string_view typeName, log::Level level) {
    T* component = site ? site->GetComponent<T>() : nullptr;
    if (!site) {
        log::Write(level, "没有在该DIY区域找到指定含_fix后缀的建筑物");
    } else if (!component) {
        log::Write(level, fmt::format("没有再该DIY建筑上找到{}控件，请确认添加", typeName));
    }
    return component;
}

GameDataCommonModel& SavedAccount() {
    return GameData::Instance().commonData.DataSource();
}

}  // namespace

// The suffix selects one of the objects that stand for the same site: "Shop" with "_fix" looks up
// "DIY_Building/Shop_fix". Null before there is a city scene, so callers must test the result.
GameObject* GameCenter::FindSiteObject(std::string_view buildName, std::string_view suffix) const {
    return cityScene ? cityScene->Find(fmt::format("DIY_Building/{}{}", buildName, suffix)) : nullptr;
}

void GameCenter::HideSiteTrigger(std::string_view buildName) const {
    if (GameObject* trigger = FindSiteObject(buildName, "_trigger")) trigger->SetActive(false);
}

GameObject* GameCenter::TriggerBuildDemolitionFind(std::string_view buildName) const {
    return FindSiteObject(buildName, "_demolition");
}

GameObject* GameCenter::TriggerBuildFixFind(std::string_view buildName) const {
    return FindSiteObject(buildName, "_fix");
}

FixBuild* GameCenter::GetBuildForFix(std::string_view buildName) const {
    return SiteComponent<FixBuild>(TriggerBuildFixFind(buildName), "FixBuild", log::Level::Warning);
}

FixDecoration* GameCenter::GetBuildForDecoration(std::string_view buildName) const {
    return SiteComponent<FixDecoration>(TriggerBuildFixFind(buildName), "FixDecoration", log::Level::Error);
}

// The building enters the account and is announced before anything is shown, so ownership doesn't
// depend on the animation running to its end.
void GameCenter::TriggerBuildFinished(const std::string& buildName, Action AnimationEed) {
    SavedAccount().OwnBuildings.push_back(buildName);
    GameData::Instance().OnWonBuildingsChanged(buildName);

    // Captures the name and the caller's action by value, because an animation may run this after
    // the method has returned. The trigger is hidden and the truck let go before the caller's
    // action runs, so that action already finds the site closed.
    const Action onStanding{this, [this, buildName, onEnd = std::move(AnimationEed)] {
                                HideSiteTrigger(buildName);
                                if (player) player->ReleaseTarget();
                                onEnd();
                            }};
    GameObject* building = FindSiteObject(buildName);
    if (!building) {
        log::Error("error, can not find:DIY_Building/{}", buildName);
    } else if (auto* animation = building->GetComponent<BuildingAnimBase>()) {
        // The animation takes over the duty of calling `onStanding`, hence the return; falling
        // through would run it twice. A building without an animation is switched on at once, and
        // a missing one is only logged, and both go on to the call at the end.
        return animation->StartAnimation(false, onStanding);
    } else {
        building->SetActive(true);
    }
    onStanding();  // The truck waits for this.
}

// A repeated demolition of the same building leaves one entry in the saved list.
void GameCenter::TriggerBuildDemolitionFinished(const std::string& buildName, const Action& /*AnimationEed*/) {
    if (!CheckBuildDemolition(buildName)) SavedAccount().demolitionBuildings.push_back(buildName);
}

bool GameCenter::CheckBuildDemolition(std::string_view buildName) const {
    return std::ranges::count(SavedAccount().demolitionBuildings, buildName) > 0;
}

// The preview is looked up beside the trigger, under the same parent: target "Shop" needs a
// sibling "Shop_yulan". A missing trigger, parent or preview ends in the same logged error and
// null.
GameObject* GameCenter::ShowBuildingYuLan() {
    if (!player) return nullptr;
    const std::string name = player->targetBuidingName + "_yulan";
    const GameObject* trigger = player->TargetTrigger();
    GameObject* preview = trigger && trigger->Parent() ? trigger->Parent()->Find(name) : nullptr;
    if (preview) {
        preview->SetActive(true);
    } else {
        log::Error("ShowBuildingYuLan error, no:{}", name);
    }
    return preview;
}

void GameCenter::ShowBuildingWindowTip(const std::string& buildingName, Action onConfirm, const Action& onCancel) {
    const Payload offer{buildingName, std::move(onConfirm), onCancel};
    // If the window can't be shown, nobody could press either button, so the offer counts as
    // declined and the caller still gets an answer. `onCancel` was copied into the payload, not
    // moved, which keeps it callable here.
    if (!WindowManager::Instance().ShowWindow(WindowNames::BuildWindow, false, WindowLayer::Hud, {}, offer)) onCancel();
}

// The decoration methods below all reach the site through this. Without a player or a matching
// site it gives null, and they then do nothing.
FixDecoration* GameCenter::TargetDecoration() const {
    return player ? GetBuildForDecoration(player->targetBuidingName) : nullptr;
}

// Changes the part both on the site and in the current world's data, under the current city. The
// data is written only if the site was found, and a holder also proves that `player` is set.
void GameCenter::SetDecoration(const std::string& decName, const std::string& partName) {
    FixDecoration* holder = TargetDecoration();
    if (!holder) return;
    GameData& data = GameData::Instance();
    holder->SetDecorationPart(player->targetBuidingName, decName, partName);
    data.CurrentWorld().SetDecorationPart(data.commonData.CurCityId(), player->targetBuidingName, {decName, partName});
}

// Changes the scene only; unlike SetDecoration, it records nothing.
void GameCenter::ShowDecoration(std::string_view decName, std::string_view partName) {
    if (FixDecoration* holder = TargetDecoration()) holder->ShowDecorationPart(decName, partName);
}

void GameCenter::HideDecoration(std::string_view decName) {
    if (FixDecoration* holder = TargetDecoration()) holder->HideDecoration(decName);
}

void GameCenter::HideAllDecoration() {
    if (FixDecoration* holder = TargetDecoration()) holder->HideAll();
}

}  // namespace kerbside
