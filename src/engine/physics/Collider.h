#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btConvexShape;

namespace kerbside {

struct Solid;

/// A convex shape that queries find (see Physics.h) by its object's layer, while it is enabled and active. Unless it is
/// a trigger, rigid bodies also bump into it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }

    void Describe(Fields& fields) override;

protected:
    void Reshape();

private:
    friend class PhysicsWorld;
    friend struct Solid;

    virtual std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnLayerChanged() override;

    Vec3 center{0};
    bool trigger = false;
    std::unique_ptr<Solid> solid;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    /// Takes the bounds of the meshes on its object and below.
    void FitToMeshes();

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// Upright. A height of no more than twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetShape(float newRadius, float newHeight);

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f, height = 1;
};

/// The convex hull of the meshes on its object and below.
class HullCollider final : public Collider {
    void OnCreated() override;
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> points;  // From the centre.
};

}  // namespace kerbside
