/*
 * Answers requests for tuning values from a table of built-in defaults that a provider's cached
 * text can override. A getter finds the table entry, converts its default to the requested type
 * and passes both key and default to FirebaseSdkManager. That returns the cached value if it has a
 * usable one, else the default. Two small functions declared in FirebaseSdkManager.h are defined
 * here as well.
 */
#include "services/RemoteConfig.h"

#include "engine/core/Log.h"
#include "services/FirebaseSdkManager.h"

namespace kerbside {
namespace {

struct RemoteConfigAttribute {
    RemoteConfig entry;
    std::string_view ConfigStr;
    // Keeps the default as int or float, so GetConfigValue can return it in its own type.
    std::variant<int, float> DefaultValue;
};

// The key is the enumerator's spelling, so renaming an enumerator also changes the key looked up
// in the provider's cache.
#define KERBSIDE_ENTRY(name, value) \
    { RemoteConfig::name, #name, value }
constexpr RemoteConfigAttribute kEntries[] = {
    KERBSIDE_ENTRY(LimitedRewardDiamondCount, 500),
    KERBSIDE_ENTRY(LimitedRewardGoldRatio, 5.0f),
    KERBSIDE_ENTRY(LimitedRewardSpaceTime, 60),
    KERBSIDE_ENTRY(CloseButtonShowTime, 1.5f),
    KERBSIDE_ENTRY(DoubleCoinShowDuration, 30.0f),
    KERBSIDE_ENTRY(DiamondPickedMaxCountPerMinute, 10),
    KERBSIDE_ENTRY(FbRequestLimit, 10),
    KERBSIDE_ENTRY(FirstGameNoInsAdTime, 180),
    KERBSIDE_ENTRY(InsAdDuration, 30),
    KERBSIDE_ENTRY(RateShowTime, 300),
    KERBSIDE_ENTRY(RateShowMaxCount, 2),
    KERBSIDE_ENTRY(JumpCityCaust, 200),
    KERBSIDE_ENTRY(SlotsWatchAdCD, 300),
    KERBSIDE_ENTRY(ThiefRowCount, 8),
    KERBSIDE_ENTRY(ThiefRowTime, 2.5f),
    KERBSIDE_ENTRY(SlotsUseDiamond, 20),
    KERBSIDE_ENTRY(ChooseDIYBuildingAnimationTime, 0.6f),
};
#undef KERBSIDE_ENTRY

// The result points into the constant table, so it stays valid. A new enumerator needs a row
// there, or its lookup ends in the error below.
const RemoteConfigAttribute* Find(RemoteConfig config) {
    for (const RemoteConfigAttribute& each : kEntries) {
        if (each.entry == config) return &each;
    }
    log::Error("no such field:RemoteConfig");
    return nullptr;
}

template <class T>
T Get(RemoteConfig config) {
    const RemoteConfigAttribute* entry = Find(config);
    // An entry without a row gives an empty result: 0 for the numeric getters.
    if (!entry) return {};
    // Asking for an int cuts off the fraction: GetInt turns the 1.5 of CloseButtonShowTime into 1,
    // and the 0.6 of ChooseDIYBuildingAnimationTime into 0.
    const T builtIn = std::visit([](auto value) { return static_cast<T>(value); }, entry->DefaultValue);
    return FirebaseSdkManager::Instance().GetRemoteConfigPara(entry->ConfigStr, builtIn);
}

}  // namespace

Value RemoteConfigUtil::GetConfigValue(RemoteConfig config) {
    return Get<Value>(config);
}

int RemoteConfigUtil::GetInt(RemoteConfig config) {
    return Get<int>(config);
}

float RemoteConfigUtil::GetFloat(RemoteConfig config) {
    return Get<float>(config);
}

std::string RemoteConfigUtil::GetConfigStr(RemoteConfig config) {
    const RemoteConfigAttribute* entry = Find(config);
    return entry ? std::string(entry->ConfigStr) : "";
}

void FirebaseSdkManager::Init() {
    if (!isInit) log::Info("Firebase sdk init");
}

std::vector<std::string> JsonExt::ToListString(const Payload& list) {
    std::vector<std::string> texts;
    for (const Value& element : list) texts.push_back(element.AsText());
    return texts;
}

}  // namespace kerbside
