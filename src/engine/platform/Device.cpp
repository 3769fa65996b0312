/*
 * Checks an address before the platform's Launch gets it, and escapes text that is to become part
 * of one. OpenUrl does no escaping itself, so callers do that first.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace kerbside {

bool Device::OpenUrl(const std::string& url) {
    constexpr std::array kSchemes{"http://", "https://", "mailto:", "file://"};
    const bool known = std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); });
    // Blanks and control characters are refused. Read as unsigned, bytes from 0x80 up pass.
    const bool escaped = std::ranges::all_of(url, [](unsigned char byte) { return byte > ' '; });
    if (!known || !escaped || !Launch(url)) {
        log::Error("Cannot open the address {}", url);
        return false;
    }
    openedUrls.push_back(url);
    return true;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (char byte : text) {
        if (kPlain.find(byte) != kPlain.npos || keep.find(byte) != keep.npos) {
            encoded += byte;
        } else {
            // A blank becomes "%20". Without the cast, a byte above 0x7F could format as a
            // negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace kerbside
