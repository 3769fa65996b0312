/*
 * Loads models for requests that are grouped by key. The first request for a key runs the load,
 * later ones only join its list, and then each request with a live callback gets its own copy.
 * ResResObjs remembers the path of a key that has loaded, so later loads skip the check.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace kerbside::KQBaseCore {

KERBSIDE_COMPONENT(ResourceManager);

void ResourceManager::Load(std::string path, ResType rtype, int childEnumType, Value userdata, LoadCallback callBack) {
    StartRoutine(*this,
                 LoadPrefabAsnyromRes(std::move(path), rtype, childEnumType, std::move(userdata), std::move(callBack)));
}

Routine ResourceManager::LoadPrefabAsnyromRes(std::string path, ResType rtype, int childEnumType, Value userdata,
                                              LoadCallback callBack) {
    // For example, Scene is 2, so child 5 gives 2005. Children have to stay within 0 to 999, or
    // the keys of two types would meet.
    const int key = static_cast<int>(rtype) * 1000 + childEnumType;
    // This has to be read before the push, because operator[] creates the entry that it looks for.
    const bool isLoading = ResLoadGroupCall.contains(key);
    ResLoadGroupCall[key].push_back({std::move(userdata), std::move(callBack)});
    if (isLoading) co_return;

    if (!ResResObjs.contains(key)) {
        co_await WaitFrame{};
        if (!Resources::HasModel(path)) {
            log::Error("加载资源失败，请检查路径{}", path);
            ResLoadGroupCall.erase(key);
            co_return;
        }
        // From now on this path serves the key, whatever path a later request brings.
        ResResObjs[key] = path;
    }
    co_await WaitFrame{};

    // Taken out first, so that a callback's own request starts a new list.
    const auto waiting = ResLoadGroupCall.extract(key);
    if (!waiting) {
        log::Error("加载资源找不到回调方法！！！");
        co_return;
    }
    for (const ResLoadAsyn& request : waiting.mapped()) {
        if (!request.callBack) continue;
        if (GameObject* copy = Resources::Instantiate(ResResObjs[key])) request.callBack(key, *copy, request.userdata);
    }
}

}  // namespace kerbside::KQBaseCore
