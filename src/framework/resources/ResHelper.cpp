/*
 * Hands out model copies and sprites, and logs what cannot be found. The asynchronous load is
 * LoadModel run from a routine on this helper, one frame later.
 */
#include "framework/resources/ResHelper.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

GameObject* ResHelper::LoadModel(std::string_view path, GameObject* parent) {
    GameObject* model = Resources::Instantiate(path, parent);
    if (!model) log::Error("error, no model at {}", path);
    return model;
}

void ResHelper::LoadModelAsync(std::string_view path, Callback<GameObject&> onLoaded) {
    // The path is copied, because the routine runs on after the caller's view may have gone.
    StartRoutine(*this, LoadLater(std::string(path), std::move(onLoaded)));
}

Routine ResHelper::LoadLater(std::string path, Callback<GameObject&> onLoaded) {
    co_await WaitFrame{};
    // An empty callback that still has an owner id has lost its owner, so no copy is made for it.
    if (!onLoaded && onLoaded.OwnerId() != ObjectId{}) co_return;
    if (GameObject* model = LoadModel(path)) onLoaded(*model);
}

const Sprite* ResHelper::LoadSpriteFromAtlas(std::string_view atlasFolder, std::string_view spriteName) {
    const Sprite* sprite = FindSprite(atlasFolder, spriteName);
    if (!sprite) log::Error("error get sprite {} from {}", spriteName, atlasFolder);
    return sprite;
}

}  // namespace kerbside
