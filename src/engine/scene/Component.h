#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace kerbside {

class Fields;
class GameObject;
enum class Keep;

/// Behaviour or data attached to a scene object. A component that content may name, or that a copy of its object
/// should carry, lists its authored fields in Describe and registers itself with KERBSIDE_COMPONENT (see Fields.h).
class Component : public Object {
public:
    GameObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy: only then does it get frames and physics steps.
    bool IsRunning() const { return running; }

    /// Removes the component from its object. Safe from inside its own callbacks.
    void Remove();

    /// Names the authored fields: `fields("timeForFix", timeForFix);`
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// The fields of a whole new model or copy have been read, whether it is active or not. Comes before OnCreated.
    virtual void OnLoaded() {}
    /// At once if the object is active, otherwise at its first activation.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only if it was created. Handles to it and to the objects that go with it are still good.
    virtual void OnDestroyed() {}
    /// The object's world pose has changed since it was last read. Only take note: do not change the scene here.
    virtual void OnMoved() {}
    virtual void OnParentChanged(Keep /*kept*/) {}
    virtual void OnLayerChanged() {}

    /// Among components, lower runs earlier in a frame or step; equals run in the order in which they started.
    virtual int FrameOrder() const { return 0; }

private:
    friend class GameObject;
    friend class Scene;

    enum Tick : uint8_t { kPhysicsStep, kFrame, kLateFrame, kTickCount };

    // Override these to be called. The defaults take the component off the scene's list, so scenery costs nothing.
    virtual void OnPhysicsStep() { wanted[kPhysicsStep] = false; }
    virtual void OnFrame() { wanted[kFrame] = false; }
    /// After all movement and animation of the frame.
    virtual void OnLateFrame() { wanted[kLateFrame] = false; }

    /// Raises the callbacks that bring the component in line with its own and its object's state.
    void Refresh();
    void Finish();

    GameObject* owner = nullptr;
    bool enabled = true, created = false, running = false, started = false, finished = false;
    bool wanted[kTickCount] = {true, true, true};
    bool listed[kTickCount] = {};
};

}  // namespace kerbside
