#pragma once

#include <typeinfo>

#include "engine/core/Globals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/base/Names.h"

// The four bases of the game's managers. All keep their instance in a Global, so ResetGlobals starts them afresh.
// A manager needs a public default constructor.

namespace kerbside {

/// A plain manager, made on first use. Its constructor must not ask for its own Instance().
template <class T>
class Singleton : public Object {
public:
    static T& Instance() { return Global<T>(); }
};

/// A manager that gets frames: a component, made on first use on a scene object named after its class.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        for (T* authored : Scene::Get().FindComponents<T>(Search::IncludeInactive)) authored->Owner().Destroy();

        GameObject& object = GameObject::Create(TypeName(typeid(T)));
        object.SetActive(false);  // So that Instance() already answers in OnCreated.
        T& made = object.AddComponent<T>();
        Global<Slot>().instance = &made;
        object.SetActive(true);
        return made;
    }
    /// The instance without making it; for code that runs while the scene is torn down.
    static T* Existing() { return Global<Slot>().instance.Get(); }

private:
    struct Slot {
        Handle<T> instance;
    };
};

namespace KQBaseCore {

/// A plain manager, made on first use, with a set-up hook.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        if (T* existing = FindGlobal<T>()) return *existing;
        T& made = Global<T>();
        static_cast<Singleton&>(made).Init();
        return made;
    }
    /// Frees the instance now; the next use makes a new one.
    static void Depose() { DropGlobal<T>(); }

protected:
    virtual void Init() {}
};

/// A manager that is authored into the scene. An override of OnCreated calls this one first.
template <class T>
class SingleBehaviour : public Component {
public:
    /// The one created last; null before the scene has one.
    static T* Instance() { return Global<Slot>().instance.Get(); }

protected:
    void OnCreated() override { Global<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        Handle<T> instance;
    };
};

}  // namespace KQBaseCore

using KQBaseCore::SingleBehaviour;

}  // namespace kerbside
