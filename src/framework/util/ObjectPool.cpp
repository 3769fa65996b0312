/*
 * Keeps handles to parked copies on a stack, with the copies under one root object. The
 * constructor fills the stock through Recycle, the same way that used copies return. A spawned
 * copy that is left under the root is destroyed with it.
 */
#include "framework/util/ObjectPool.h"

#include "engine/core/Log.h"

namespace kerbside {

ObjectPool::ObjectPool(int initialBufferSize, const GameObject& model, std::string poolName)
    : poolRoot(&GameObject::Create(std::move(poolName))) {
    for (int i = 0; i < initialBufferSize; ++i) Recycle(model.Clone());
}

ObjectPool::~ObjectPool() {
    if (poolRoot) poolRoot->Destroy();
}

GameObject* ObjectPool::Spawn() {
    while (!objectStack.empty()) {
        GameObject* object = objectStack.back().Get();
        objectStack.pop_back();
        if (object) return object;
    }
    log::Error("error, no obj can spawn now");
    return nullptr;
}

void ObjectPool::Recycle(GameObject& obj) {
    objectStack.emplace_back(&obj);
    obj.SetActive(false);
    obj.SetParent(poolRoot.Get());
}

}  // namespace kerbside
