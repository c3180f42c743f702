/*
 * Turns reports about a mediation's start and about custom adapter requests into events of one
 * provider. The start reports go straight to the provider, while the four request reports pass
 * through SendCustom, which builds the common properties and the event name from the kind of ad
 * and the step.
 */
#include "sdk/analytics/ads/analytics_ad_mediations.h"

#include <fmt/format.h>

#include "sdk/analytics/ads/ad_analytics_events.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

namespace Key = AdAnalyticsEvents::Parameters;

void AbstractAnalyticsAdMediations::SendMediationInit(std::string_view mediationName, std::string_view version) {
    _analytics.SendEvent("med_sdk_init", {{Key::Mediation, mediationName}, {Key::Version, version}});
}

void AbstractAnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName) {
    _analytics.SendEvent("med_sdk_init_success", {{Key::Mediation, mediationName}});
}

void AbstractAnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName) {
    _analytics.SendEvent("med_sdk_init_error", {{Key::Mediation, mediationName}});
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) {
    // No time is sent here, because the request has only begun and Time still has its starting
    // value of -1.
    SendCustom("request", request, {});
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) {
    // The time goes out as text, not as a number, as it does in the failure and timeout events.
    SendCustom("response", request, {{Key::Time, Value(request.Time).ToString()}});
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) {
    SendCustom("response_error", request,
               {{Key::ErrorCode, request.ErrorCode},
                {Key::ErrorText, request.ErrorMessage},
                {Key::Time, Value(request.Time).ToString()}});
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) {
    SendCustom("response_timeout", request, {{Key::Time, Value(request.Time).ToString()}});
}

void AbstractAnalyticsAdMediations::SendCustom(std::string_view step, const CustomAdapterRequestAdData& request,
                                               const Properties& outcome) {
    Properties properties{{Key::Mediation, request.Mediation}, {Key::Adapter, request.Adapter}};
    // Overwriting is off, so the order sets the priority: mediation and adapter first, then the
    // outcome, then the caller's Data, which cannot replace an earlier key.
    CommonUtility::Add(properties, outcome, /*overwrite=*/false);
    CommonUtility::Add(properties, request.Data, /*overwrite=*/false);
    // An interstitial with the step "response_error" gives "custom_ad_inter_response_error".
    _analytics.SendEvent(fmt::format("custom_ad_{}_{}", AdAnalyticsEvents::ShortName(request.AdType), step),
                         properties);
}

} // namespace CorvunaSDK
