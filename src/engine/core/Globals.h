#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace kerbside {

namespace detail {

template <class T>
inline T* globalSlot = nullptr;

void RememberGlobal(void (*drop)());

}  // namespace detail

/// The run's one T, or null if nothing has asked for it yet.
template <class T>
T* FindGlobal() {
    return detail::globalSlot<T>;
}

/// Frees the run's one T now.
template <class T>
void DropGlobal() {
    delete std::exchange(detail::globalSlot<T>, nullptr);
}

/// Makes `instance` the run's one T. This is how a test or a tool replaces a service.
template <class T>
T& SetGlobal(std::unique_ptr<T> instance) {
    DropGlobal<T>();
    detail::globalSlot<T> = instance.release();
    detail::RememberGlobal(&DropGlobal<T>);
    return *detail::globalSlot<T>;
}

/// The run's one T, made on first use. An interface names its usual implementation with a static MakeDefault().
///
/// All state that outlives a call is kept this way, never in a static variable, so that ResetGlobals can start afresh.
template <class T>
T& Global() {
    if (T* existing = FindGlobal<T>()) return *existing;
    if constexpr (requires { T::MakeDefault(); }) {
        return SetGlobal<T>(T::MakeDefault());
    } else {
        return SetGlobal(std::make_unique<T>());
    }
}

/// Ends the run: destroys the scene, then frees every global, the youngest first. Never call it inside a frame.
void ResetGlobals();

}  // namespace kerbside
