#pragma once

/// The names under which analytics events are posted on the EventDispatcher. AnalyticsEvents.inc lists them, with the
/// values that each one carries.
namespace kerbside::AnalyticsEventID {

#define KERBSIDE_EVENT(name, ...) inline constexpr const char* name = #name;
#include "services/analytics/AnalyticsEvents.inc"
#undef KERBSIDE_EVENT

}  // namespace kerbside::AnalyticsEventID
