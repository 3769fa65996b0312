/*
 * Answers questions about the running game for the code that simulates the street, and loads or
 * plays effects for it. Most lookups start from the truck, which is found through the game centre.
 * The Find and Site functions pass a missing link on as null, while OrTruck and DropSlotFor need a
 * truck to exist.
 */
#include "simulation/Street.h"

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/resources/ResHelper.h"
#include "game/GameCenter.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/PlayerFixState.h"

namespace kerbside::street {

CommonData& Account() {
    return GameData::Instance().commonData;
}

const t_speedBean* SpeedRow() {
    return BeanManager::Instance().GetSpeedBean(GameData::Instance().CurrentWorld().SpeedLv());
}

bool IsBusy() {
    // The truck is looked up first: finding one proves that a game centre exists before Instance
    // is called.
    return FindTruck() && !GameCenter::Instance().IsGameFinished;
}

Player* FindTruck() {
    const GameCenter* game = GameCenter::Existing();
    return game ? game->player.Get() : nullptr;
}

GameObject& OrTruck(GameObject* point) {
    return point ? *point : *Truck().obj;
}

GameObject& DropSlotFor(Vec3 position) {
    Player& truck = Truck();
    // With the truck facing +z, an offset of (-1, 0, 0) gives y = 1, so it is on the left. A point
    // straight ahead or behind gives 0 and goes to the right.
    const bool isLeft = glm::cross(position - truck.obj->Position(), truck.obj->Forward()).y > 0;
    return OrTruck(isLeft ? truck.AssignDropPosLeft() : truck.AssignDropPosRight());
}

FixBuild* RepairSite() {
    const Player* truck = FindTruck();
    const PlayerFixState* repair = truck ? truck->CurrentFixState() : nullptr;
    return repair ? repair->fixBuild.Get() : nullptr;
}

FixBuild* SiteWithParts() {
    FixBuild* site = RepairSite();
    return site && site->carryPosition ? site : nullptr;
}

GameObject* LoadEffect(std::string_view name, GameObject* parent) {
    GameObject* effect = ResHelper::Instance().LoadModel("Prefabs/Effects/" + std::string(name));
    if (effect && parent) {
        effect->SetParent(parent);
        effect->SetLocalPosition(Vec3{0});
    }
    return effect;
}

void PlayEffect(std::string_view name, GameObject& parent, Vec3 localPosition, float scale) {
    KQEffictManager& effects = KQEffictManager::Instance();
    GameObject* effect = effects.GetEffectByName(name, &parent);
    if (!effect) return;
    // A pooled effect may still have the placement of its last use, so position, rotation and
    // scale are all set anew.
    effect->SetLocalPosition(localPosition);
    effect->SetLocalRotation(kNoRotation);
    effect->SetLocalScale(Vec3{scale});
    effects.PlayEff(effect);
}

}  // namespace kerbside::street
