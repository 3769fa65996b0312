/*
 * Connects the game's event dispatcher to the analytics senders. A table generated from
 * AnalyticsEvents.inc gives each event its name, payload kind and parameter names. Init subscribes
 * to every event that is to be sent; when one arrives, Send pairs payload values with names by
 * position, converts them and passes the result to AnalyticsSdkManager.
 */
#include "services/analytics/AnalyticsListener.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "framework/events/EventDispatcher.h"
#include "services/analytics/AnalyticsSenders.h"

namespace kerbside {
namespace {

/// How an event's payload becomes its parameters.
enum class Kind {
    Unsent,     // Nobody listens to it.
    Bare,       // No parameters.
    Int,        // Ints.
    Long,       // Ints, widened.
    Text,       // The text forms of anything that has one.
    ParsedInt,  // The same, read as an int.
};

struct Event {
    std::string_view name;
    Kind kind;
    // Holds up to five names. Unused places stay empty and mark the end of the list for Send.
    std::array<std::string_view, 5> parameters;
};

// Built from the same list as the AnalyticsEventID constants, so the names subscribed to match the
// names posted.
constexpr Event kEvents[] = {
#define KERBSIDE_EVENT(name, kind, ...) {#name, Kind::kind, {__VA_ARGS__}},
#include "services/analytics/AnalyticsEvents.inc"
#undef KERBSIDE_EVENT
};

// Covers texts, ints, floats and doubles; any other type gives no value, which makes Send drop the
// event.
std::optional<std::string> TextForm(const Value& value) {
    if (value.Is<std::string>()) return value.AsText();
    if (value.Is<int>()) return fmt::format("{}", value.AsInt());
    if (value.Is<float>()) return fmt::format("{}", value.AsFloat());
    if (value.Is<double>()) return fmt::format("{}", value.AsDouble());
    return std::nullopt;
}

std::optional<EventValue> Convert(const Value& value, Kind kind) {
    if (kind == Kind::Text) return TextForm(value);
    if (kind == Kind::ParsedInt) return ParseNumber<int>(TextForm(value).value_or(""));
    if (!value.Is<int>()) return std::nullopt;
    // Widening changes the type stored in the EventValue, not the number.
    return kind == Kind::Long ? EventValue(int64_t{value.AsInt()}) : EventValue(value.AsInt());
}

void Send(const Event& event, const Payload& payload) {
    EventParameters parameters;
    for (const std::string_view name : event.parameters) {
        if (name.empty()) break;
        // The count of parameters stored so far is also the payload index. For two names and the
        // payload {3, 7}, the first reads index 0 and the second index 1. This needs distinct
        // names within an event, as a repeated one would not raise the count.
        std::optional<EventValue> value = Convert(payload[parameters.Size()], event.kind);
        // One unusable value abandons the whole event, so no sender receives it with parameters
        // missing.
        if (!value) return log::Error("The analytics event {} has no usable value for {}", event.name, name);
        parameters[std::string(name)] = std::move(*value);
    }
    AnalyticsSdkManager::Instance().LogEvent(event.name, parameters);
}

}  // namespace

void AnalyticsListener::Init() {
    // Sets the flag while testing it; a second subscription would send each event twice.
    if (std::exchange(isInit, true)) return;
    for (const Event& event : kEvents) {
        if (event.kind == Kind::Unsent) continue;
        // Capturing by reference is sound because the table has static lifetime and outlasts Init.
        EventDispatcher::Instance().AddListener(
            event.name, this, [&event](std::string_view /*evtId*/, const Payload& payload) { Send(event, payload); });
    }
}

}  // namespace kerbside
