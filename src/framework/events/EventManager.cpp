/*
 * Notifications are delivered by looking up a key's Signal in the Events map and calling it with
 * one value. Removing observers empties the Signal but leaves the key in place; only Destory
 * erases keys. A post to an unknown key does nothing.
 */
#include "framework/events/EventManager.h"

#include "engine/core/Log.h"

namespace kerbside {

void EventManager::PostNotification(std::string_view name, const Value& obj) {
    if (const auto entry = Events.find(name); entry != Events.end()) entry->second(obj);
}

void EventManager::RemoveObserver(std::string_view name, const Object* observer) {
    if (const auto entry = Events.find(name); entry != Events.end()) entry->second.RemoveAll(observer);
}

void EventManager::RemoveAllObserver(const Object* observer) {
    // RemoveObserver erases no map entry, which keeps this iteration valid.
    for (const auto& [name, observers] : Events) RemoveObserver(name, observer);
}

void EventManager::DebugInofs() const {
    for (const auto& [name, observers] : Events) log::Error("AddObserver: key:{} value:{}", name, observers.Count());
}

size_t EventManager::ObserverCount() const {
    size_t count = 0;
    for (const auto& [name, observers] : Events) count += observers.Count();
    return count;
}

}  // namespace kerbside
