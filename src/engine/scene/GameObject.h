#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace kerbside {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene with a pose, ordered children and components. Its parent owns it; the scene owns those
/// without one. An object that was destroyed during a call can still be used harmlessly until the frame ends.
class GameObject final : public Object {
public:
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A copy of the whole subtree named "...(Clone)", with the same local pose. Registered components are copied by
    /// their authored fields, and references into the subtree lead into the copy.
    GameObject& Clone(GameObject* newParent = nullptr) const;
    /// The object, its descendants and their components are dead when this returns.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy

    GameObject* Parent() const { return parent; }
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Null when there is no such child.
    GameObject* Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }
    /// A snapshot, safe to walk while children come and go.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    /// The names from the top of the scene down to the object, joined by "/".
    std::string Path() const;

    /// The descendant at a path such as "a/b", active or not. ".." is the parent and "." the object itself.
    GameObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    GameObject* FindDescendant(std::string_view descendantName) const;
    /// Calls `visit(GameObject&)` for the object and then its descendants, depth first. It must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visit, Search search = Search::IncludeInactive) {
        if (search == Search::ActiveOnly && !activeInHierarchy) return;
        visit(*this);
        for (const auto& child : children) child->Visit(visit, search);
    }

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Does nothing when the point is the object's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& WorldMatrix() const {
        if (worldIsStale) UpdateWorld();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    // Components

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// On the object itself or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }
    /// On the object itself or its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children) {
            if (search == Search::ActiveOnly && !child->activeSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }
    /// The component of the descendant at `path`; null if either is missing.
    template <class T>
    T* Find(std::string_view path) const {
        const GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Raises OnLoaded through the subtree. Whoever builds a model keeps its root inactive, reads the fields, calls
    /// this, and activates it.
    void FinishLoading();

private:
    friend class Component;
    friend class Scene;
    using List = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (search == Search::IncludeInactive || child->activeSelf) child->Collect(found, search);
        }
    }

    List& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void Release(Component& component);
    std::vector<Component*> ComponentsOfSubtree();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateWorld() const;

    std::string name, tag;
    int layer = 0;
    bool activeSelf = true, activeInHierarchy = true, dying = false;
    GameObject* parent = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0}, localScale{1};
    Quat localRotation = kNoRotation;
    mutable bool worldIsStale = true;  // If set, it is set for all descendants too.
    mutable Mat4 world{1};
    mutable Quat worldRotation = kNoRotation;
};

}  // namespace kerbside
