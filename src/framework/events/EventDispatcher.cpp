/*
 * Calls listeners by event id, from one table of permanent listeners and one of listeners that run
 * once. A dispatch runs the permanent ones first, then takes the one-time ones out of their table
 * and runs them.
 */
#include "framework/events/EventDispatcher.h"

#include "engine/core/Log.h"

namespace kerbside {

void EventDispatcher::AddTo(Table& table, std::string_view evtId, EventAction handler) {
    Listeners& listeners = table[std::string(evtId)];
    // The check covers one table, so the same handler may be both permanent and one-time for an
    // id.
    if (listeners.Contains(handler)) return log::Warning("{}多次添加重复事件", evtId);
    listeners.Add(std::move(handler));
}

void EventDispatcher::AddListener(std::string_view evtId, EventAction handler) {
    AddTo(mEventHandlers, evtId, std::move(handler));
}

void EventDispatcher::AddListenerOnce(std::string_view evtId, EventAction handler) {
    AddTo(mEventOnceHandlers, evtId, std::move(handler));
}

void EventDispatcher::RemoveListener(std::string_view evtId, const EventAction& handler) {
    for (Table* table : {&mEventHandlers, &mEventOnceHandlers}) {
        if (const auto entry = table->find(evtId); entry != table->end()) entry->second.Remove(handler);
    }
}

void EventDispatcher::DispatchEvent(std::string_view evtId, const Payload& paras) {
    const auto permanent = mEventHandlers.find(evtId);
    // RemoveListener can leave an empty entry behind, hence the count. Without a permanent
    // listener the call ends here, and one-time listeners stay registered.
    if (permanent == mEventHandlers.end() || permanent->second.Count() == 0) return;
    permanent->second(evtId, paras);

    // This lookup follows the permanent listeners, so a one-time listener that they add runs in
    // this same dispatch.
    if (const auto once = mEventOnceHandlers.find(evtId); once != mEventOnceHandlers.end()) {
        // The entry leaves the table before its listeners run, so one that dispatches the same
        // event again does not run twice, and one added meanwhile waits for a later dispatch.
        mEventOnceHandlers.extract(once).mapped()(evtId, paras);
    }
}

void EventDispatcher::ClearAll() {
    mEventHandlers.clear();
    mEventOnceHandlers.clear();
}

size_t EventDispatcher::ListenerCount() const {
    size_t count = 0;
    for (const Table* table : {&mEventHandlers, &mEventOnceHandlers}) {
        for (const auto& [evtId, listeners] : *table) count += listeners.Count();
    }
    return count;
}

}  // namespace kerbside
