#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"

namespace kerbside {

/// How one part of a bought building appears.
class BuildingAnimItemBase : public Component {
public:
    // A part that moves takes the callback; one that does not drops it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void StarNormalAnimation(Action /*OnComplete*/) {}

protected:
    void OnCreated() override { scale = Owner().LocalScale(); }

    Vec3 scale{1};
};

/// A part that pops in with a sound and wobbles.
class BuildingAnim_Scale final : public BuildingAnimItemBase {
public:
    void StarNormalAnimation(Action OnComplete) override;

private:
    void OnDisabled() override;
};

/// How a bought building appears.
class BuildingAnimBase : public Component {
public:
    /// Activates the building. Unless it is already built, it rises, and `callBack` runs when it stands.
    virtual void StartAnimation(bool isAlreadyBuild, Action callBack);
    virtual void StarAnimation() { animationEnd(); }

protected:
    std::vector<Handle<BuildingAnimItemBase>> items;
    Action animationEnd;
    bool isBuild = false;
};

class Routine;

/// The building swells from nothing, and its children pop in one after another.
class BuildingAnim1_1 final : public BuildingAnimBase {
public:
    void StartAnimation(bool isAlreadyBuild, Action callBack) override;
    void StarAnimation() override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine StartChildAnimation();
    void OnAnimationEndCallBack();

    Vec3 originalSize{1};
    size_t callBackCount = 0;  // Parts that have finished.
};

}  // namespace kerbside
