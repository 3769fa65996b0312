/*
 * Raises a component's lifecycle callbacks by comparing its flags with its object's state. Each
 * flag changes before the callback it guards, so a callback may call back in.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace kerbside {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Remove() {
    if (finished) return;
    Finish();
    owner->Release(*this);
}

void Component::Refresh() {
    if (finished) return;
    if (!created && owner->IsActiveInHierarchy()) {
        created = true;
        OnCreated();
        // OnCreated may have removed the component, and enabling it now would come after its
        // OnDestroyed.
        if (finished) return;
    }
    const bool shouldRun = enabled && owner->IsActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Scene::Get().Admit(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}

void Component::Finish() {
    if (finished) return;
    finished = true;
    if (std::exchange(running, false)) OnDisabled();
    if (created) OnDestroyed();
}

}  // namespace kerbside
