/*
 * Keeps the scene tree: who owns each object, whether it is active, where it is and when it dies.
 * The owning pointer sits in the parent's child list or among the scene's roots, and moves when
 * the object is reparented or destroyed. Activity and staleness of the pose spread down the tree,
 * while world poses are worked out from the parents when somebody asks. Activity callbacks can
 * change the tree, so the flags are settled and the affected components listed before the first
 * one runs.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace kerbside {
namespace {

/// Takes `item` out of the list that owns it.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &item; });
    if (found == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*found);
    // The pointer has been moved out by now; erasing a slot that still owned the item would delete
    // it.
    list.erase(found);
    return owned;
}

// Works per axis and takes the fallback where the divisor is practically zero: (6, 5, 4) by (2, 0,
// 1) gives (3, fallback.y, 4).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
    }
    return value;
}

using CopyTable = std::unordered_map<const GameObject*, GameObject*>;

// Descends into nested lists and records. A reference to an object outside the copied subtree is
// not in the table and stays as it is.
void Redirect(FieldValue& value, const CopyTable& copies) {
    if (auto* reference = std::get_if<Handle<GameObject>>(&value.content)) {
        if (const auto copy = copies.find(reference->Get()); copy != copies.end()) *reference = copy->second;
    } else if (auto* list = std::get_if<FieldList>(&value.content)) {
        for (FieldValue& item : *list) Redirect(item, copies);
    } else if (auto* record = std::get_if<FieldRecord>(&value.content)) {
        for (NamedField& field : *record) Redirect(field.value, copies);
    }
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> made(new GameObject(std::move(name)));
    GameObject& object = *made;
    if (parent && !parent->IsAlive()) {  // The child of a destroyed object is born dead.
        object.dying = true;
        object.activeInHierarchy = false;
        Retire(std::move(made));
        return object;
    }
    object.parent = parent;
    object.activeInHierarchy = !parent || parent->activeInHierarchy;
    object.Siblings().push_back(std::move(made));
    return object;
}

GameObject& GameObject::Clone(GameObject* newParent) const {
    CopyTable copies;
    std::vector<std::pair<Component*, Component*>> pairs;
    const auto copyTree = [&](const auto& recurse, const GameObject& original, GameObject* under) -> GameObject& {
        // Listed before the copy is created, because a copy placed under its own original would
        // otherwise show up among the children to be copied.
        const std::vector<GameObject*> originals = original.Children();
        GameObject& copy = Create(original.name, under);
        copies[&original] = &copy;
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.localPosition = original.localPosition;
        copy.localRotation = original.localRotation;
        copy.localScale = original.localScale;
        // The root of the copy stays inactive while it is built, so no component in it is created
        // or enabled before its fields are read. The original's own flag is applied at the very
        // end.
        copy.SetActive(&original != this && original.activeSelf);
        for (const auto& component : original.components) {
            std::unique_ptr<Component> twin = MakeComponentLike(*component);
            if (!twin) continue;
            twin->enabled = component->enabled;
            pairs.emplace_back(component.get(), &copy.Attach(std::move(twin)));
        }
        for (const GameObject* child : originals) {
            // If the new parent lies inside the original, the root of the copy is now one of the
            // children met here, and following it would never end.
            if (child != copies[this]) recurse(recurse, *child, &copy);
        }
        return copy;
    };
    GameObject& root = copyTree(copyTree, *this, newParent);
    root.name += "(Clone)";
    // Fields wait until the whole tree is copied, since a reference may lead to an object that
    // comes later in the walk.
    for (const auto& [original, twin] : pairs) {
        FieldValue fields{WriteFields(*original)};
        Redirect(fields, copies);
        ReadFields(*twin, std::get<FieldRecord>(fields.content));
    }
    root.FinishLoading();
    root.SetActive(activeSelf);
    return root;
}

void GameObject::Destroy() {
    if (dying) return;
    // Marking the whole subtree first makes a nested Destroy from a callback return at once, and
    // keeps a callback from moving a doomed object elsewhere.
    Visit([](GameObject& object) { object.dying = true; });
    // A callback may add components to the subtree, so go on until all have been told.
    for (bool told = true; told;) {
        told = false;
        for (Component* component : ComponentsOfSubtree()) {
            told |= !component->finished;
            component->Finish();
        }
    }
    if (!IsAlive()) return;  // A callback destroyed an ancestor.
    // Read while the parent is still known. Detach clears it, so the world pose then becomes the
    // local one and the dead object still reports where it was.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Retire(Detach());
    localPosition = position;
    localRotation = rotation;
    Visit([](GameObject& object) {
        // Set again because a callback may have created children since the first pass, and those
        // start without the flag.
        object.dying = true;
        object.activeInHierarchy = false;
        object.Expire();
        for (const auto& component : object.components) component->Expire();
    });
}

void GameObject::SetLayer(int value) {
    if (std::exchange(layer, value) == value) return;
    for (const auto& component : components) component->OnLayerChanged();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags first, so that every callback sees the whole change.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // An earlier callback may have removed a component further down the list; it is finished by
    // then, and Refresh returns at once.
    for (Component* component : affected) component->Refresh();
}

// Stops at an object whose result does not change, because its descendants depend on nothing
// higher up. Hiding the parent of a child that is already inactive leaves that child's branch
// alone.
void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (dying || newParent == parent) return;
    if (newParent && newParent->dying) return Destroy();
    if (newParent && newParent->IsWithin(*this)) return log::Error("{} cannot become its own descendant", name);

    // World values have to be read before the parent changes, as they are computed through it.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::unique_ptr<GameObject> self = Detach();
    // Must precede Siblings(), which picks the list to join by looking at the parent.
    parent = newParent;
    Siblings().push_back(std::move(self));
    // The same local pose now means another world pose, and the setters below mark nothing when
    // the local value happens to stay equal.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. An axis that
        // the parent flattens to zero keeps its local scale.
        SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
    }
    // Goes by index because a callback may add components, and a growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(keep);
    RefreshActivity();
}

GameObject::List& GameObject::Siblings() const {
    return parent ? parent->children : Scene::Get().roots;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    std::unique_ptr<GameObject> self = Extract(Siblings(), *this);
    parent = nullptr;
    return self;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

int GameObject::SiblingIndex() const {
    const List& siblings = Siblings();
    const auto isThis = [this](const auto& each) { return each.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

// The index counts positions after the object has been taken out: in a, b, c, moving a to 1 gives
// b, a, c. The limit uses the shortened list, so SetAsLastSibling may pass the full size.
void GameObject::SetSiblingIndex(int index) {
    if (dying) return;
    List& siblings = Siblings();
    std::unique_ptr<GameObject> self = Extract(siblings, *this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// Siblings may share a name, so a branch that fails does not end the search: for "a/b", each child
// called a is tried until one has a b.
GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](const GameObject* next) {
        return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : const_cast<GameObject*>(next);
    };
    if (step == ".") return follow(this);
    if (step == "..") return follow(parent);
    for (const auto& child : children) {
        if (child->name != step) continue;
        if (GameObject* found = follow(child.get())) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (GameObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void GameObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void GameObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) MarkMoved();
}

void GameObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

Quat GameObject::Rotation() const {
    if (worldIsStale) UpdateWorld();
    return worldRotation;
}

Vec3 GameObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void GameObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void GameObject::SetRotation(Quat value) {
    // The conjugate of a unit quaternion is its inverse, which cancels the parent's rotation.
    // Normalising keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

void GameObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction, up));
}

void GameObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Undoes the poses from the top of the hierarchy down, each in the order position, rotation,
// scale. For an unturned root at (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return DivideOr(glm::conjugate(localRotation) * (point - localPosition), localScale, Vec3{0});
}

// A stale object has only stale descendants, so the walk can stop there. It follows that several
// moves between two reads raise OnMoved once, and that a component gets no further notice until
// the world pose is read again.
void GameObject::MarkMoved() {
    if (worldIsStale) return;
    worldIsStale = true;
    for (const auto& child : children) child->MarkMoved();
    for (const auto& component : components) component->OnMoved();
}

void GameObject::UpdateWorld() const {
    world = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix brings the parent up to date, which is why its worldRotation can be read
        // directly on the next line. It also ensures that an object with a fresh pose has no stale
        // ancestor.
        world = parent->WorldMatrix() * world;
        worldRotation = parent->worldRotation * localRotation;
    }
    worldIsStale = false;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    if (!IsAlive()) {
        // Marked as finished before Refresh, so a component added to a dead object gets no
        // callbacks, while the caller still receives a usable reference.
        added.finished = true;
        added.Expire();
    }
    added.Refresh();
    return added;
}

void GameObject::Release(Component& component) {
    Retire(Extract(components, component));
}

std::vector<Component*> GameObject::ComponentsOfSubtree() {
    std::vector<Component*> all;
    Visit([&](GameObject& object) {
        for (const auto& component : object.components) all.push_back(component.get());
    });
    return all;
}

void GameObject::FinishLoading() {
    for (Component* component : ComponentsOfSubtree()) {
        // OnLoaded of one component may destroy another that is already in the list.
        if (component->IsAlive()) component->OnLoaded();
    }
}

}  // namespace kerbside
