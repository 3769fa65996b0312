#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"

namespace kerbside {

class Drawable;
struct Material;

namespace GameObjectExt {

/// The names from `root` down to `obj`, joined by "/". The root itself gives its own name.
std::string GetUpperPath(const GameObject& obj, const GameObject& root, bool isIncludeRoot);
/// Null, with an error, if there is nothing at that path.
GameObject* FindChild(const GameObject& obj, std::string_view path);
/// Every descendant, depth first.
std::vector<GameObject*> GetChilds(GameObject& obj, bool includeSelf, bool includeInactive);
template <class T>
std::vector<T*> GetChilds(GameObject& obj, bool includeSelf, bool includeInactive) {
    auto found = obj.GetComponentsInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
    if (!includeSelf) std::erase_if(found, [&](T* component) { return &component->Owner() == &obj; });
    return found;
}
/// With `isCycle`, on every descendant too.
void SetLayer(GameObject& obj, std::string_view layerName, bool isCycle);
/// Removes the component at the end of the frame.
void RemoveAtEndOfFrame(Component& component);
template <class T>
void RemoveComponent(GameObject& obj) {
    if (T* component = obj.GetComponent<T>()) RemoveAtEndOfFrame(*component);
}
void DestroyAtEndOfFrame(GameObject& obj);

// clang-format off
inline void SetPosition(GameObject& o, float x, float y, float z) { o.SetPosition({x, y, z}); }
inline void SetLocalPosition(GameObject& o, float x, float y, float z) { o.SetLocalPosition({x, y, z}); }
inline void SetLocalScale(GameObject& o, float x, float y, float z) { o.SetLocalScale({x, y, z}); }
template <class T> T* GetComponent(GameObject& o) { return o.GetComponent<T>(); }
template <class T> T& GetOrAddComponent(GameObject& o) { return o.GetOrAddComponent<T>(); }
// clang-format on

}  // namespace GameObjectExt

namespace TransformExt {

/// The first T, the root's included, on an object of that name.
template <class T>
T* FindComponent(GameObject& root, std::string_view name, bool includeInactive) {
    for (T* component : GameObjectExt::GetChilds<T>(root, true, includeInactive)) {
        if (component->Owner().Name() == name) return component;
    }
    return nullptr;
}
/// From the last child to the first; at once or at the end of the frame.
void DestroyAllChilds(GameObject& parent, bool destroyImmediate, const Callback<GameObject&>& beforeDestroyFunc = {});

/// No local offset or turn, and a scale of 1.
void resetLocal(GameObject& o);
void resetGlobal(GameObject& o);
/// These do nothing without a parent. The first resets the local pose.
void ResetParent(GameObject& o, GameObject* parent);
void ResetParent(GameObject& o, GameObject* parent, Vec3 localPosition);

// clang-format off
inline std::string Hierarchy(const GameObject& o) { return o.Path(); }
inline std::vector<GameObject*> getChilds(GameObject& o) { return GameObjectExt::GetChilds(o, true, false); }
inline void ResetTransfrom(GameObject& o) { resetLocal(o); }
inline void resetPosition(GameObject& o) { o.SetPosition(Vec3{0}); }
inline void resetLocalPosition(GameObject& o) { o.SetLocalPosition(Vec3{0}); }
inline void resetScale(GameObject& o) { o.SetLocalScale(Vec3{1}); }

inline void setX(GameObject& o, float x) { o.SetPosition({x, o.Position().y, o.Position().z}); }
inline void setY(GameObject& o, float y) { o.SetPosition({o.Position().x, y, o.Position().z}); }
inline void setZ(GameObject& o, float z) { o.SetPosition({o.Position().x, o.Position().y, z}); }
inline void setXY(GameObject& o, float x, float y) { o.SetPosition({x, y, o.Position().z}); }
inline void setYZ(GameObject& o, float y, float z) { o.SetPosition({o.Position().x, y, z}); }
inline void setXZ(GameObject& o, float x, float z) { o.SetPosition({x, o.Position().y, z}); }
inline void setLocalX(GameObject& o, float x) { o.SetLocalPosition({x, o.LocalPosition().y, o.LocalPosition().z}); }
inline void setLocalY(GameObject& o, float y) { o.SetLocalPosition({o.LocalPosition().x, y, o.LocalPosition().z}); }
inline void setLocalZ(GameObject& o, float z) { o.SetLocalPosition({o.LocalPosition().x, o.LocalPosition().y, z}); }
inline void setLocalXY(GameObject& o, float x, float y) { o.SetLocalPosition({x, y, o.LocalPosition().z}); }
inline void setLocalYZ(GameObject& o, float y, float z) { o.SetLocalPosition({o.LocalPosition().x, y, z}); }
inline void setLocalXZ(GameObject& o, float x, float z) { o.SetLocalPosition({x, o.LocalPosition().y, z}); }
inline void setLocajsw(GameObject& o, float x, float z) { setLocalXZ(o, x, z); }

inline void translate(GameObject& o, Vec3 by) { o.SetPosition(o.Position() + by); }
inline void translateLocal(GameObject& o, Vec3 by) { o.SetLocalPosition(o.LocalPosition() + by); }
inline void translateX(GameObject& o, float x) { translate(o, {x, 0, 0}); }
inline void translateY(GameObject& o, float y) { translate(o, {0, y, 0}); }
inline void translateZ(GameObject& o, float z) { translate(o, {0, 0, z}); }
inline void translateXY(GameObject& o, float x, float y) { translate(o, {x, y, 0}); }
inline void translateYZ(GameObject& o, float y, float z) { translate(o, {0, y, z}); }
inline void translateXZ(GameObject& o, float x, float z) { translate(o, {x, 0, z}); }
inline void translateLocalX(GameObject& o, float x) { translateLocal(o, {x, 0, 0}); }
inline void translateLocalY(GameObject& o, float y) { translateLocal(o, {0, y, 0}); }
inline void translateLocalZ(GameObject& o, float z) { translateLocal(o, {0, 0, z}); }
inline void translateLocalXY(GameObject& o, float x, float y) { translateLocal(o, {x, y, 0}); }
inline void translateLocalYZ(GameObject& o, float y, float z) { translateLocal(o, {0, y, z}); }
inline void translateLocalXZ(GameObject& o, float x, float z) { translateLocal(o, {x, 0, z}); }
inline void translateLocajsw(GameObject& o, float x, float z) { translateLocalXZ(o, x, z); }

// Euler angles; the axes that are not named become 0.
inline void setRotation(GameObject& o, Vec3 degrees) { o.SetEulerAngles(degrees); }
inline void setRotationX(GameObject& o, float x) { setRotation(o, {x, 0, 0}); }
inline void setRotationY(GameObject& o, float y) { setRotation(o, {0, y, 0}); }
inline void setRotationZ(GameObject& o, float z) { setRotation(o, {0, 0, z}); }
inline void setLocalRotation(GameObject& o, Vec3 degrees) { o.SetLocalEulerAngles(degrees); }
inline void setLocalRotationX(GameObject& o, float x) { setLocalRotation(o, {x, 0, 0}); }
inline void setLocalRotationY(GameObject& o, float y) { setLocalRotation(o, {0, y, 0}); }
inline void setLocalRotationZ(GameObject& o, float z) { setLocalRotation(o, {0, 0, z}); }
// About the object's own axes.
inline void rotateX(GameObject& o, float x) { o.Rotate({x, 0, 0}); }
inline void rotateY(GameObject& o, float y) { o.Rotate({0, y, 0}); }
inline void rotateZ(GameObject& o, float z) { o.Rotate({0, 0, z}); }
// clang-format on

}  // namespace TransformExt

/// Every drawable has one material, its own.
namespace RendererExt {

Material& GetMaterial(Drawable& renderer);
std::vector<Material*> GetMaterials(Drawable& renderer);

}  // namespace RendererExt
}  // namespace kerbside
