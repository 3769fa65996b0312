/*
 * Supplies the advert service behind AdSdkManager::Instance and a simpler one for development. The
 * game's service starts mediation, requests an interstitial at once and a banner after a delay,
 * and repeats failed interstitial loads. Requests to show an advert do not reach mediation: they
 * are answered directly through the caller's callbacks, before the call returns. Loading and
 * showing are therefore independent of each other.
 */
#include "services/adverts/AdServices.h"

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Application.h"
#include "framework/events/EventDispatcher.h"
#include "framework/sound/SoundsManger.h"
#include "framework/timers/TimerTween.h"
#include "services/analytics/AnalyticsEventID.h"
#include "services/outside/OutsideServices.h"

namespace kerbside {
namespace {

// Seconds of game time.
constexpr float kBannerDelay = 5, kInterstitialRetryDelay = 60;

MediationService& Mediation() {
    return Global<MediationService>();
}

}  // namespace

AdSdkBase& AdSdkManager::Instance() {
    Handle<AdSdkBase>& service = Global<AdSdkManager>().instance;
    // A service already placed in the handle is returned as it is; the scene object is made just
    // when the handle is empty.
    if (!service) service = &GameObject::Create("adSdkObj").AddComponent<IronSourceSDKManager>();
    return *service;
}

// The key is read at construction, so AppInfo must be able to supply it before the first call of
// Instance.
IronSourceSDKManager::IronSourceSDKManager() : ANDROID_APP_KEY(AppInfo::Get().Text("advertAppKey")) {}

void IronSourceSDKManager::OnCreated() {
    Application::Get().pauseChanged.Add(this, [](bool paused) { Mediation().OnApplicationPause(paused); });
}

void IronSourceSDKManager::Init() {
    if (isInit) return;
    MediationService& service = Mediation();
    service.Configure({.clientSideCallbacks = true, .trackNetworkState = true});
    service.ValidateIntegration();
    service.Start(ANDROID_APP_KEY);
    // Added before the LoadInterstitial below, so that a failure of the first request already
    // leads to a retry.
    service.interstitialLoadFailed.Add(this, &IronSourceSDKManager::OnInterstitialLoadFailed);
    service.bannerLoaded.Add(this, &IronSourceSDKManager::OnBannerLoaded);
    service.LoadInterstitial();
    service.bannerLoadFailed.Add(this, &IronSourceSDKManager::OnBannerLoadFailed);
    // ShowBanner is empty in this class, so the visible effect of a loaded banner comes from
    // OnBannerLoaded.
    service.bannerLoaded.Add(this, &IronSourceSDKManager::ShowBanner);
    TimerTween::Delay(kBannerDelay, {this, [this] { LoadBanner(AdBannerPosition::BOTTOM); }}).Start();
}

void IronSourceSDKManager::HideBanner() {
    bannerShowed = false;
    Mediation().HideBanner();
}

bool IronSourceSDKManager::IsRewardedVideoAvailable() {
    return Mediation().IsRewardedVideoAvailable();
}

void IronSourceSDKManager::LoadBanner(AdBannerPosition pos) {
    if (pos == AdBannerPosition::TOP || pos == AdBannerPosition::BOTTOM) {
        // Mediation takes the position as a flag: true for the top, false for the bottom.
        Mediation().LoadBanner(pos == AdBannerPosition::TOP);
    }
}

void IronSourceSDKManager::LoadInterstitial(Action /*onLoadFail*/) {
    // The caller's callback is dropped. Failures arrive through the event subscribed in Init and
    // are handled by OnInterstitialLoadFailed.
    Mediation().LoadInterstitial();
}

bool IronSourceSDKManager::IsInterstitialReady(bool /*isSlots*/) {
    return Mediation().IsInterstitialReady();
}

void IronSourceSDKManager::ShowInterstitial(Action onNotAvailable, Action, Action, Callback<bool>) {
    // The other three callbacks are not run, so a caller must continue from onNotAvailable and not
    // wait for onAdClose.
    onNotAvailable();
}

void IronSourceSDKManager::ShowRewardedVideo(Action, Action onShowSuccess, Action, Callback<bool> onAdClose) {
    // The reward comes before the closing, and both run inside this call. Whatever the callbacks
    // use must be ready before the caller asks for the video.
    onShowSuccess();
    onAdClose(true);
}

void IronSourceSDKManager::OnBannerLoaded() {
    // bannerShowed starts false and nothing in this class sets it to true, so unless other code
    // does, a banner is hidden as soon as it loads.
    bannerShowed ? Mediation().DisplayBanner() : Mediation().HideBanner();
}

void IronSourceSDKManager::OnBannerLoadFailed(const std::string& error) {
    log::Error("banner ad load fail:{}, retryCount:0", error);  // A banner is never asked for again.
}

// Returns game speed, sound and isOnShowAds to their state without an advert, then asks again
// after 60 seconds. Each failed retry comes back here and plans the next one.
void IronSourceSDKManager::OnInterstitialLoadFailed(int errorCode) {
    log::Info("onInterstitialAdLoadFailed");
    EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::GameInst_ShowFail, {errorCode});
    Time::SetScale(1);
    // The sound manager may not exist when the failure arrives.
    if (SoundsManger* sounds = SoundsManger::Instance()) sounds->PauseAllSoundIniOS(false);
    isOnShowAds = false;
    TimerTween::Delay(kInterstitialRetryDelay, {this, [] { Mediation().LoadInterstitial(); }}).Start();
}

void EditorAdSdkManager::Init() {
    log::Info("EditorAdSdk init....");
}

void EditorAdSdkManager::ShowInterstitial(Action, Action, Action, Callback<bool> onAdClose) {
    // Reports a completed advert through onAdClose alone; onShowSuccess is not called.
    onAdClose(true);
}

void EditorAdSdkManager::ShowRewardedVideo(Action onNotAvailable, Action onShowSuccess, Action,
                                           Callback<bool> onAdClose) {
    // Availability is fixed to true in this class, so this takes the onShowSuccess branch. The
    // close callback follows in either case.
    IsRewardedVideoAvailable() ? onShowSuccess() : onNotAvailable();
    onAdClose(true);
}

}  // namespace kerbside
