/*
 * Walks the tree of scene objects to build paths, gather objects and set layers, and puts
 * transforms back to a neutral pose. Deferred removal goes through listeners on the scene's
 * end-of-frame phase. DestroyAllChilds takes that route too, unless it is told to destroy at once.
 */
#include "framework/util/GameObjectExt.h"

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"

namespace kerbside {

// Climbs by recursion and adds the names on the way back. For C under B under the root A it gives
// "A/B/C" with the root and "B/C" without. If `root` is not above `obj`, the climb ends at the
// topmost parent.
std::string GameObjectExt::GetUpperPath(const GameObject& obj, const GameObject& root, bool isIncludeRoot) {
    const GameObject* parent = obj.Parent();
    if (&obj == &root || !parent || (parent == &root && !isIncludeRoot)) return obj.Name();
    return GetUpperPath(*parent, root, isIncludeRoot) + "/" + obj.Name();
}

GameObject* GameObjectExt::FindChild(const GameObject& obj, std::string_view path) {
    GameObject* child = obj.Find(path);
    if (!child) log::Error("error, not findChild:{}", path);
    return child;
}

std::vector<GameObject*> GameObjectExt::GetChilds(GameObject& obj, bool includeSelf, bool includeInactive) {
    std::vector<GameObject*> found;
    obj.Visit(
        [&](GameObject& each) {
            if (includeSelf || &each != &obj) found.push_back(&each);
        },
        includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
    return found;
}

void GameObjectExt::SetLayer(GameObject& obj, std::string_view layerName, bool isCycle) {
    const int layer = LayerNumber(layerName);
    obj.SetLayer(layer);
    if (isCycle) obj.Visit([layer](GameObject& each) { each.SetLayer(layer); });
}

// These listeners run once: they go with the thing that they remove.

void GameObjectExt::RemoveAtEndOfFrame(Component& component) {
    Scene::Get().On(Phase::EndOfFrame).Add(&component, &Component::Remove);
}

void GameObjectExt::DestroyAtEndOfFrame(GameObject& obj) {
    Scene::Get().On(Phase::EndOfFrame).Add(&obj, &GameObject::Destroy);
}

void TransformExt::DestroyAllChilds(GameObject& parent, bool destroyImmediate,
                                    const Callback<GameObject&>& beforeDestroyFunc) {
    // Works on a copy, so reversing it leaves the parent's own order alone and destroying a child
    // cannot disturb the loop.
    std::vector<GameObject*> children = parent.Children();
    std::ranges::reverse(children);
    for (GameObject* child : children) {
        // Runs before either kind of destruction, so the callback still gets a whole object.
        beforeDestroyFunc(*child);
        destroyImmediate ? child->Destroy() : GameObjectExt::DestroyAtEndOfFrame(*child);
    }
}

void TransformExt::resetLocal(GameObject& o) {
    resetLocalPosition(o);
    o.SetLocalRotation(kNoRotation);
    resetScale(o);
}

// Only position and rotation are global here. The scale is still the local one: under a parent
// scaled by 2, the object ends up at 2 in the world.
void TransformExt::resetGlobal(GameObject& o) {
    resetPosition(o);
    o.SetRotation(kNoRotation);
    resetScale(o);
}

void TransformExt::ResetParent(GameObject& o, GameObject* parent) {
    if (!parent) return;
    o.SetParent(parent);
    resetLocal(o);
}

void TransformExt::ResetParent(GameObject& o, GameObject* parent, Vec3 localPosition) {
    if (!parent) return;
    o.SetParent(parent);
    // Set after the parent, because the position is meant in the new parent's space.
    o.SetLocalPosition(localPosition);
}

Material& RendererExt::GetMaterial(Drawable& renderer) {
    return renderer.GetMaterial();
}

std::vector<Material*> RendererExt::GetMaterials(Drawable& renderer) {
    return {&renderer.GetMaterial()};
}

}  // namespace kerbside
