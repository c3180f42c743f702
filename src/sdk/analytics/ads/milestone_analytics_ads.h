#pragma once

#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/analytics/analytics.h"

namespace CorvunaSDK {

/// Base of the adapters that report, of all full views, only the 5th and 10th rewarded video and the 5th, 10th and
/// 15th interstitial of an installation.
class MilestoneAnalyticsAds : public AbstractAnalyticsAds {
public:
    MilestoneAnalyticsAds(IAnalyticsAdsService& adsService, IAnalytics& analytics)
        : _analyticsAdsService(adsService), _analytics(analytics) {}

    void SendAdFullyWatched(IAdActionParams& action) override;

protected:
    static constexpr std::string_view kCurrency = "USD";

    IAnalytics& Analytics() const { return _analytics; }

private:
    void SendMilestone(AdType type, std::string_view eventName, int lastMilestone);

    IAnalyticsAdsService& _analyticsAdsService;
    IAnalytics& _analytics;
};

/// Also sends each impression's revenue as an event.
class FirebaseAnalyticsAds final : public MilestoneAnalyticsAds {
public:
    using MilestoneAnalyticsAds::MilestoneAnalyticsAds;
    void SendAdImpressionReceived(IAdActionParams& action) override;
};

/// Also hands each impression's revenue to the ad-revenue connector.
class AppsFlyerAnalyticsAds final : public MilestoneAnalyticsAds {
public:
    using MilestoneAnalyticsAds::MilestoneAnalyticsAds;
    void SendAdImpressionReceived(IAdActionParams& action) override;
};

} // namespace CorvunaSDK
