/*
 * Tears down a buy site's old building hit by hit and moves the machine that stands beside it.
 * InitCurrentDemolitionData must come first for a site, because the later calls use the building,
 * position and rotation that it stores. Each PlayDemolition then takes life off the building,
 * which drops the pieces that its remaining share of life no longer covers. The machine serves one
 * site after another and waits at a parking place between them.
 */
#include "sites/build/Demolition.h"

#include <fmt/core.h>

#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

namespace {

constexpr std::string_view kMachineModel = "Prefabs/DemolitionCar";
constexpr float kRubbleSeconds = 3;
constexpr float kMachineDropHeight = 30;
// Also the position used for a site that has no car position of its own.
const Vec3 kMachineParking{0, -1000, 0};

// Site "A" with the suffix "_demolition" is looked up at "DIY_Building/A_container/A_demolition".
GameObject* FindInContainer(const GameObject& city, std::string_view site, std::string_view suffix) {
    return city.Find(fmt::format("DIY_Building/{0}_container/{0}{1}", site, suffix));
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

// The old shake is killed first, or it would go on setting the position that physics now moves.
// The piece tumbles for a second, shrinks for half a second and is then destroyed.
void Drop(GameObject& piece) {
    tween::KillAll(piece);
    piece.GetOrAddComponent<HullCollider>();
    RigidBody& body = piece.GetOrAddComponent<RigidBody>();
    body.continuous = true;
    body.AddImpulse({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
    tween::Scale(piece, {.to = Vec3{0}, .seconds = 0.5f, .delay = 1, .onComplete = {&piece, &GameObject::Destroy}});
}

}  // namespace

void DemolitionBuild::Describe(Fields& fields) {
    fields("buildLife", buildLife);
    fields("buildLifeMax", buildLifeMax);
}

// Active descendants at any depth become pieces, so a piece may stand on another one. Their number
// is fixed here, and later shares are measured against it, not against what is still standing.
void DemolitionBuild::OnCreated() {
    Owner().Visit(
        [this](GameObject& each) {
            if (&each != &Owner()) listTF.push_back({&each, each.LocalPosition()});
        },
        Search::ActiveOnly);
    maxTFNumber = static_cast<int>(listTF.size());
}

// Life stops at zero but is not capped at buildLifeMax.
void DemolitionBuild::AddLife(int life) {
    buildLife = std::max(SaturatingAdd(buildLife, life), 0);
}

void DemolitionBuild::ShakeBuild() {
    std::erase_if(listTF, [](const Piece& piece) { return !piece.object; });  // They went with a fallen parent.

    // With 20 pieces and 5 of 10 life, the share is 0.5 and 10 pieces are kept. At zero life none
    // are. The lower bound of 1 keeps a zero maximum from dividing by zero.
    const float share = static_cast<float>(buildLife) / std::max(buildLifeMax, 1);
    const int kept = std::max(ToInt(share * maxTFNumber), 0);
    // One fall can take several entries off the list, so it may end below the number kept, and the
    // next hit may then drop nothing.
    while (std::ssize(listTF) > kept) {
        const auto falling = listTF.begin() + Random::Range(0, static_cast<int>(listTF.size()));
        // The reference is taken before the erase, which invalidates the iterator.
        GameObject& piece = *falling->object;
        listTF.erase(falling);
        // What stands on a falling piece falls with it, and is destroyed with it.
        std::erase_if(listTF, [&piece](const Piece& each) { return IsBelow(*each.object, piece); });
        Drop(piece);
    }

    for (const Piece& piece : listTF) {
        tween::KillAll(*piece.object);
        piece.object->SetLocalPosition(piece.place);  // Or quick hits would walk it away.
        tween::ShakePosition(*piece.object, {.seconds = 0.5f, .strength = 0.2f});
    }
}

void DemolitionBuild::DestroyBuild(Action action) {
    const auto vanish = [this, action = std::move(action)] {
        Owner().Destroy();
        action();
    };
    TimerTween::Delay(kRubbleSeconds, {this, vanish}).Start();
}

void DemolitionCar::ShowCar(Vec3 showPosition, const Action& action) {
    // A HideCar still under way would otherwise fight over the scale and park the machine in the
    // middle of its show.
    tween::KillAll(Owner());
    tween::Move(Owner(), {.from = showPosition + kUp * kMachineDropHeight, .to = showPosition, .seconds = 2});
    tween::Scale(Owner(), {.from = Vec3{0}, .to = Vec3{1}, .seconds = 2, .ease = Ease::OutBack});
    action();
}

void DemolitionCar::HideCar(const Action& action) {
    // Full size returns in the same callback as the move, so the machine does not stand at the
    // site at full size again.
    const auto park = [this] {
        Owner().SetLocalScale(Vec3{1});
        Owner().SetPosition(kMachineParking);
    };
    tween::KillAll(Owner());
    tween::Scale(Owner(), {.to = Vec3{0}, .seconds = 1, .onComplete = {this, park}});
    action();
}

void BuildDemolitionManager::InitBuildDemolition(const GameObject& objCity) {
    for (const std::string& site : GameData::Instance().commonData.DataSource().demolitionBuildings) {
        if (GameObject* building = FindInContainer(objCity, site, "_demolition")) building->SetActive(false);
    }
}

// A site without an old building leaves demolitionBuild empty. Life then reads as zeros, and a hit
// only runs its action and the signal.
void BuildDemolitionManager::InitCurrentDemolitionData(GameObject& objCity, std::string_view targetName) {
    const GameObject* building = FindInContainer(objCity, targetName, "_demolition");
    demolitionBuild = building ? building->GetComponent<DemolitionBuild>() : nullptr;

    const GameObject* point = FindInContainer(objCity, targetName, "_carposition");
    demolitionCarPosition = point ? point->Position() : kMachineParking;
    demolitionCarRotation = point ? point->Rotation() : kNoRotation;

    // The building and the position change with every call, so they are set above this return.
    // Only the machine is kept.
    if (demolitionCar) return;
    if (GameObject* machine = Resources::Instantiate(kMachineModel, &objCity)) {
        machine->SetPosition(kMachineParking);
        demolitionCar = &machine->GetOrAddComponent<DemolitionCar>();
    }
}

BuildDemolitionManager::Life BuildDemolitionManager::GetDemlitionBuildLife() const {
    return demolitionBuild ? Life{demolitionBuild->buildLife, demolitionBuild->buildLifeMax} : Life{};
}

// A `pro` of 0.37 takes off 3 life points. The building is shaken before the action and the signal
// run, so both find the new life.
void BuildDemolitionManager::PlayDemolition(float pro, const Action& action) {
    if (demolitionBuild) {
        demolitionBuild->AddLife(-ToInt(pro * 10));
        demolitionBuild->ShakeBuild();
    }
    action();
    onDemolitionBuildChange();
}

// Without a machine, `action` does not run.
void BuildDemolitionManager::ShowDemolitionCar(const Action& action) {
    if (!demolitionCar) return;
    demolitionCar->Owner().SetRotation(demolitionCarRotation);
    demolitionCar->ShowCar(demolitionCarPosition, action);
}

void BuildDemolitionManager::HideDemolitionCar(const Action& action) {
    if (demolitionCar) demolitionCar->HideCar(action);
}

void BuildDemolitionManager::HideDemolitionBuild(Action action) {
    if (demolitionBuild) {
        demolitionBuild->DestroyBuild(std::move(action));
    } else {
        action();
    }
}

KERBSIDE_COMPONENT(DemolitionBuild);
KERBSIDE_COMPONENT(DemolitionCar);

}  // namespace kerbside
