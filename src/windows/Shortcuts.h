#pragma once

#include "data/GameData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/windows/WindowManager.h"
#include "services/analytics/AnalyticsEventID.h"

/// What the city's windows do all the time.
namespace kerbside::shortcuts {

inline CommonData& Account() {
    return GameData::Instance().commonData;
}

/// Posts a game or analytics event.
inline void Dispatch(std::string_view event, const Payload& paras = {}) {
    EventDispatcher::Instance().DispatchEvent(event, paras);
}

/// Opens a window over the main one, uncached.
inline void OpenOnHud(std::string_view window, const Payload& datas = {}) {
    WindowManager::Instance().ShowWindow(window, false, WindowLayer::Hud, {}, datas);
}

}  // namespace kerbside::shortcuts
