/*
 * Turns the steps of an ad's life into events named after the kind of ad and the step, such as
 * "ad_inter_show". The report methods choose the properties and pass them, directly or through a
 * helper, to the common Send, which adds the mediation's name and calls the provider. The number
 * and retry count kept in the base tie the events of one ad together; they advance after a load
 * for banners and after a close for full-screen ads. Availability reports are also held back when
 * they would repeat the last one sent.
 */
#include "sdk/analytics/ads/analytics_ads_with_counters.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "sdk/analytics/ads/ad_analytics_events.h"
#include "sdk/analytics/game/analytics_game_service.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

namespace Key = AdAnalyticsEvents::Parameters;

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(IAdActionParams& action) {
    Send("response", action,
         {{Key::Number, _number},
          {Key::Retry, _retry},
          {Key::Network, action.AdNetworkName},
          {Key::Creative, action.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(IAdActionParams& action) {
    Send("response_error", action,
         {{Key::Number, _number},
          {Key::Retry, _retry},
          {Key::ErrorCode, action.ErrorCode},
          {Key::ErrorText, action.ErrorMessage}});
    // Raised after sending, so the first failure of an ad carries retry 0 and the second carries
    // 1. A load that follows two failures reports 2.
    ++_retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(IAdActionParams& action) {
    SendShowStep("click", action);
}

void AbstractAnalyticsAdsWithCounters::Send(std::string_view step, IAdActionParams& action,
                                            const Properties& parameters) {
    Properties properties{{Key::Mediation, action.MediationName}};
    // Overwriting is off, so a mediation key among the parameters, for instance from the
    // impression data, does not replace the name set above.
    CommonUtility::Add(properties, parameters, /*overwrite=*/false);
    _analytics.SendEvent(fmt::format("ad_{}_{}", AdAnalyticsEvents::ShortName(_type), step), properties);
}

void AbstractAnalyticsAdsWithCounters::SendShowStep(std::string_view step, IAdActionParams& action) {
    Send(step, action,
         {{Key::Number, _number}, {Key::Placement, action.Placement}, {Key::Creative, action.CreativeId}});
}

void AbstractAnalyticsAdsWithCounters::SendImpression(IAdActionParams& action, int number) {
    // Works on a copy, so that the number and creative added here don't end up in the action,
    // which other adapters receive too.
    Properties parameters = action.ImpressionParameters;
    parameters.Set(Key::Number, number);
    parameters.Set(Key::Creative, action.CreativeId);
    Send("ilrd", action, parameters);
}

void AbstractAnalyticsAdsWithCounters::MoveToNextAd() {
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdRequested(IAdActionParams& action) {
    Send("request", action, {});
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdLoaded(IAdActionParams& action) {
    AbstractAnalyticsAdsWithCounters::SendAdLoaded(action);
    // Has to come after the base call, so that the load is reported with its own number: the first
    // banner is sent as 1, and only then does the counter become 2.
    MoveToNextAd();
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdShow(IAdActionParams& action) {
    Send("visible", action, {{Key::Visibility, "on"}, {Key::Placement, action.Placement}});
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdClosed(IAdActionParams& action) {
    Send("visible", action, {{Key::Visibility, "off"}, {Key::Placement, action.Placement}});
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdImpressionReceived(IAdActionParams& action) {
    SendImpression(action, Number() - 1); // the banner that was loaded last
}

AbstractAnalyticsFullScreenAdsWithCounters::AbstractAnalyticsFullScreenAdsWithCounters(
    IAnalyticsGameService& gameService, IAnalytics& analytics, AdType type, double adNeededEventDelaySeconds)
    : AbstractAnalyticsAdsWithCounters(analytics, type), _adNeededEventDelaySeconds(adNeededEventDelaySeconds) {
    // Any game event empties the log, so the next availability report for each mediation and
    // placement is sent even if its answer is unchanged and the delay has not passed.
    gameService.OnAnyEventSent.Subscribe(this, [this] { _lastAdNeededLogByMediation.clear(); });
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdRequested(IAdActionParams& action) {
    Send("request", action, {{Key::Number, Number()}, {Key::Retry, Retry()}});
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdNeeded(IAdActionParams& action) {
    const AdNeededEventLog entry{Engine::Time::RealTime(), action.ActionResultType != AdActionResultType::NotAvailable};
    const auto [place, isFirst] = _lastAdNeededLogByMediation.try_emplace({action.MediationName, action.Placement});
    AdNeededEventLog& last = place->second;
    // The limit itself still counts as recent. With a delay of 15 seconds and an unchanged answer
    // sent at 100, a question at 115 is dropped and one at 116 is sent. A changed answer is sent
    // at once.
    const bool isRecent = !isFirst && entry.TimeStamp - last.TimeStamp <= _adNeededEventDelaySeconds;
    if (isRecent && last.IsAdCached == entry.IsAdCached) return;

    // Stored only when the event is sent, so dropped questions do not push the delay further: it
    // runs from the last report, not from the last question.
    last = entry;
    Send("needed", action,
         {{Key::Number, Number()}, {Key::Cached, entry.IsAdCached ? 1 : 0}, {Key::Placement, action.Placement}});
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdTryShow(IAdActionParams& action) {
    SendShowStep("try_show", action);
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdShow(IAdActionParams& action) {
    SendShowStep("show", action);
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdShowFailed(IAdActionParams& action) {
    Send("show_error", action,
         {{Key::Number, Number()},
          {Key::Placement, action.Placement},
          {Key::ErrorCode, action.ErrorCode},
          {Key::ErrorText, action.ErrorMessage},
          {Key::Creative, action.CreativeId}});
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdClosed(IAdActionParams& action) {
    SendShowStep("close", action);
    // The close event still has the number of the ad that was shown. A failed showing does not
    // come through here, so it leaves the number as it is.
    MoveToNextAd();
}

void AbstractAnalyticsFullScreenAdsWithCounters::SendAdImpressionReceived(IAdActionParams& action) {
    SendImpression(action, Number());
}

} // namespace CorvunaSDK
