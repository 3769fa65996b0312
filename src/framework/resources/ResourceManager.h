#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/scene/Routine.h"
#include "framework/base/Singleton.h"

namespace kerbside {
namespace KQBaseCore {

enum class ResType { UI, Config, Scene, Garbage };

/// Loads models over several frames, by key, so that one load serves every request for the same key.
class ResourceManager final : public SingleBehaviour<ResourceManager> {
public:
    /// Gets the key, its own copy of the model, and its user data.
    using LoadCallback = Callback<int, GameObject&, const Value&>;

    /// The key is `rtype` * 1000 + `childEnumType`. A missing model is logged, and its requests are dropped.
    void Load(std::string path, ResType rtype, int childEnumType, Value userdata, LoadCallback callBack);
    /// The routine that Load starts on the manager.
    Routine LoadPrefabAsnyromRes(std::string path, ResType rtype, int childEnumType, Value userdata,
                                 LoadCallback callBack);

private:
    struct ResLoadAsyn {
        Value userdata;
        LoadCallback callBack;
    };

    /// Its routines end here, so nothing would serve the waiting requests.
    void OnDisabled() override { ResLoadGroupCall.clear(); }

    std::map<int, std::string> ResResObjs;  // The model that each key has loaded.
    std::map<int, std::vector<ResLoadAsyn>> ResLoadGroupCall;
};

}  // namespace KQBaseCore

using KQBaseCore::ResourceManager;
using KQBaseCore::ResType;

}  // namespace kerbside
