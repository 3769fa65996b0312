#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

namespace kerbside {

/// Where every call to an outside service ends. The game is offline: the calls go to a listener, or nowhere.
class ServiceSink {
public:
    static ServiceSink& Get() { return Global<ServiceSink>(); }

    /// Gives the listener one line, such as `app-events: log Gift_BtnClick_Open {CityId=3}`. No key is ever in it.
    void Report(std::string_view service, std::string_view call) const {
        if (listener) listener(std::string(service) + ": " + std::string(call));
    }

    std::function<void(const std::string& line)> listener;
};

}  // namespace kerbside
