#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace kerbside {

class BoxCollider;
class Collider;
class Player;

/// A box on the truck that finds the garbage areas around it.
class GarbageAreaFinder : public Component {
public:
    /// The roadside areas that the box overlaps.
    std::vector<Collider*> CheckCarColliderGarbageAreaNormal() const;

protected:
    void OnCreated() override;
    std::vector<Collider*> AreasOn(int layer) const;

private:
    Handle<BoxCollider> boxCollider;
};

/// The assigner box: cleaners get their work from the areas that it overlaps.
class ColliderPlayerForGarbage final : public GarbageAreaFinder {
public:
    std::vector<Collider*> CheckCarColliderGarbageAreaDIY() const;
    /// The roadside areas, then those of building sites.
    std::vector<Collider*> CheckCarColliderGarbageArea() const;
    /// Whether a piece waits in one of the roadside areas.
    bool ExistAssignerGarbage() const;
};

/// The activation box: the empty roadside areas that it overlaps start to refill.
class ColliderPlayerForGarbageArea final : public GarbageAreaFinder {
public:
    Handle<Player> player;

private:
    void OnPhysicsStep() override;
};

}  // namespace kerbside
