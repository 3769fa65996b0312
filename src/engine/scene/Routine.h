#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace kerbside {

/// `co_await WaitSeconds{0.5f, Clock::Real}` in a routine.
struct WaitSeconds {
    float seconds = 0;
    Clock clock = Clock::Game;
};

/// `co_await WaitFrame{}` in a routine.
struct WaitFrame {};

/// The result type of a function that runs over several frames. Make it a method of its owner and give it arguments
/// by value; a lambda's captures would not outlive the first wait.
class Routine {
public:
    struct promise_type {
        WaitSeconds wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(WaitSeconds next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(WaitFrame) { return await_transform(WaitSeconds{}); }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

class RunningRoutine;

/// Runs the routine up to its first wait, and on from there in later frames. It ends with its owner; when that is a
/// component, also once the component's object is inactive.
Handle<RunningRoutine> StartRoutine(Object& owner, Routine routine);
void StopRoutine(const Handle<RunningRoutine>& routine);
void StopAllRoutines(const Object& owner);

}  // namespace kerbside
