/*
 * Finds content by path and keeps what it has read in one global set of caches. Load returns the
 * cached object, or reads the file, decodes it and stores the result. Build makes a scene object
 * from an added builder or else from a prefab, and settles whether it is active only as the last
 * step. LoadMesh goes one step further than Load, flattening a shape from the shared library and
 * caching the mesh.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/animation/AnimationSet.h"
#include "engine/core/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ShapeLibrary.h"

namespace kerbside::Resources {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

struct Loaded {
    Cache<Prefab> prefabs;
    Cache<AnimationSet> animations;
    Cache<ShapeLibrary> shapes;
    // Keyed by shape name, while the caches above use file names.
    Cache<Mesh> meshes;
    std::map<std::string, std::function<void(GameObject&)>, std::less<>> addedModels;
};

template <class T>
std::shared_ptr<const T> Load(Cache<T>& cache, const std::string& file) {
    if (const auto known = cache.find(file); known != cache.end()) return known->second;
    const std::optional<std::string> bytes = ReadBytes(file);
    // A missing file is not remembered, so the next call looks again.
    if (!bytes) return nullptr;
    std::optional<T> loaded = T::Deserialize(*bytes);
    if (!loaded) log::Error("The content file {} is damaged", file);
    // A damaged file is stored as null, so until the cache is cleared it is decoded and logged
    // just once.
    return cache[file] = loaded ? std::make_shared<const T>(std::move(*loaded)) : nullptr;
}

std::string ModelFile(std::string_view path) {
    return std::string(path).append(Prefab::kSuffix);
}

GameObject* Build(std::string_view path, GameObject* parent, bool activate) {
    GameObject* root = nullptr;
    auto& added = Global<Loaded>().addedModels;
    if (const auto model = added.find(path); model != added.end()) {
        // "Window/MainWindow" gives "MainWindow". Without a slash rfind returns npos, and adding 1
        // wraps to 0, which keeps the whole path.
        root = &GameObject::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
        root->SetActive(false);
        model->second(*root);
        root->FinishLoading();
    } else if (const std::shared_ptr<const Prefab> prefab = LoadPrefab(path)) {
        root = &prefab->Build(parent, [&](size_t node, size_t component, const std::string& problem) {
            const Prefab::Node& owner = prefab->nodes[node];
            log::Error("{}: {} of \"{}\": {}", path, owner.components[component].type, owner.name, problem);
        });
        // A model whose root was authored inactive stays so even for Instantiate.
        activate &= prefab->nodes[0].active;
    } else {
        return nullptr;
    }
    root->SetName(root->Name() + "(Clone)");
    root->SetActive(activate);
    return root;
}

}  // namespace

GameObject* Instantiate(std::string_view path, GameObject* parent) {
    return Build(path, parent, true);
}

GameObject* InstantiateInactive(std::string_view path, GameObject* parent) {
    return Build(path, parent, false);
}

bool HasModel(std::string_view path) {
    const Loaded& loaded = Global<Loaded>();
    const std::string file = ModelFile(path);
    return loaded.addedModels.contains(path) || loaded.prefabs.contains(file) || PackagedFiles::Get().Exists(file);
}

std::shared_ptr<const Prefab> LoadPrefab(std::string_view path) {
    return Load(Global<Loaded>().prefabs, ModelFile(path));
}

std::shared_ptr<const AnimationSet> LoadAnimations(std::string_view name) {
    return Load(Global<Loaded>().animations, AnimationSet::FileOf(name));
}

std::shared_ptr<const Mesh> LoadMesh(std::string_view name) {
    auto& loaded = Global<Loaded>();
    if (const auto known = loaded.meshes.find(name); known != loaded.meshes.end()) return known->second;
    const auto library = Load(loaded.shapes, std::string(ShapeLibrary::kResource));
    // The name is the shape's number in the library, written in decimal.
    const std::optional<uint32_t> shape = library ? library->Find(name) : std::nullopt;
    if (!shape) return nullptr;
    const auto mesh = std::make_shared<Mesh>();
    library->AppendTo(*mesh, *shape);
    return loaded.meshes[std::string(name)] = mesh;
}

bool Exists(std::string_view path) {
    return PackagedFiles::Get().Exists(path) || HasModel(path);
}

std::optional<std::string> ReadBytes(std::string_view path) {
    return PackagedFiles::Get().Read(path);
}

void UnloadUnused() {
    auto& loaded = Global<Loaded>();
    loaded.prefabs.clear();
    // A count of 1 is the cache's own reference, so nobody else holds the mesh. Prefabs need no
    // such test: whoever still holds one keeps it alive.
    std::erase_if(loaded.meshes, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void AddBytes(std::string_view path, std::string bytes) {
    PackagedFiles::Get().Override(std::string(path), std::move(bytes));
}

void AddModel(std::string_view path, std::function<void(GameObject& root)> build) {
    Global<Loaded>().addedModels[std::string(path)] = std::move(build);
}

void AddAnimations(std::string_view name, AnimationSet animations) {
    // Stored under the key that LoadAnimations builds, so it is found there before any file is
    // read.
    Global<Loaded>().animations[AnimationSet::FileOf(name)] =
        std::make_shared<const AnimationSet>(std::move(animations));
}

}  // namespace kerbside::Resources
