#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"
#include "framework/events/EventID.h"

namespace kerbside {

/// A listener: `void OnX(std::string_view evtId, const Payload& paras)`, or just `void OnX()`.
using EventAction = Callback<std::string_view, const Payload&>;

/// The bus for game events (EventID), analytics names and sound names. Listeners run at once, in the order in which
/// they were added, and go with their owners.
class EventDispatcher final : public Singleton<EventDispatcher> {
public:
    /// The same method of the same owner is refused with a warning.
    void AddListener(std::string_view evtId, EventAction handler);
    /// Runs once, at the first dispatch at which the id also has a permanent listener.
    void AddListenerOnce(std::string_view evtId, EventAction handler);
    /// During a dispatch, the listener still runs in that dispatch.
    void RemoveListener(std::string_view evtId, const EventAction& handler);

    template <class Owner, class Function>
    void AddListener(std::string_view evtId, Owner* owner, Function function) {
        AddListener(evtId, {owner, std::move(function)});
    }
    template <class Owner, class Method>
    void RemoveListener(std::string_view evtId, Owner* owner, Method method) {
        RemoveListener(evtId, {owner, method});
    }

    void DispatchEvent(std::string_view evtId, const Payload& paras = {});
    void ClearAll();

    /// For finding leaks.
    size_t ListenerCount() const;

private:
    using Listeners = Signal<std::string_view, const Payload&>;
    using Table = std::map<std::string, Listeners, std::less<>>;

    static void AddTo(Table& table, std::string_view evtId, EventAction handler);

    Table mEventHandlers, mEventOnceHandlers;
};

}  // namespace kerbside
