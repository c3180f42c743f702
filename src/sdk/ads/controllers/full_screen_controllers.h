/*
 * Binds the shared search and show logic of `AdvertisingController` to the two full-screen kinds
 * by handing it each module's own availability and show methods. A show request ends at once with
 * `NotAvailable`, or stores the callback until the ad closes or fails to open.
 */
#pragma once

#include "sdk/ads/controllers/advertising_controller.h"
#include "sdk/ads/modules/module_kinds.h"

namespace CorvunaSDK {

class RewardedVideoController final : public AdvertisingController<RewardedVideoModuleImplementor> {
    using Module = RewardedVideoModuleImplementor;

public:
    // Not a silent query: each module asked raises `OnAdNeeded`, and the search stops at the first
    // with a video. If the second of three has one, two are told and the third is not.
    bool IsRewardedVideoAvailable(const std::string& placement) const {
        return FindAvailable(&Module::IsVideoAvailable, placement) != nullptr;
    }
    void ShowVideo(const std::string& placement, AdCallback callback) {
        ShowFullScreen(&Module::IsVideoAvailable, &Module::ShowVideo, placement, std::move(callback));
    }
    // Takes nothing off the screen: the callback gets `Error` and the message is logged.
    void HideRewardedVideo(const AdCallback& callback) {
        RefuseToHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
    }
};

class InterstitialController final : public AdvertisingController<InterstitialModuleImplementor> {
    using Module = InterstitialModuleImplementor;

public:
    bool IsInterstitialAvailable(const std::string& placement) const {
        return FindAvailable(&Module::IsInterstitialAvailable, placement) != nullptr;
    }
    // The placement is remembered only when no ad is showing and at least one mediation has
    // started, even if none then has an ad.
    void ShowInterstitial(const std::string& placement, AdCallback callback) {
        ShowFullScreen(&Module::IsInterstitialAvailable, &Module::ShowInterstitial, placement, std::move(callback));
    }
    void HideInterstitial(const AdCallback& callback) {
        RefuseToHide(callback, "HideInterstitial method for IInterstitial not implemented");
    }
};

} // namespace CorvunaSDK
