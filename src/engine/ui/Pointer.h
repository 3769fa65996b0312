#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

/// One finger on the interface.
struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition{0};  // In the pixels of Input.
    Vec2 screenDelta{0};     // Since the last frame.
    Vec2 position{0};        // In canvas units, which is the world space of interface objects.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// The base of the components that answer touches. A handler may destroy anything, itself included.
///
/// A touch lands on the top-most graphic that takes touches. From there up the hierarchy, the first object with a
/// running handler that takes presses gets the press, on all such handlers; the first that takes the drag gets that,
/// which ends a press on any other object without a click.
class PointerHandler : public Widget {
public:
    virtual bool TakesPresses() const { return true; }
    /// Asked once the finger has moved some way.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Always follows a down, wherever the finger is by then and even if the handler has been disabled.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger has slid off the pressed object.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// After the up, if the finger was lifted on the pressed object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Raises an object's touches as signals, for holds, drags and tap areas. It takes drags if they have a listener.
class PointerListener final : public PointerHandler {
public:
    Signal<const PointerEvent&> onDown, onUp, onExit, onClick, onBeginDrag, onDrag, onEndDrag;

private:
    bool TakesDrag(const PointerEvent&) const override {
        return onBeginDrag.Count() + onDrag.Count() + onEndDrag.Count() > 0;
    }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace kerbside
