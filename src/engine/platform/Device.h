#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Globals.h"

namespace kerbside {

/// The machine that the game runs on. This one is a stand-in that only takes note of what it is asked to do; Desktop
/// puts the real one in place.
class Device {
public:
    static Device& Get() { return Global<Device>(); }
    virtual ~Device() = default;

    /// Hands an http, https, mailto or file URL to the system, never through a shell. Any other is logged and refused.
    bool OpenUrl(const std::string& url);
    virtual void Vibrate() { ++vibrations; }

    std::string name = "Test device";
    std::string model = "Test model";
    std::string operatingSystem = "Test OS 1.0 / build 1";
    bool isMobile = false;

    /// Every URL that was opened, in order.
    std::vector<std::string> openedUrls;
    int vibrations = 0;

protected:
    virtual bool Launch(const std::string& /*url*/) { return true; }
};

/// Escapes every byte but letters, digits, "-._~" and those in `keep`, so that the text can be one part of a URL.
std::string PercentEncode(std::string_view text, std::string_view keep = "");

}  // namespace kerbside
