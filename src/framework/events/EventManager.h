#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"
#include "framework/events/NotificationKey.h"

namespace kerbside {

/// The bus for notifications (NotificationKey), each with one value. An observer drops all its subscriptions at once.
class EventManager final : public KQBaseCore::Singleton<EventManager> {
public:
    /// `selector` is `void OnX(const Value&)` or `void OnX()`, a method or a lambda.
    template <class Observer, class Function>
    void AddObserver(std::string_view name, Observer* observer, Function selector) {
        Events[std::string(name)].Add(observer, std::move(selector));
    }
    void PostNotification(std::string_view name, const Value& obj = {});
    void RemoveObserver(std::string_view name, const Object* observer);
    void RemoveAllObserver(const Object* observer);

    /// Drops every subscription.
    void Destory() { Events.clear(); }
    /// Logs how many observers each key has.
    void DebugInofs() const;
    /// For finding leaks.
    size_t ObserverCount() const;

private:
    using EventsObject = Signal<const Value&>;

    std::map<std::string, EventsObject, std::less<>> Events;
};

}  // namespace kerbside
