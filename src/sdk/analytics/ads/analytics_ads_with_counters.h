#pragma once

#include <map>

#include "engine/core/object.h"
#include "sdk/analytics/ads/analytics_ads.h"
#include "sdk/analytics/analytics.h"

namespace CorvunaSDK {

class IAnalyticsGameService;

/// Base of the adapters that send every step of one kind of ad as "ad_<kind>_<step>", numbering the ads of this run
/// and counting the failed loads of each.
class AbstractAnalyticsAdsWithCounters : public AbstractAnalyticsAds {
public:
    void SendAdLoaded(IAdActionParams& action) override;
    void SendAdLoadFailed(IAdActionParams& action) override;
    void SendAdClicked(IAdActionParams& action) override;

protected:
    AbstractAnalyticsAdsWithCounters(IAnalytics& analytics, AdType type) : _analytics(analytics), _type(type) {}

    /// `parameters` follow the mediation's name.
    void Send(std::string_view step, IAdActionParams& action, const Properties& parameters);
    /// With the ad's number, placement and creative.
    void SendShowStep(std::string_view step, IAdActionParams& action);
    void SendImpression(IAdActionParams& action, int number);
    void MoveToNextAd();

    /// The ordinal of the current ad, from 1.
    int Number() const { return _number; }
    int Retry() const { return _retry; }

private:
    IAnalytics& _analytics;
    AdType _type;
    int _number = 1;
    int _retry = 0;
};

/// A banner is replaced without being closed, so its number moves on with every load.
class AbstractAnalyticsBannerAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    explicit AbstractAnalyticsBannerAdsWithCounters(IAnalytics& analytics)
        : AbstractAnalyticsAdsWithCounters(analytics, AdType::Banner) {}

    void SendAdRequested(IAdActionParams& action) override;
    void SendAdLoaded(IAdActionParams& action) override;
    void SendAdShow(IAdActionParams& action) override;
    void SendAdClosed(IAdActionParams& action) override;
    void SendAdImpressionReceived(IAdActionParams& action) override;
};

/// What interstitials and rewarded videos share. Games ask for their availability all the time, so an unchanged answer
/// is reported again only after a delay, or after any game event.
class AbstractAnalyticsFullScreenAdsWithCounters : public AbstractAnalyticsAdsWithCounters, public Engine::Object {
public:
    void SendAdRequested(IAdActionParams& action) override;
    void SendAdNeeded(IAdActionParams& action) override;
    void SendAdTryShow(IAdActionParams& action) override;
    void SendAdShow(IAdActionParams& action) override;
    void SendAdShowFailed(IAdActionParams& action) override;
    void SendAdClosed(IAdActionParams& action) override;
    void SendAdImpressionReceived(IAdActionParams& action) override;

protected:
    AbstractAnalyticsFullScreenAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics, AdType type,
                                               double adNeededEventDelaySeconds);

private:
    struct AdNeededEventLog {
        /// Seconds of real time.
        double TimeStamp = 0;
        bool IsAdCached = false;
    };

    double _adNeededEventDelaySeconds;
    /// By mediation and placement.
    std::map<std::pair<std::string, std::string>, AdNeededEventLog> _lastAdNeededLogByMediation;
};

class AbstractAnalyticsInterAdsWithCounters : public AbstractAnalyticsFullScreenAdsWithCounters {
public:
    static constexpr double AdNeededEventDelaySeconds = 15;

    AbstractAnalyticsInterAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsFullScreenAdsWithCounters(gameService, analytics, AdType::Interstitial,
                                                     AdNeededEventDelaySeconds) {}
};

class AbstractAnalyticsRewardedAdsWithCounters : public AbstractAnalyticsFullScreenAdsWithCounters {
public:
    static constexpr double AdNeededEventDelaySeconds = 60;

    AbstractAnalyticsRewardedAdsWithCounters(IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsFullScreenAdsWithCounters(gameService, analytics, AdType::RewardedVideo,
                                                     AdNeededEventDelaySeconds) {}

    void SendAdFullyWatched(IAdActionParams& action) override { SendShowStep("full", action); }
};

} // namespace CorvunaSDK
