#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace kerbside {

/// Retires an object. One that has parts with callbacks of their own takes them along in ExpireParts().
struct Retirer {
    template <class T>
    void operator()(T* object) const {
        if constexpr (requires { object->ExpireParts(); }) object->ExpireParts();
        Retire(std::unique_ptr<Object>(object));
    }
};

/// The one owner of an entity, state, buffer, window or area. Dropping it makes the object dead at once and frees it
/// at the end of the frame, so it may be dropped from inside the object's own call. Everyone else keeps a Handle.
template <class T>
using Owned = std::unique_ptr<T, Retirer>;

}  // namespace kerbside
