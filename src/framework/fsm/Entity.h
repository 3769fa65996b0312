#pragma once

#include <vector>

#include "framework/fsm/Buffer.h"
#include "framework/fsm/FSMSystem.h"

namespace kerbside {

/// A scene object driven by a state machine and by buffers: the truck, a cleaner, a piece of garbage.
///
/// To end one, call Destroy() and drop its Owned pointer. Neither touches the scene object.
class Entity : public Object {
public:
    /// Constructs a T from `args`, then runs InitFSMSystem and OnConstructed.
    template <class T, class... Args>
    static Owned<T> Create(Args&&... args) {
        Owned<T> made(new T(std::forward<Args>(args)...));
        Entity& entity = *made;
        entity.InitFSMSystem();
        entity.OnConstructed();
        return made;
    }

    /// Steps the machine by `dt`, then the buffers by the frame time.
    virtual void Update(float dt);
    /// Destroys the current state, which stops the machine.
    virtual void Destroy();

    /// The new buffer; null if the entity has one of that id already.
    Buffer* AddBuffer(BufferID id);
    Buffer* GetBuffer(BufferID id) const;
    template <class T>
    T* GetBuffer(BufferID id) const {
        return dynamic_cast<T*>(GetBuffer(id));
    }
    bool RemoveBuffer(BufferID id);
    const std::vector<Owned<Buffer>>& BufferList() const { return bufferList; }

    void ExpireParts();

    Handle<GameObject> obj;
    FSMSystem fsm;

protected:
    explicit Entity(GameObject& object) : obj(&object) {}

    /// Makes and adds the states.
    virtual void InitFSMSystem() {}
    /// Set-up that must come after the first state was entered, or that calls virtual functions.
    virtual void OnConstructed() {}

private:
    std::vector<Owned<Buffer>> bufferList;
    size_t nextBuffer = 0;  // Where Update is in the list.
};

}  // namespace kerbside
