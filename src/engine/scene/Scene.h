#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Globals.h"
#include "engine/scene/GameObject.h"

namespace kerbside {

/// The moments of a frame at which the engine's services do their work, in order.
enum class Phase {
    // Each physics step: the components' OnPhysicsStep, then
    AfterPhysicsStep,
    // Then once a frame:
    Bodies,     // Bodies are placed between their last two steps.
    Interface,  // Touches reach the controls.
    // The components' OnFrame, then
    Routines,
    Tweens,
    Navigation,
    Animation,
    // The components' OnLateFrame, then
    Particles,
    Layout,
    EndOfFrame,
    Count
};

/// Owns the objects of the one scene and runs its frames.
class Scene {
public:
    static Scene& Get() { return Global<Scene>(); }

    /// Runs one frame that took `realSeconds`, then frees what died in it. Draws nothing.
    void RunFrame(double realSeconds);

    /// A service adds itself here when it is made.
    Signal<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    std::vector<GameObject*> Roots() const;
    /// The first active object of that name, or at that "a/b" path, anywhere in the scene.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const auto& root : roots) {
            if (search == Search::IncludeInactive || root->IsActiveSelf()) root->Collect(found, search);
        }
        return found;
    }
    int ObjectCount() const;

    /// Destroys every object.
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    template <class Matcher>
    GameObject* FindFirst(Matcher match) const;
    void Admit(Component& component);
    void StartNewcomers();
    void Tick(Component::Tick tick, void (Component::*callback)());
    void RunPhysicsSteps();

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Handle<Component>> newcomers;  // Enabled since the last tick.
    struct Ticker {
        int order;
        Handle<Component> component;
    };
    std::array<std::vector<Ticker>, Component::kTickCount> tickers;
    std::array<Signal<>, static_cast<size_t>(Phase::Count)> phases;
};

}  // namespace kerbside
