#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

/// Questions about colliders. They find triggers too, skip what is inactive, see every move made so far, and work
/// while the game is paused. Overlaps come in the order in which the colliders were made.
namespace kerbside::physics {

inline const Vec3 kGravity{0, -9.81f, 0};

struct Box {
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    Quat rotation = kNoRotation;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0}, normal{0};
    float distance = 0;
};

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

std::vector<Collider*> OverlapBox(const Box& box, LayerMask layers);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);
bool CheckBox(const Box& box, LayerMask layers);
bool CheckSphere(Vec3 center, float radius, LayerMask layers);

/// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
/// Every hit, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers);

}  // namespace kerbside::physics
