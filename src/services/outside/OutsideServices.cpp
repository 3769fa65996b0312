/*
 * Stands in for the outside services by writing down what each was asked. A method words its call
 * as one short text, Report adds the service's name, and ServiceSink hands the line to its
 * listener if it has one. Little happens beyond that: an interstitial counts as loaded once asked
 * for, a banner load raises its signal, and the app events service marks itself started and calls
 * back. The answers given to callers are fixed or come from a public field.
 */
#include "services/outside/OutsideServices.h"

#include <fmt/core.h>

#include "services/outside/ServiceSink.h"

namespace kerbside {
namespace {

constexpr std::string_view kAdverts = "adverts", kAppEvents = "app-events", kDesignEvents = "design-events",
                           kEventLog = "event-log", kAttribution = "attribution", kNotifications = "notifications";

// The format string is checked against the arguments at compile time, so a placeholder without a
// matching argument does not build.
template <class... Args>
void Report(std::string_view service, fmt::format_string<Args...> call, Args&&... args) {
    ServiceSink::Get().Report(service, fmt::format(call, std::forward<Args>(args)...));
}

/// {a=1, b="text"}
template <class T>
std::string Describe(const OrderedMap<std::string, T>& parameters) {
    std::string list;
    for (const auto& [name, content] : parameters) {
        // Copying into an EventValue lets one body serve both EventTexts and EventParameters,
        // since holds_alternative and ToText need the variant.
        const EventValue value = content;
        const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
        // The list is still empty only before the first entry, so that one gets no comma. An empty
        // map ends up as {}.
        list += fmt::format("{}{}={}{}{}", list.empty() ? "" : ", ", name, quote, ToText(value), quote);
    }
    return "{" + list + "}";
}

// Keeps the key itself out of the line: only whether there is one is told.
std::string_view DescribeKey(std::string_view key) {
    return key.empty() ? "without a key" : "with a key";
}

}  // namespace

// The generic lambda is built once for each type in the variant, so a new type there must be one
// that fmt can format. Text comes back without quotes; Describe adds those.
std::string ToText(const EventValue& value) {
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

void MediationService::Configure(Options options) {
    Report(kAdverts, "configure clientSideCallbacks={} trackNetworkState={}", options.clientSideCallbacks,
           options.trackNetworkState);
}

void MediationService::ValidateIntegration() {
    Report(kAdverts, "validate");
}

void MediationService::Start(std::string_view appKey) {
    Report(kAdverts, "start {}", DescribeKey(appKey));
}

void MediationService::OnApplicationPause(bool paused) {
    Report(kAdverts, "{}", paused ? "pause" : "resume");
}

void MediationService::LoadInterstitial() {
    Report(kAdverts, "load interstitial");
    interstitialLoaded = true;
}

void MediationService::LoadBanner(bool atTop) {
    Report(kAdverts, "load banner at the {}", atTop ? "top" : "bottom");
    // Listeners run inside this call, so they must be connected before the banner is asked for.
    bannerLoaded();
}

void MediationService::DisplayBanner() {
    Report(kAdverts, "display banner");
}

void MediationService::HideBanner() {
    Report(kAdverts, "hide banner");
}

void AppEventsService::Start(const Action& onStarted) {
    Report(kAppEvents, "start");
    // Set before the callback, so that code run by it already sees the service as started.
    isInitialised = true;
    onStarted();
}

void AppEventsService::EnableAutomaticEvents() {
    Report(kAppEvents, "enable automatic events");
}

void AppEventsService::ActivateApp() {
    Report(kAppEvents, "activate");
}

void AppEventsService::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    // An event without parameters ends at its name, with no trailing space or empty braces.
    Report(kAppEvents, "log {}{}", name, parameters.IsEmpty() ? "" : " " + Describe(parameters));
}

void DesignEventsService::Initialise() {
    Report(kDesignEvents, "start");
}

void DesignEventsService::NewDesignEvent(std::string_view id) {
    Report(kDesignEvents, "log {}", id);
}

void EventLogService::Start(Options options, std::string_view apiKey) {
    Report(kEventLog, "start {} crashReporting={} ownLogging={} verbose={} messaging={}", DescribeKey(apiKey),
           options.crashReporting, options.ownLogging, options.verbose, options.messaging);
}

std::string EventLogService::LogEvent(std::string_view name) {
    Report(kEventLog, "log {}", name);
    return "recorded";
}

std::string EventLogService::LogEvent(std::string_view name, const EventTexts& parameters) {
    // Folds the parameters into the name, so the other overload makes the single report. The name
    // open with a=1 is logged as: log open {a="1"}.
    return LogEvent(fmt::format("{} {}", name, Describe(parameters)));
}

void AttributionService::SendEvent(std::string_view name, const EventTexts& values) {
    Report(kAttribution, "log {} {}", name, Describe(values));
}

bool NotificationService::Initialise() {
    Report(kNotifications, "start");
    // The request is reported whatever the answer; setting isReady to false beforehand makes this
    // a refusal.
    return isReady;
}

void NotificationService::RegisterChannel(const Channel& channel) {
    Report(kNotifications, "channel {} \"{}\" \"{}\" importance={}", channel.id, channel.name, channel.description,
           channel.importance);
}

void NotificationService::Send(const Notification& notification, std::string_view channelId) {
    Report(kNotifications, "send on {} at {} {} \"{}\"", channelId, notification.fireTime.ToText(),
           notification.smallIcon, notification.text);
}

void NotificationService::CancelAll() {
    Report(kNotifications, "cancel all");
}

}  // namespace kerbside
