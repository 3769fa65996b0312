#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/DateTime.h"

// The outside services, as far as the game's wrappers need them. The game is offline, so these only tell the
// ServiceSink what they were asked. Each is reached as Global<T>().

namespace kerbside {

using EventValue = std::variant<int, int64_t, double, std::string>;
using EventParameters = OrderedMap<std::string, EventValue>;
using EventTexts = OrderedMap<std::string, std::string>;

/// Numbers in decimal.
std::string ToText(const EventValue& value);

/// Finds adverts. It always has a video ready and never fails a load.
class MediationService {
public:
    struct Options {
        bool clientSideCallbacks = false, trackNetworkState = false;
    };

    void Configure(Options options);
    void ValidateIntegration();
    void Start(std::string_view appKey);
    void OnApplicationPause(bool paused);

    bool IsRewardedVideoAvailable() const { return true; }
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialLoaded; }
    /// Of the standard size.
    void LoadBanner(bool atTop);
    void DisplayBanner();
    void HideBanner();

    Signal<int> interstitialLoadFailed;  // The error's code.
    Signal<> bannerLoaded;
    Signal<const std::string&> bannerLoadFailed;  // The error's text.

private:
    bool interstitialLoaded = false;
};

class AppEventsService {
public:
    void Start(const Action& onStarted);
    void EnableAutomaticEvents();
    void ActivateApp();
    void LogAppEvent(std::string_view name, const EventParameters& parameters);

    bool isInitialised = false;
};

class DesignEventsService {
public:
    void Initialise();
    void NewDesignEvent(std::string_view id);
};

class EventLogService {
public:
    struct Options {
        bool crashReporting = false, ownLogging = false, verbose = false, messaging = false;
    };

    void Start(Options options, std::string_view apiKey);
    /// These return the status of the record.
    std::string LogEvent(std::string_view name);
    std::string LogEvent(std::string_view name, const EventTexts& parameters);
};

/// It needs no start.
class AttributionService {
public:
    void SendEvent(std::string_view name, const EventTexts& values);

    bool isStopped = false;
};

class NotificationService {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 0;
    };
    struct Notification {
        std::string text, smallIcon;
        DateTime fireTime;
    };

    bool Initialise();
    void RegisterChannel(const Channel& channel);
    void Send(const Notification& notification, std::string_view channelId);
    void CancelAll();

    bool isReady = true;  // What Initialise answers.
};

}  // namespace kerbside
