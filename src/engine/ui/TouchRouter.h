#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace kerbside {

struct Touch;

/// Follows each finger that lands on the interface and tells the handlers that it concerns (see PointerHandler).
class TouchRouter {
public:
    void Update();

private:
    using Handlers = std::vector<Handle<PointerHandler>>;

    struct Finger {
        PointerEvent event;
        Handle<GameObject> touched;  // The graphic that it landed on.
        Handle<GameObject> pressed;
        Handlers pressHandlers, dragHandlers;
        bool moved = false;  // Further than a tap wobbles.
        bool over = true;
    };

    void Land(const Touch& touch);
    void Follow(Finger& finger, const Touch& touch);
    void TryDrag(Finger& finger);
    void Lift(const Finger& finger, bool mayClick);
    bool IsHeld(const GameObject& object) const;

    std::vector<Finger> fingers;
};

}  // namespace kerbside
