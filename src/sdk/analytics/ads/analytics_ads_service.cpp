/*
 * Forwards ad and mediation reports to the registered adapters and keeps the lasting counts of
 * fully watched ads. Ad reports are routed by the action's AdType, whereas mediation reports go to
 * the whole set of mediation adapters. A full view is the one report that also changes stored
 * state, and it does so before it is forwarded.
 */
#include "sdk/analytics/ads/analytics_ads_service.h"

#include "platform/prefs.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

using Platform::Prefs;

/// Null for a kind of ad whose views are not counted.
const char* FullViewsKey(AdType type) {
    if (type == AdType::RewardedVideo) return "Corvuna.RewardedVideoCount";
    return type == AdType::Interstitial ? "Corvuna.InterstitialVideoCount" : nullptr;
}

} // namespace

void AnalyticsAdsService::AddAnalyticsAdMediations(const std::shared_ptr<IAnalyticsAdMediations>& adapter) {
    // The service is itself a mediation adapter, so adding it to its own set would make each
    // report call itself without end.
    if (adapter.get() == this) return;
    _analyticsAdMediations.Add(adapter);
    // The cast gives null for an adapter without the custom adapter interface, and Add ignores
    // null, so no check is needed here.
    _analyticsAdMediationsWithCustomAdapters.Add(std::dynamic_pointer_cast<CustomAdapters>(adapter));
}

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> adapter, AdType type) {
    // Services are refused, not just this one, since a service in the set would forward the report
    // again. A null adapter gets past the cast but is then turned down by Add.
    if (!dynamic_cast<IAnalyticsAdsService*>(adapter.get())) _analyticsAdsByAdType[type].Add(std::move(adapter));
}

int AnalyticsAdsService::GetFullViewsCount(AdType type) const {
    if (const char* key = FullViewsKey(type)) return Prefs::GetInt(key);
    Corvuna::Logger().LogError("Counting full AdType(" + Engine::EnumName(type) + ") views not implemented");
    return 0;
}

void AnalyticsAdsService::SendAdFullyWatched(IAdActionParams& action) {
    // The count must be raised before forwarding, because the milestone adapters read it back
    // during the call: on the fifth view they have to see 5, not 4. Banners have no key and are
    // only forwarded.
    if (const char* key = FullViewsKey(action.AdType)) Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Send(&IAnalyticsAds::SendAdFullyWatched, action);
}

void AnalyticsAdsService::SendMediationInit(std::string_view mediationName, std::string_view version) {
    _analyticsAdMediations.Send(&IAnalyticsAdMediations::SendMediationInit, mediationName, version);
}

void AnalyticsAdsService::SendMediationInitSuccess(std::string_view mediationName) {
    _analyticsAdMediations.Send(&IAnalyticsAdMediations::SendMediationInitSuccess, mediationName);
}

void AnalyticsAdsService::SendMediationInitFail(std::string_view mediationName) {
    _analyticsAdMediations.Send(&IAnalyticsAdMediations::SendMediationInitFail, mediationName);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Send(&CustomAdapters::SendCustomAdapterAdRequestStart, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Send(&CustomAdapters::SendCustomAdapterAdRequestSuccess, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Send(&CustomAdapters::SendCustomAdapterAdRequestFail, request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) {
    _analyticsAdMediationsWithCustomAdapters.Send(&CustomAdapters::SendCustomAdapterAdRequestTimeout, request);
}

void AnalyticsAdsService::Send(void (IAnalyticsAds::*report)(IAdActionParams&), IAdActionParams& action) {
    // A kind of ad without adapters gets an empty set here, and the report then reaches nobody.
    _analyticsAdsByAdType[action.AdType].Send(report, action);
}

} // namespace CorvunaSDK
