/*
 * Drives the preview in the skins window. ShowModelWithType goes through the truck and cleaner
 * models, shows those that match the chosen row and tells each cleaner whether it is selected;
 * that starts its animation, which OnFrame then repeats. Drags reach DoRotate as the distance
 * moved since the last pointer position.
 */
#include "windows/skins/SkinModels.h"

#include <string>

#include "data/BeanManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pointer.h"
#include "windows/skins/SkinWindow.h"

namespace kerbside {

// --- A cleaner on the turntable ---

void SkinModelAniControl::Describe(Fields& fields) {
    fields("mAnimator", mAnimator);
    if (fields.IsReading() && !mAnimator) fields.Fail("mAnimator must name the model's animator");
}

void SkinModelAniControl::OnCreated() {
    if (mAnimator) mAnimator->SetClock(Clock::Real);
}

void SkinModelAniControl::OnSelected(bool isSelected) {
    if (!mAnimator) return;
    // The animator is asked for the show-off state once, at the first selection, and the answer is
    // kept.
    if (!isCheck) {
        isHaveNewAnimation = mAnimator->HasState(kShowOff);
        isCheck = true;
    }
    mAnimator->Play(PlayedState(), 0);
    isLooping = isSelected;
}

void SkinModelAniControl::OnFrame() {
    if (!isLooping || !mAnimator) return;
    // A normalized time of 1 is the end of one pass, whatever the clip's length. If the animator
    // is in some other state, that one is left to run.
    if (mAnimator->NormalizedTime() >= 1 && mAnimator->CurrentState() == PlayedState()) {
        mAnimator->Play(PlayedState(), 0);
    }
}

// --- The turntable ---

namespace {

/// Whether the preview model of that name belongs to the skin whose model is at `path`.
bool IsModelOf(const GameObject& model, const std::string* path) {
    // The name may stand anywhere in the path, so a model named Man1 would also match a path
    // ending in Man12. No model's name may be part of another skin's path.
    return path && path->find(model.Name()) != std::string::npos;
}

}  // namespace

void SkinModels::Describe(Fields& fields) {
    fields("mCylinder", mCylinder);
    fields("mCarSkins", mCarSkins);
    fields("mManSkins", mManSkins);
    fields("mTrigger", mTrigger);
    if (fields.IsReading() && !mCylinder) fields.Fail("mCylinder must name the turntable");
}

void SkinModels::OnCreated() {
    if (!mTrigger) return;
    mTrigger->onBeginDrag.Add(this, &SkinModels::OnTriggerBegin);
    mTrigger->onDrag.Add(this, &SkinModels::OnTrigger);
    mTrigger->onEndDrag.Add(this, &SkinModels::OnTRiggerEnd);
}

void SkinModels::ShowModelWithType(int type, int id) {
    const BeanManager& beans = BeanManager::Instance();
    // At most one of the two rows is found. The other kind gets a null path, which hides all its
    // models, and an id without a row hides both kinds.
    const t_carBean* truck = type == static_cast<int>(SkinItemType::Car) ? beans.GetCarBean(id) : nullptr;
    const t_cleanerBean* cleaner = type == static_cast<int>(SkinItemType::Cleaner) ? beans.GetCleanerBean(id) : nullptr;
    for (const Handle<GameObject>& model : mCarSkins) {
        if (model) model->SetActive(IsModelOf(*model, truck ? &truck->m_modelPath : nullptr));
    }
    for (const Handle<SkinModelAniControl>& model : mManSkins) {
        if (!model) continue;
        const bool shown = IsModelOf(model->Owner(), cleaner ? &cleaner->m_modelPath : nullptr);
        model->Owner().SetActive(shown);
        model->OnSelected(shown);
    }
}

void SkinModels::OnTriggerBegin(const PointerEvent& event) {
    _lastPos = event.screenPosition;
}

void SkinModels::OnTrigger(const PointerEvent& event) {
    // Measured from the last event, not from the start of the drag: x positions of 100, 104 and
    // 109 pass on 4 and then 5.
    const float delta = event.screenPosition.x - _lastPos.x;
    _lastPos = event.screenPosition;
    DoRotate(delta);
}

void SkinModels::OnTRiggerEnd(const PointerEvent& event) {
    DoRotate(event.screenPosition.x - _lastPos.x);
    _lastPos = event.screenPosition;
}

void SkinModels::DoRotate(float angle) {
    if (!mCylinder) return;
    tween::Kill(_animation);  // Where it has got to stands; the rest of that turn is dropped.
    // Each step is laid over this starting rotation. Laid over the current one, the steps would
    // add up and turn the stand too far.
    const Quat start = mCylinder->LocalRotation();
    // The stand's own axis is its up: it lies flat under the model.
    _animation = tween::Value(*this, {.from = 0.0f, .to = -angle, .seconds = kTurnSeconds, .clock = Clock::Real},
                              [this, start](float turned) {
                                  if (mCylinder) mCylinder->SetLocalRotation(start * AngleAxis(turned, kUp));
                              });
}

KERBSIDE_COMPONENT(SkinModelAniControl);
KERBSIDE_COMPONENT(SkinModels);

}  // namespace kerbside
