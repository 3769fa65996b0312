#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "framework/base/Singleton.h"

namespace kerbside {

struct Sprite;

/// Makes copies of models and looks up sprites. What is missing is logged as an error.
class ResHelper final : public Singleton<ResHelper> {
public:
    /// A new copy of the model, with its authored local pose; null if there is no such model.
    GameObject* LoadModel(std::string_view path, GameObject* parent = nullptr);
    /// The same in a later frame. A missing model calls nothing, and nothing is made for an owner that has died.
    void LoadModelAsync(std::string_view path, Callback<GameObject&> onLoaded);
    /// Null if the atlas ("SpriteAtlas/Main") or its sprite is missing.
    const Sprite* LoadSpriteFromAtlas(std::string_view atlasFolder, std::string_view spriteName);

private:
    Routine LoadLater(std::string path, Callback<GameObject&> onLoaded);
};

}  // namespace kerbside
