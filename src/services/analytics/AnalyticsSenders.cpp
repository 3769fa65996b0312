/*
 * Passes each analytics event on to several outside services, reshaped for each.
 * AnalyticsSdkManager::LogEvent is the entry: it makes a text copy of the parameters, picks a
 * route by their number, and finishes with the event log and attribution. The wrappers hold little
 * state and reach their services through Global. Their Init calls belong at startup, and app
 * events are dropped until that service reports itself initialised.
 */
#include "services/analytics/AnalyticsSenders.h"

#include "engine/platform/AppInfo.h"
#include "framework/base/UtilsLog.h"
#include "game/AppManager.h"
#include "services/FirebaseSdkManager.h"

namespace kerbside {
namespace {

/// An event with more parameters than this makes no design event.
constexpr size_t kMostDesignParameters = 4;

// Shared by the first start and by a later start on resume, so both switch on automatic events
// before activating.
void ActivateWithAutomaticEvents() {
    Global<AppEventsService>().EnableAutomaticEvents();
    Global<AppEventsService>().ActivateApp();
}

// Floats become doubles, and a value that is neither number nor text becomes an empty text.
EventValue ToEventValue(const Value& value) {
    if (value.Is<int>()) return value.AsInt();
    if (value.Is<float>() || value.Is<double>()) return value.AsDouble();
    return value.Is<std::string>() ? value.AsText() : "";
}

}  // namespace

void AnalyticsSdkManager::LogEvent(std::string_view name, const EventParameters& parameters) {
    EventTexts texts;
    std::string debugLine = fmt::format("打点事件:{}", name);
    for (const auto& [key, value] : parameters) {
        // The text copies serve the debug line, the pair list for long events, and the event log
        // and attribution at the end.
        texts[key] = ToText(value);
        debugLine += fmt::format(" {} {}", key, texts[key]);
    }
    UtilsLog::LogError(debugLine);

    // An event with 4 parameters still takes this branch. One with 5 goes to the app events as
    // pairs and makes no design event.
    if (parameters.Size() <= kMostDesignParameters) {
        FirebaseSdkManager::Instance().LogEvent(name, parameters);
        FacebookSdkManager::Instance().LogEvent(name, parameters);
        GameAnalyticsManager::Instance().LogEvent(name, parameters);
    } else {
        // The longest events, all of texts, go to the app events as names and values in turn.
        Payload namesAndValues;
        // Two entries a=1 and b=x become the list a, 1, b, x, which LogEventPairs reads back two
        // at a time.
        for (const auto& [key, text] : texts) {
            namesAndValues.Add(key);
            namesAndValues.Add(text);
        }
        FacebookSdkManager::Instance().LogEventPairs(name, namesAndValues);
    }
    // Outside the branches, so events of any length get here.
    AppsFlyerLogEvent(name, texts);
}

void AnalyticsSdkManager::AppsFlyerLogEvent(std::string_view eventName, const EventTexts& info) {
    // Comes before the check below, so a stopped attribution service does not silence the event
    // log.
    FlurryLogEvent(eventName, info);
    AttributionService& attribution = Global<AttributionService>();
    if (!attribution.isStopped) attribution.SendEvent(eventName, info);
}

void AnalyticsSdkManager::FlurryLogEvent(std::string_view eventName, const EventTexts& info) {
    FlurrySDKManager::Instance().LogEvent(eventName, info);
}

void FacebookSdkManager::Init() {
    // Activation waits in the callback, because the service may not be ready when Start returns.
    Global<AppEventsService>().Start({this, [] {
                                          log::Info("App events started");
                                          ActivateWithAutomaticEvents();
                                      }});
    AppManager::Instance().RegisterAppPauseAct({this, &FacebookSdkManager::OnAppPause});
}

void FacebookSdkManager::OnAppPause(bool paused) {
    if (paused) return;
    AppEventsService& service = Global<AppEventsService>();
    // On each return to the foreground a running service is activated again. One that has not
    // initialised is started again, so a failed start gets another chance.
    service.isInitialised ? service.ActivateApp() : service.Start({this, ActivateWithAutomaticEvents});
}

void FacebookSdkManager::LogEvent(std::string_view name, const EventParameters& parameters) {
    AppEventsService& service = Global<AppEventsService>();
    if (service.isInitialised) service.LogAppEvent(name, parameters);
}

void FacebookSdkManager::LogEventPairs(std::string_view name, const Payload& namesAndValues) {
    // LogEvent checks this too; testing here avoids building parameters, and logging bad names,
    // for an event that would be dropped.
    if (!Global<AppEventsService>().isInitialised) return;
    EventParameters parameters;
    // The bound needs a complete pair: with 5 elements it reads 0 and 1, then 2 and 3, and ignores
    // the last. A repeated name keeps its later value.
    for (size_t i = 0; i + 1 < namesAndValues.Size(); i += 2) {
        const std::string key = ToText(ToEventValue(namesAndValues[i]));
        // The type is tested as well as the text, because a number used as a name would also give
        // a non-empty key.
        if (namesAndValues[i].Is<std::string>() && !key.empty()) {
            parameters[key] = ToEventValue(namesAndValues[i + 1]);
        } else {
            log::Error(" fetal error: {}: key is not string:{}", name, key);
        }
    }
    LogEvent(name, parameters);
}

void GameAnalyticsManager::Init() {
    Global<DesignEventsService>().Initialise();
}

void GameAnalyticsManager::LogEvent(std::string_view name, const EventParameters& parameters) {
    // The name is filtered just when parameters follow. "level_up" alone stays as it is, while
    // with city=3 the id becomes "levelup:city3".
    std::string id = parameters.IsEmpty() ? std::string(name) : LogHandle(name);
    for (const auto& [key, value] : parameters) {
        // Texts are filtered like names, so a colon inside one cannot add a part to the id.
        // Numbers go in as ToText writes them.
        const std::string* text = std::get_if<std::string>(&value);
        id += fmt::format(":{}{}", LogHandle(key), text ? LogHandle(*text) : ToText(value));
    }
    Global<DesignEventsService>().NewDesignEvent(id);
}

std::string GameAnalyticsManager::LogHandle(std::string_view data) {
    constexpr int kMostCharacters = 63;
    std::string part;
    int characters = 0;
    for (const char byte : data) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character, so counting the others counts
        // characters and not bytes.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        // Dropped characters count towards the limit too: 63 underscores followed by a letter give
        // an empty part. "Zoé_7" counts as 5 characters and gives "Zo7".
        if (startsCharacter && ++characters > kMostCharacters) break;
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) part += byte;
    }
    return part;
}

FlurrySDKManager::FlurrySDKManager() : FLURRY_API_KEY(AppInfo::Get().Text("eventLogApiKey")) {}

void FlurrySDKManager::Init() {
    Global<EventLogService>().Start({.crashReporting = true, .verbose = true}, FLURRY_API_KEY);
}

void FlurrySDKManager::LogEvent(std::string_view eventId, const EventTexts& parameters) {
    EventLogService& service = Global<EventLogService>();
    // The service's answer goes to the log. An event without parameters uses the shorter call
    // instead of passing an empty set.
    UtilsLog::Log(parameters.IsEmpty() ? service.LogEvent(eventId) : service.LogEvent(eventId, parameters));
}

}  // namespace kerbside
