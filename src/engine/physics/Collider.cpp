/*
 * Turns the settings of colliders, and the vertices of meshes, into Bullet's convex shapes. A
 * setter builds nothing: it marks the collider's Solid as stale and, where the dimensions change,
 * drops the shape. The next Update of the Solid, from a query or a physics step, calls MakeShape
 * with the world scale. Being enabled puts the Solid on PhysicsWorld's list for its layer, and
 * being disabled takes it off.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Globals.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

/// The vertices of the meshes of a subtree, in its root's space.
std::vector<Vec3> MeshPoints(const GameObject& root) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const Mesh* mesh = renderer->GetMesh().get();
        if (!mesh) continue;
        Mat4 toRoot{1};
        // Each parent's matrix goes on the left, and the walk stops before the root's own, so the
        // points stay in the root's space.
        for (const GameObject* at = &renderer->Owner(); at != &root; at = at->Parent()) {
            toRoot = ComposeMatrix(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * toRoot;
        }
        for (const Vertex& vertex : mesh->Vertices()) points.emplace_back(toRoot * Vec4(vertex.position, 1));
    }
    return points;
}

struct Extent {
    Vec3 center{0}, size{1};
};

Extent ExtentOf(const std::vector<Vec3>& points) {
    // Without points the answer is a unit cube round the origin.
    if (points.empty()) return {};
    Vec3 low = points[0], high = points[0];
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, high - low};
}

std::shared_ptr<btConvexShape> MakeBox(Vec3 size) {
    constexpr float kThinnest = 1e-3f;
    // Bullet wants half extents. A flat mesh of size (2, 0, 2) gives (1, 0.0005, 1), so no side is
    // zero.
    return std::make_shared<btBoxShape>(ToBullet(glm::max(size, kThinnest) / 2.0f));
}

}  // namespace

Collider::Collider() : solid(std::make_unique<Solid>(*this)) {}

Collider::~Collider() = default;

void Collider::SetCenter(Vec3 value) {
    center = value;
    // The centre is no part of the shape, so a new pose is enough.
    solid->stale = true;
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("trigger", trigger);
    if (fields.IsReading()) Reshape();
}

void Collider::Reshape() {
    // Solid::Measure makes a shape only if there is none or the scale has changed, so new
    // dimensions need the old one gone.
    solid->shape.reset();
    solid->stale = true;
}

void Collider::OnEnabled() {
    Global<PhysicsWorld>().Add(*solid);
}

void Collider::OnDisabled() {
    Global<PhysicsWorld>().Remove(*solid);
}

void Collider::OnMoved() {
    solid->stale = true;
}

void Collider::OnLayerChanged() {
    // Leaving and joining again renews both the layer list and the obstacle's filter. A collider
    // that is off is on no list, and reads its layer when it is enabled.
    if (!IsRunning()) return;
    OnDisabled();
    OnEnabled();
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

void BoxCollider::FitToMeshes() {
    const Extent extent = ExtentOf(MeshPoints(Owner()));
    SetCenter(extent.center);
    SetSize(extent.size);
}

void BoxCollider::Describe(Fields& fields) {
    fields("size", size);
    Collider::Describe(fields);
}

std::shared_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    return MakeBox(size * scale);
}

void CapsuleCollider::SetShape(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields) {
    fields("radius", radius);
    fields("height", height);
    Collider::Describe(fields);
}

std::shared_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Bullet's capsule height leaves out the round ends: radius 0.5 and height 3 at scale 1 give 3
    // - 1 = 2.
    const float straight = height * scale.y - 2 * scaledRadius;
    if (straight <= 0) return std::make_shared<btSphereShape>(scaledRadius);
    return std::make_shared<btCapsuleShape>(scaledRadius, straight);
}

void HullCollider::OnCreated() {
    const std::vector<Vec3> all = MeshPoints(Owner());
    SetCenter(ExtentOf(all).center);
    // The points that lie furthest out in 26 directions stand for the hull.
    for (int code = 0; code < 27 && !all.empty(); ++code) {
        // The three base-3 digits of the code, less 1, are the direction: 5 gives (1, 0, -1), and
        // 13 gives zero, which is skipped.
        const Vec3 direction = Vec3(glm::ivec3{code % 3, code / 3 % 3, code / 9} - 1);
        if (direction == Vec3{0}) continue;
        const auto isNearer = [&](Vec3 a, Vec3 b) { return glm::dot(a, direction) < glm::dot(b, direction); };
        const Vec3 outermost = *std::max_element(all.begin(), all.end(), isNearer) - Center();
        // One corner can be outermost in several directions, and is kept once.
        if (std::find(points.begin(), points.end(), outermost) == points.end()) points.push_back(outermost);
    }
    Reshape();
}

std::shared_ptr<btConvexShape> HullCollider::MakeShape(Vec3 scale) const {
    if (points.empty()) return MakeBox(scale);
    auto hull = std::make_shared<btConvexHullShape>();
    // The margin lies outside the points, so a small one keeps the hull close to them.
    hull->setMargin(0.01f);
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale));
    return hull;
}

KERBSIDE_COMPONENT(BoxCollider);
KERBSIDE_COMPONENT(CapsuleCollider);
KERBSIDE_COMPONENT(HullCollider);

}  // namespace kerbside
