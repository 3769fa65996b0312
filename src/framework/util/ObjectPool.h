#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace kerbside {

/// A fixed stock of inactive copies of a model. Those in stock go with the pool.
class ObjectPool {
public:
    ObjectPool(int initialBufferSize, const GameObject& model, std::string poolName);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    /// The copy that came back last, still inactive and under the pool's root. Null, with an error, when all are out.
    GameObject* Spawn();
    void Recycle(GameObject& obj);
    size_t Count() const { return objectStack.size(); }

private:
    std::vector<Handle<GameObject>> objectStack;
    Handle<GameObject> poolRoot;
};

}  // namespace kerbside
