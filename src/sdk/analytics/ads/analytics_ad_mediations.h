/*
 * Declares a base that serves both mediation interfaces with a single object. When such an adapter
 * is added to the ads service, the service finds the second interface by a cast, so one
 * registration brings both kinds of report.
 */
#pragma once

#include "sdk/analytics/ads/analytics_ads.h"
#include "sdk/analytics/analytics.h"

namespace CorvunaSDK {

/// Sends "med_sdk_init..." and "custom_ad_..." through one provider.
class AbstractAnalyticsAdMediations : public IAnalyticsAdMediations, public IAnalyticsAdMediationsWithCustomAdapters {
public:
    // Only a reference is kept, so the provider must outlive this adapter.
    explicit AbstractAnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) override;

private:
    // `step` becomes the end of the event name, and `outcome` holds what only that step has to
    // tell.
    void SendCustom(std::string_view step, const CustomAdapterRequestAdData& request, const Properties& outcome);

    IAnalytics& _analytics;
};

} // namespace CorvunaSDK
