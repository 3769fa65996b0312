#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace kerbside {

class BoxCollider;

/// A garbage area. At the roadside it is the spawner: it lays out copies of its children at first, and scatters a
/// random set some time after it has been emptied. At a building site only `garbageCount` counts.
class GarbageEditorSetting final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes and registers the first layout, or a random refill.
    void CreateGarbage(bool isFirst);
    /// Refills after `refreshTime`, unless a refill is waiting already.
    void StartCreateGarbage();
    /// Scatters new pieces over the area's box. They have no index yet and are not registered.
    std::vector<GameObject*> CreateNewGarbage();
    /// Whether a piece with that box would come too close to one of the others.
    static bool checkCollider(Vec3 center, const BoxCollider* box, const std::vector<GameObject*>& others);

    /// What a refill copies. Each is named after a garbage row, up to its first "&" if it has one.
    std::vector<Handle<GameObject>> garbages;
    std::vector<int> weights;  // How often each of those is drawn.
    float yOffset = 0;
    int garbageCount = 0;  // The pieces of a refill, or of the site.
    float refreshTime = 240;
    bool canRefresh = true;

private:
    /// The objects below the area that are named like pieces.
    std::vector<GameObject*> Templates() const;
    const GameObject* DrawTemplate() const;
    Vec3 DrawPlace() const;
    Routine RefillLater();
};

/// Where a sundry stands at first and where it belongs, in world space.
class SundryEditorSetting final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 oldPosition{0}, newPosition{0};
    Vec3 oldAngle{0}, newAngle{0};
};

}  // namespace kerbside
