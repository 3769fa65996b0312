#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kerbside {

/// Names one object for as long as it lives. A slot is reused, its generation never.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names nothing.

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

    static constinit inline std::vector<uint32_t> generations;
};

/// The base of everything that a Handle can point at or that can own a callback.
///
/// An object dies in two steps. Expire() makes it dead at once: its handles read as empty and its callbacks no longer
/// fire. Its memory can go later (see Retire), so it may be in the middle of one of its own calls when it dies.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }
    void Expire();

    /// How many objects are alive; for finding leaks.
    static size_t LiveCount();

private:
    ObjectId id;
};

/// A weak reference that reads as empty from the moment its target dies. T may be incomplete where a handle is
/// declared, copied or read.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : target(object), id(object ? object->Id() : ObjectId{}) {}
    template <class Derived>
    Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*> : Handle(other.Get()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    /// For targets that cannot be gone, such as a window's own controls. Otherwise test Get().
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return id.IsAlive(); }

    ObjectId Id() const { return id; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    ObjectId id;
};

/// Makes the object dead now and frees it at the end of the frame.
void Retire(std::unique_ptr<Object> object);

/// Frees what was retired. Called between frames, when no retired object can be on the stack.
void FreeRetired();

}  // namespace kerbside
