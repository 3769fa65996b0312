#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ParseNumber.h"
#include "engine/core/Payload.h"
#include "framework/base/Singleton.h"
#include "services/outside/OutsideServices.h"

namespace kerbside {

/// The wrapper of the remote-configuration provider. There is none, so nothing fills the cache.
class FirebaseSdkManager final : public Singleton<FirebaseSdkManager> {
public:
    void Init();
    bool CanUse() const { return isInit; }
    void LogEvent(std::string_view /*name*/, const EventParameters& /*parameters*/ = {}) {}

    /// The provider's value as a number, a bool, a std::string or a Value; the default if it has none of that kind.
    template <class T>
    T GetRemoteConfigPara(std::string_view key, T defaultValue) const {
        const auto found = remoteCfgCache.find(key);
        if (found == remoteCfgCache.end()) return defaultValue;
        const std::string& text = found->second;
        if constexpr (std::is_same_v<T, bool>) {
            return text == "true" || text == "True" || (defaultValue && text != "false" && text != "False");
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ParseNumber<T>(text).value_or(defaultValue);
        } else {
            return text;
        }
    }

    std::map<std::string, std::string, std::less<>> remoteCfgCache;

private:
    bool isInit = false;
};

namespace JsonExt {

/// Each element as a text.
std::vector<std::string> ToListString(const Payload& list);

}  // namespace JsonExt
}  // namespace kerbside
