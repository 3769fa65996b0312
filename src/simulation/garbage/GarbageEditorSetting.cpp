/*
 * Lays out the pieces of a garbage area and refills it later. The first layout clones the area's
 * template children. A refill waits, scatters randomly drawn models, then gives them the
 * templates' "&" suffixes. Both ways end in GarbageManager::InitGarbage, which reads row, site and
 * index from the names. The flag canRefresh is false from the start of the wait until the refill
 * is made.
 */
#include "simulation/garbage/GarbageEditorSetting.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/util/RandomExt.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {
namespace {

constexpr float kSpawnReach = 0.4f;  // Of the box's size, either way from its middle.
constexpr int kTriesPerPiece = 100;

/// The radius of the circle around a box's footprint.
float Footprint(const BoxCollider* box, Vec3 scale) {
    // Half the diagonal: a footprint of 3 by 4 gives 5 / 2 = 2.5. Without a box the piece counts
    // as a point.
    return box ? glm::length(Flat(box->Size() * scale)) / 2 : 0;
}

}  // namespace

KERBSIDE_COMPONENT(GarbageEditorSetting);
KERBSIDE_COMPONENT(SundryEditorSetting);

void GarbageEditorSetting::Describe(Fields& fields) {
    fields("garbages", garbages);
    fields("weights", weights);
    fields("yOffset", yOffset);
    fields("garbageCount", garbageCount);
    fields("refreshTime", refreshTime);
}

std::vector<GameObject*> GarbageEditorSetting::Templates() const {
    std::vector<GameObject*> templates;
    Owner().Visit([&](GameObject& object) {
        // The area itself is left out even if its own name holds an "&".
        if (&object != &Owner() && object.Name().find('&') != std::string::npos) templates.push_back(&object);
    });
    return templates;
}

void GarbageEditorSetting::CreateGarbage(bool isFirst) {
    GarbageManager& manager = GarbageManager::Instance();
    // Collected before anything is cloned, because the clones of the first layout carry the "&"
    // too and would be taken for templates.
    const std::vector<GameObject*> templates = Templates();
    if (isFirst) {
        for (const GameObject* model : templates) {
            GameObject& piece = model->Clone(model->Parent());
            piece.SetParent(&Owner());
            piece.SetActive(true);
            manager.InitGarbage(Owner().Name(), piece, false);
        }
        return;
    }

    // The new pieces take the sites and indexes of the templates, so there cannot be more of them.
    const std::vector<GameObject*> pieces = CreateNewGarbage();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i >= templates.size()) {
            pieces[i]->Destroy();
            continue;
        }
        // The suffix starts at the first "&": a piece "can" and a template "bottle&a&3" give
        // "can&a&3".
        const std::string& templateName = templates[i]->Name();
        pieces[i]->SetName(pieces[i]->Name() + templateName.substr(templateName.find('&')));
        manager.InitGarbage(Owner().Name(), *pieces[i], false);
    }
}

void GarbageEditorSetting::StartCreateGarbage() {
    if (canRefresh) StartRoutine(*this, RefillLater());
}

Routine GarbageEditorSetting::RefillLater() {
    // Cleared before the first wait, so that StartCreateGarbage turns away further calls until the
    // refill is done.
    canRefresh = false;
    co_await WaitSeconds{refreshTime};
    // A piece that is still on its way to the truck holds an index that the refill needs.
    while (GarbageManager::Instance().HasTargetFrom(Owner().Name())) co_await WaitFrame{};
    CreateGarbage(false);
    canRefresh = true;
}

const GameObject* GarbageEditorSetting::DrawTemplate() const {
    if (garbages.empty()) return nullptr;
    // With weights 2, 3 and 5, a draw of 4 passes the first weight and leaves 2, which is below 3,
    // so index 1 is chosen. The draw has to stay below the sum of the weights, or the loop would
    // run off their end.
    int drawn = RandomExt::GenerateValue(0, std::accumulate(weights.begin(), weights.end(), 0));
    size_t chosen = 0;
    while (drawn >= weights[chosen]) drawn -= weights[chosen++];
    return garbages[chosen].Get();
}

Vec3 GarbageEditorSetting::DrawPlace() const {
    Vec3 place = Owner().Position();
    place.y += yOffset;
    const auto* box = Owner().GetComponent<BoxCollider>();
    if (!box) return place;
    const Vec3 scale = Owner().WorldScale();
    const Vec3 reach = box->Size() * scale * kSpawnReach;
    place += Flat(box->Center() * scale);
    place.x += Random::Range(-reach.x, reach.x);
    place.z += Random::Range(-reach.z, reach.z);
    return place;
}

std::vector<GameObject*> GarbageEditorSetting::CreateNewGarbage() {
    std::vector<GameObject*> pieces;
    // Both checks protect DrawTemplate: weights above zero give a sum to draw from, and equal
    // lengths make each index into the weights valid for garbages too.
    if (std::ranges::any_of(weights, [](int weight) { return weight <= 0; })) {
        log::Error("weights should not be 0");
        return pieces;
    }
    if (garbages.size() != weights.size()) {
        log::Error("error, garbages and weights length is not the same!!");
        return pieces;
    }

    // A slot is done when a piece has been placed or when the drawn model is null. A clash leaves
    // the slot open, and the next round draws both a new place and a new model.
    for (int slotsDone = 0, tries = 0; slotsDone < garbageCount;) {
        const Vec3 place = DrawPlace();
        const GameObject* model = DrawTemplate();
        if (!model) {
            log::Error("error, t is null");
            ++slotsDone;
            continue;
        }
        if (!checkCollider(place, model->GetComponent<BoxCollider>(), pieces)) {
            GameObject& piece = *pieces.emplace_back(&model->Clone(&Owner()));
            // "bottle&a&3" becomes "bottle". A name without "&" is kept whole, since substr then
            // gets npos as its length.
            piece.SetName(model->Name().substr(0, model->Name().find('&')));
            piece.SetPosition(place);
            piece.SetEulerAngles({0, RandomExt::GenerateValue(0, 360), 0});
            piece.SetActive(true);
            ++slotsDone;
        }
        // Ends the loop when the area is too crowded: with a garbageCount of 5 it gives up on try
        // 501 and keeps the pieces placed so far.
        if (++tries > kTriesPerPiece * garbageCount) {
            log::Info("check次数过多，跳过，共产生了垃圾数：{}", pieces.size());
            break;
        }
    }
    // Growing starts only after the last place has been found, because checkCollider reads the
    // world scale of the pieces, and one that starts from zero would seem to take no room.
    for (GameObject* piece : pieces) {
        tween::Scale(*piece, {.from = Vec3{0}, .seconds = 0.5f, .delay = Random::Value(), .ease = Ease::OutBack});
    }
    return pieces;
}

// Compares the distance with the sum of both radii: with 2.5 and 1, a distance of 3 is too close,
// while exactly 3.5 passes. With no others the answer is false.
bool GarbageEditorSetting::checkCollider(Vec3 center, const BoxCollider* box, const std::vector<GameObject*>& others) {
    const float radius = Footprint(box, Vec3{1});
    return std::ranges::any_of(others, [&](const GameObject* other) {
        return Distance(center, other->Position()) <
               radius + Footprint(other->GetComponent<BoxCollider>(), other->WorldScale());
    });
}

void SundryEditorSetting::Describe(Fields& fields) {
    fields("oldPosition", oldPosition);
    fields("newPosition", newPosition);
    fields("oldAngle", oldAngle);
    fields("newAngle", newAngle);
}

}  // namespace kerbside
