/*
 * Gives scenery small behaviours that run from the engine's start and frame hooks: a grow, a
 * flip-book, a spin and a periodic snap back to the parent. The two that let scenery break up
 * share one helper, which prepares a piece for physics; an explosion then pushes the pieces, while
 * a timeline clip only sets them loose. The clip's container is authored on a component, which
 * passes it to each behaviour it creates.
 */
#include "sites/scenery/SceneScripts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

namespace {

constexpr float kSpinDegreesPerSecond = 100;

RigidBody& Loosen(GameObject& piece) {
    // A box already on the piece keeps its size, and loosening the same piece twice adds nothing
    // new.
    if (!piece.GetComponent<BoxCollider>()) piece.AddComponent<BoxCollider>().FitToMeshes();
    return piece.GetOrAddComponent<RigidBody>();
}

}  // namespace

void BuildingAnim::OnStart() {
    tween::Scale(Owner(), {.from = Vec3{0}, .to = Vec3{1}, .seconds = 1, .ease = Ease::Linear});
}

void SequenceAnim::Describe(Fields& fields) {
    fields("sprites", spriteNames);
    if (!fields.IsReading()) return;
    sprites.clear();
    for (const std::string& name : spriteNames) {
        // A missing sprite still takes its place as null, so both lists keep matching indices.
        sprites.push_back(FindSprite(name));
        if (!sprites.back()) fields.Fail("there is no sprite \"" + name + '"');
    }
}

void SequenceAnim::OnStart() {
    image = Owner().GetComponent<Image>();
}

void SequenceAnim::OnFrame() {
    if (sprites.empty() || !image) return;
    if (duration < 0) {
        // Wrapping comes before use because the index is left one past the page shown: with three
        // sprites, 3 becomes 0 here.
        index %= sprites.size();
        image->SetSprite(sprites[index++]);
        duration = kPageSeconds;
    }
    duration -= Time::Delta();
}

void Rotate::OnFrame() {
    // Wrapping keeps the angle small however long the object spins: 350 plus a step of 20 gives
    // 10.
    angle.y = Wrap(angle.y + kSpinDegreesPerSecond * Time::Delta(), 360);
    Owner().SetEulerAngles(angle);
}

void ForceIdentity::OnFrame() {
    duration -= Time::Delta();
    if (duration >= 0) return;
    duration = kInterval;
    Owner().SetLocalPosition(Vec3{0});
    Owner().SetLocalRotation(kNoRotation);
}

void BoomTest::Describe(Fields& fields) {
    fields("objBoomContainer", objBoomContainer);
    fields("explosionCenter", explosionCenter);
    fields("effect", effect);
    fields("explosionForce", explosionForce);
    fields("explosionR", explosionR);
}

void BoomTest::Boom() {
    if (!objBoomContainer || !explosionCenter) return;
    for (GameObject* piece : objBoomContainer->Children()) {
        Loosen(*piece).AddExplosionForce(explosionForce, explosionCenter->Position(), explosionR);
    }
}

void BoomTest::Show() {
    if (effect) effect->SetActive(true);
}

void MoveAsset::OnBehaviourPlay() {
    if (!objContainerFail) return;
    for (GameObject* piece : objContainerFail->Children()) Loosen(*piece);
}

void MovieAsset::Describe(Fields& fields) {
    fields("m_Fail", m_Fail);
}

std::unique_ptr<ClipBehaviour> MovieAsset::CreatePlayable() const {
    auto behaviour = std::make_unique<MoveAsset>();
    behaviour->SetData(m_Fail.Get());
    return behaviour;
}

KERBSIDE_COMPONENT(BuildingAnim);
KERBSIDE_COMPONENT(SequenceAnim);
KERBSIDE_COMPONENT(Rotate);
KERBSIDE_COMPONENT(ForceIdentity);
KERBSIDE_COMPONENT(BoomTest);
KERBSIDE_COMPONENT(MovieAsset);
KERBSIDE_COMPONENT(BaseLevelManager);

}  // namespace kerbside
