#pragma once

#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"
#include "services/analytics/AnalyticsListener.h"
#include "services/outside/OutsideServices.h"

namespace kerbside {

/// Sends each event to every analytics service, in the form that the service takes.
class AnalyticsSdkManager final : public Singleton<AnalyticsSdkManager> {
public:
    /// Starts listening for the game's events.
    void Init() { listener.Init(); }

    void LogEvent(std::string_view name, const EventParameters& parameters = {});
    /// To the event log, and then to the attribution service unless that has stopped.
    void AppsFlyerLogEvent(std::string_view eventName, const EventTexts& info);
    void FlurryLogEvent(std::string_view eventName, const EventTexts& info);

private:
    AnalyticsListener listener;
};

/// The wrapper of the app-events service. Events are dropped until that has started.
class FacebookSdkManager final : public Singleton<FacebookSdkManager> {
public:
    void Init();
    void LogEvent(std::string_view name, const EventParameters& parameters = {});
    /// Takes names and values in turn. A name that is not a text is logged and skipped with its value.
    void LogEventPairs(std::string_view name, const Payload& namesAndValues);

private:
    void OnAppPause(bool paused);
};

/// The wrapper of the design-events service, which takes an event and its parameters as one id.
class GameAnalyticsManager final : public Singleton<GameAnalyticsManager> {
public:
    void Init();
    void LogEvent(std::string_view name, const EventParameters& parameters = {});
    /// One part of an id: the ASCII letters and digits among the first 63 characters.
    static std::string LogHandle(std::string_view data);
};

/// The wrapper of the event-logging service.
class FlurrySDKManager final : public Singleton<FlurrySDKManager> {
public:
    FlurrySDKManager();

    void Init();
    void LogEvent(std::string_view eventId, const EventTexts& parameters);

private:
    std::string FLURRY_API_KEY;
};

}  // namespace kerbside
