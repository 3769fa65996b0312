#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

class GameObject;
class Mesh;
struct AnimationSet;
struct Prefab;

/// The compiled content, by resource path ("Window/MainWindow", "Data/data"). It lies in the folder "content" beside
/// the executable. Models and animations are read once and kept.
namespace Resources {

/// Builds a model in the scene, with its authored local pose, named "<last part of the path>(Clone)". Null if there is
/// no such model; nothing is logged for that.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
/// The same, but left inactive, so that no component has been created yet.
GameObject* InstantiateInactive(std::string_view path, GameObject* parent = nullptr);
bool HasModel(std::string_view path);
/// Null if there is no such model.
std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
/// Null, and logged, if there is no such mesh.
std::shared_ptr<const Mesh> LoadMesh(std::string_view name);
/// The clips written as `animations "name"`; null if there are none.
std::shared_ptr<const AnimationSet> LoadAnimations(std::string_view name);

/// Whether there is a file or a model at that path.
bool Exists(std::string_view path);
/// The bytes of a file, read afresh.
std::optional<std::string> ReadBytes(std::string_view path);

/// Forgets the models read so far and the meshes that no object shows. Call it when leaving a large scene.
void UnloadUnused();

// For tests. What is added hides the file of the same path, until ResetGlobals.

void AddBytes(std::string_view path, std::string bytes);
/// `build` fills in each new copy's root, which is inactive meanwhile.
void AddModel(std::string_view path, std::function<void(GameObject& root)> build);
void AddAnimations(std::string_view name, AnimationSet animations);

}  // namespace Resources
}  // namespace kerbside
