#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace kerbside {

enum class AdBannerPosition { BOTTOM, TOP };

/// How the game asks for adverts. Any callback may be empty.
class AdSdkBase : public Component {
public:
    virtual void Init() {}
    virtual void HideBanner() {}
    virtual bool IsRewardedVideoAvailable() { return false; }
    virtual void LoadBanner(AdBannerPosition /*pos*/) {}
    virtual void ShowBanner() {}
    // A service takes the callbacks it is handed; these do-nothing forms drop them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void LoadInterstitial(Action /*onLoadFail*/) {}
    virtual bool IsInterstitialReady(bool /*isSlots*/) { return false; }
    virtual void ShowInterstitial(Action /*onNotAvailable*/, Action /*onShowSuccess*/, Action /*onShowFail*/,
                                  Callback<bool> /*onAdClose*/) {}
    /// In the game's own service this always succeeds inside the call: onShowSuccess, then onAdClose(true).
    virtual void ShowRewardedVideo(Action /*onNotAvailable*/, Action /*onShowSuccess*/, Action /*onShowFail*/,
                                   Callback<bool> /*onAdClose*/) {}
    // NOLINTEND(performance-unnecessary-value-param)

    bool isInit = false;
    float lastRewardAdTime = 0, lastInsAdTime = 0;  // In game time.
    bool isOnShowAds = false;                       // An advert covers the screen.
    bool bannerShowed = false;
    std::string adsId;
};

class AdSdkManager {
public:
    /// The one advert service, made on first use on a scene object of its own.
    static AdSdkBase& Instance();

    /// Global<AdSdkManager>().instance is where a test puts another service.
    Handle<AdSdkBase> instance;
};

}  // namespace kerbside
