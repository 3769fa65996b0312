#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kerbside {

class Animator;
class PointerListener;
struct PointerEvent;

/// Plays a preview cleaner's show-off, or its idle when it has none, over and over while it is the one selected.
/// The game is paused under the skins window, so it runs on real time.
class SkinModelAniControl final : public Component {
public:
    static constexpr std::string_view kShowOff = "zhanshi", kIdle = "stand";

    void OnSelected(bool isSelected);
    /// The state that it replays, once it has been selected.
    std::string_view PlayedState() const { return isHaveNewAnimation ? kShowOff : kIdle; }

    Handle<Animator> mAnimator;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDisabled() override { isLooping = false; }
    /// The looping sequence: replays the state from its start each time that it has played to its end.
    void OnFrame() override;

    bool isHaveNewAnimation = false;
    bool isCheck = false;
    bool isLooping = false;
};

/// The skins window's turntable: holds a preview model for every skin, shows the selected one, and turns when the
/// player drags across the preview (a pixel a degree).
class SkinModels final : public Component {
public:
    static constexpr float kTurnSeconds = 0.1f;  // Real time.

    /// `type` is a SkinItemType; `id` the skin's row. A model shows when its name is part of the row's model path.
    void ShowModelWithType(int type, int id);
    /// Turns the turntable by -angle degrees about its own z axis, dropping what is left of the last turn.
    void DoRotate(float angle);

    void OnTriggerBegin(const PointerEvent& event);
    void OnTrigger(const PointerEvent& event);
    void OnTRiggerEnd(const PointerEvent& event);

    Handle<GameObject> mCylinder;
    std::vector<Handle<GameObject>> mCarSkins;
    std::vector<Handle<SkinModelAniControl>> mManSkins;
    Handle<PointerListener> mTrigger;  // The drag area over the preview.

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Handle<tween::Tween> _animation;
    Vec2 _lastPos{0};
};

}  // namespace kerbside
