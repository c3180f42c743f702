/*
 * Gives each of the two providers four concrete adapters: one for the mediation and one for each
 * kind of ad. The classes only inherit constructors, so what they send is decided in the abstract
 * bases, and a change there affects both providers. Numbers and retries are kept per object, so
 * each adapter counts for itself.
 */
#pragma once

#include "sdk/analytics/ads/analytics_ad_mediations.h"
#include "sdk/analytics/ads/analytics_ads_with_counters.h"

// The ad adapters of the two providers that get every step of every ad and of the mediation, under the common names.

namespace CorvunaSDK {

class NimboAnalyticsAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};

class NimboAnalyticsBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};

// Needs the game service besides the provider, because game events reset its log of availability
// answers; an unchanged answer waits 15 seconds.
class NimboAnalyticsInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};

// Waits 60 seconds before it repeats an unchanged availability answer, and alone among these kinds
// sends the "full" step.
class NimboAnalyticsRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

class AppMetricaAnalyticsAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};

class AppMetricaAnalyticsBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};

class AppMetricaAnalyticsInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};

class AppMetricaAnalyticsRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

} // namespace CorvunaSDK
