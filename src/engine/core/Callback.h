#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace kerbside {

/// A function with an owner. Calling it does nothing once the owner has died, or when it is empty.
///
///     Action{this, &Shop::OnClickForClose}
///     Callback<bool>{this, [this](bool watched) { ... }}
///
/// Two callbacks are equal when they name the same method of the same owner; one made from a lambda equals nothing.
/// A method or lambda may leave out the arguments altogether. Capture the owner and handles, never other raw pointers.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* ownedBy, Function function) : owner(ownedBy ? ownedBy->Id() : ObjectId{}) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof method);
            std::memcpy(method.data(), &function, sizeof function);
            call = Adapt(std::bind_front(function, ownedBy));
        } else {
            call = Adapt(std::move(function));
        }
    }

    void operator()(Args... args) const {
        if (!owner.IsAlive()) return;
        const auto running = call;  // The function may overwrite this callback.
        (*running)(std::forward<Args>(args)...);
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return owner.IsAlive(); }
    ObjectId OwnerId() const { return owner; }
    bool IsOwnedBy(const Object* object) const { return object && owner == object->Id(); }
    bool operator==(const Callback& other) const {
        return method != Method{} && owner == other.owner && method == other.method;
    }

private:
    using Method = std::array<std::byte, 2 * sizeof(void*)>;
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<Stored> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return std::make_shared<Stored>(std::move(function));
        } else {
            return std::make_shared<Stored>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    ObjectId owner;
    Method method{};
    std::shared_ptr<Stored> call;
};

using Action = Callback<>;

/// A list of listeners, raised in the order in which they were added. Listeners go with their owners.
///
/// It is raised over a copy: a listener added meanwhile waits for the next time, and one removed meanwhile still runs
/// if its owner lives.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        if (listeners.size() == listeners.capacity()) std::erase_if(listeners, std::logical_not{});
        listeners.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener{owner, std::move(function)});
    }

    void Remove(const Listener& listener) { std::erase(listeners, listener); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener{owner, method});
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(listeners, [owner](const Listener& each) { return each.IsOwnedBy(owner); });
    }
    void Clear() { listeners.clear(); }

    bool Contains(const Listener& listener) const {
        for (const Listener& each : listeners) {
            if (each == listener) return true;
        }
        return false;
    }
    /// The number of listeners whose owners live.
    size_t Count() const {
        size_t count = 0;
        for (const Listener& each : listeners) count += each ? 1 : 0;
        return count;
    }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace kerbside
