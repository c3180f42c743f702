/*
 * Sends a full view only when the installation's count reaches a milestone, and passes on the
 * revenue of impressions in the form that each provider takes. The count is not kept here but read
 * from the ads service, which raises it before it forwards the report. The revenue methods keep no
 * state.
 */
#include "sdk/analytics/ads/milestone_analytics_ads.h"

#include <fmt/format.h>

#include "platform/services/appsflyer.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings_block.h"

namespace CorvunaSDK {
namespace {

using Mediation = Platform::Services::IAppsFlyer::Mediation;

constexpr int kMilestoneStep = 5;
constexpr int kLastRewardedMilestone = 10;
constexpr int kLastInterstitialMilestone = 15;

// An unknown name is logged as an error but still gives Custom, so its revenue is reported all the
// same. The editor's name gives Custom without a log entry.
Mediation MediationNamed(const std::string& name) {
    if (name == CorvunaConstants::IronSourceServiceName) return Mediation::IronSource;
    if (name == CorvunaConstants::AppLovinServiceName) return Mediation::AppLovinMax;
    if (name != CorvunaConstants::EditorServiceName)
        Corvuna::Logger().LogError("Not supported mediation: " + name + ".");
    return Mediation::Custom;
}

} // namespace

void MilestoneAnalyticsAds::SendAdFullyWatched(IAdActionParams& action) {
    if (action.AdType == AdType::RewardedVideo) {
        SendMilestone(action.AdType, "af_ad_reward", kLastRewardedMilestone);
    } else if (action.AdType == AdType::Interstitial) {
        SendMilestone(action.AdType, "af_ad_interstitial", kLastInterstitialMilestone);
    } else {
        // Banners end up here, as their full views are not counted; asking the service for their
        // count would log an error.
        Corvuna::Logger().LogWarning(fmt::format("{}: Not supported AdType ({})", Engine::TypeName(typeid(*this)),
                                                 Engine::EnumName(action.AdType)));
    }
}

void MilestoneAnalyticsAds::SendMilestone(AdType type, std::string_view eventName, int lastMilestone) {
    const int views = _analyticsAdsService.GetFullViewsCount(type);
    // With a last milestone of 10, the counts 5 and 10 pass, 7 fails the remainder test and 15 is
    // over the limit. The count becomes part of the name, as in "af_ad_reward5".
    if (views > lastMilestone || views % kMilestoneStep != 0) return;
    _analytics.SendEvent(fmt::format("{}{}", eventName, views), {});
}

void FirebaseAnalyticsAds::SendAdImpressionReceived(IAdActionParams& action) {
    const Properties impression{{"ad_platform", action.MediationName},
                                {"ad_source", action.AdNetworkName},
                                {"ad_unit_name", action.AdTypeName()},
                                {"ad_format", action.AdFormatName},
                                {"currency", kCurrency},
                                {"value", action.Revenue()}};
    Analytics().SendEvent("ad_impression", impression);
    // The same impression goes out under two names, so adding up the value over both events would
    // count the revenue twice.
    Analytics().SendEvent("custom_ad_impression", impression);
}

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(IAdActionParams& action) {
    // Revenue goes to the platform service directly, not through Analytics().SendEvent, so it does
    // not appear among the provider's events; the log entry below records it.
    Platform::Services::AppsFlyer().LogAdRevenue(action.AdNetworkName, MediationNamed(action.MediationName),
                                                 action.Revenue(), kCurrency);
    Corvuna::Logger().LogEvent("AppsFlyer (Revenue SDK Connector)",
                               fmt::format("Mediation: {}, AdNetwork: {}, Revenue: {}", action.MediationName,
                                           action.AdNetworkName, action.Revenue()));
}

} // namespace CorvunaSDK
