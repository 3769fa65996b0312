#pragma once

#include "services/adverts/AdSdkManager.h"

namespace kerbside {

/// The game's advert service. It keeps the mediation service loading in the background but shows nothing: every
/// rewarded request is granted at once.
class IronSourceSDKManager final : public AdSdkBase {
public:
    IronSourceSDKManager();

    void Init() override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() override;
    void LoadBanner(AdBannerPosition pos) override;
    void ShowBanner() override {}
    void LoadInterstitial(Action onLoadFail) override;
    bool IsInterstitialReady(bool isSlots) override;
    /// There is never one to show.
    void ShowInterstitial(Action onNotAvailable, Action onShowSuccess, Action onShowFail,
                          Callback<bool> onAdClose) override;
    void ShowRewardedVideo(Action onNotAvailable, Action onShowSuccess, Action onShowFail,
                           Callback<bool> onAdClose) override;

private:
    void OnCreated() override;
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void OnInterstitialLoadFailed(int errorCode);

    std::string ANDROID_APP_KEY;
};

/// A service for development that reports every advert as watched.
class EditorAdSdkManager final : public AdSdkBase {
public:
    void Init() override;
    bool IsRewardedVideoAvailable() override { return true; }
    void ShowInterstitial(Action onNotAvailable, Action onShowSuccess, Action onShowFail,
                          Callback<bool> onAdClose) override;
    void ShowRewardedVideo(Action onNotAvailable, Action onShowSuccess, Action onShowFail,
                           Callback<bool> onAdClose) override;
};

}  // namespace kerbside
