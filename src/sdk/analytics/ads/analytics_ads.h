#pragma once

#include "sdk/ads/ad_action_params.h"

namespace CorvunaSDK {

/// Reports of the steps in the life of an ad.
class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;

    virtual void SendAdRequested(IAdActionParams& action) = 0;
    virtual void SendAdLoaded(IAdActionParams& action) = 0;
    virtual void SendAdLoadFailed(IAdActionParams& action) = 0;
    virtual void SendAdTryShow(IAdActionParams& action) = 0;
    virtual void SendAdShow(IAdActionParams& action) = 0;
    virtual void SendAdShowFailed(IAdActionParams& action) = 0;
    /// Someone asked whether an ad is ready; the result is `NotAvailable` when none is.
    virtual void SendAdNeeded(IAdActionParams& action) = 0;
    virtual void SendAdFullyWatched(IAdActionParams& action) = 0;
    virtual void SendAdClosed(IAdActionParams& action) = 0;
    virtual void SendAdClicked(IAdActionParams& action) = 0;
    /// The mediation told what the showing earned.
    virtual void SendAdImpressionReceived(IAdActionParams& action) = 0;
};

/// Base of a provider's ad adapter: it ignores every report that it does not override.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    void SendAdRequested(IAdActionParams&) override {}
    void SendAdLoaded(IAdActionParams&) override {}
    void SendAdLoadFailed(IAdActionParams&) override {}
    void SendAdTryShow(IAdActionParams&) override {}
    void SendAdShow(IAdActionParams&) override {}
    void SendAdShowFailed(IAdActionParams&) override {}
    void SendAdNeeded(IAdActionParams&) override {}
    void SendAdFullyWatched(IAdActionParams&) override {}
    void SendAdClosed(IAdActionParams&) override {}
    void SendAdClicked(IAdActionParams&) override {}
    void SendAdImpressionReceived(IAdActionParams&) override {}
};

/// Reports of a mediation's start.
class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(std::string_view mediationName, std::string_view version) = 0;
    virtual void SendMediationInitSuccess(std::string_view mediationName) = 0;
    virtual void SendMediationInitFail(std::string_view mediationName) = 0;
};

/// One request of a pre-bid adapter.
struct CustomAdapterRequestAdData {
    std::string Mediation;
    std::string Adapter;
    CorvunaSDK::AdType AdType = AdType::None;
    /// Seconds that the request took; -1 at its start.
    float Time = -1;
    int ErrorCode = 0;
    std::string ErrorMessage;
    /// Further properties of the event.
    Properties Data;
};

class IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual ~IAnalyticsAdMediationsWithCustomAdapters() = default;

    virtual void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) = 0;
};

} // namespace CorvunaSDK
