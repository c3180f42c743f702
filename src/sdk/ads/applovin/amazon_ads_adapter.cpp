/*
 * Gets bids from Amazon and leaves each answer with MAX as local extra parameters of an ad unit,
 * where the ad load that follows can use it. Each bid is a TimedRequest, which asks, waits for a
 * limited time, reports to analytics and writes to MAX from its callbacks. The adapter's request
 * routines create these objects and await them, and a flag for each kind of ad lets only the first
 * call through. Initialize has to come first, because the routines read their slot ids from the
 * settings that it resolves.
 */
#include "sdk/ads/applovin/amazon_ads_adapter.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "platform/services/amazon_ads.h"
#include "platform/services/applovin_max.h"
#include "sdk/ads/applovin/applovin_constants.h"
#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/startup/routine_runner.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK {
namespace {

using namespace Platform::Services;
using Engine::Routine;
using Format = BidRequest::Format;

constexpr Engine::Vec2i kBannerSize{320, 50}, kVideoSize{320, 480};
// MAX looks for the Amazon bid and error under exactly these names, so changing one cuts the link
// without any compile error.
constexpr std::string_view kResponseKey = "amazon_ad_response", kErrorKey = "amazon_ad_error";

void LogInfo(std::string_view text) {
    Corvuna::Logger().LogInfo(fmt::format("AmazonAdsAdapter: {}", text));
}

/// One request for a bid. Its callbacks share it, because an answer may come after the wait has been given up.
class TimedRequest : public std::enable_shared_from_this<TimedRequest> {
public:
    /// `typeText` tells apart the requests for one kind of ad.
    TimedRequest(AdType adType, IMaxAds& maxAds, std::string adUnitId, std::string typeText = {})
        : _adType(adType), _maxAds(maxAds), _adUnitId(std::move(adUnitId)), _typeText(std::move(typeText)) {}

    bool HasBid() const { return _hasBid; }

    // Takes the request by value, so that the routine's own frame holds it during the wait. The
    // object must be owned by a shared_ptr before this runs, or shared_from_this throws.
    Routine Run(BidRequest request, float timeout) {
        LogInfo(fmt::format("Start {} request", Tag()));
        const double startTime = Engine::Time::RealTime();
        CustomAdapterRequestAdData report = StartReport();
        Send(&Analytics::SendCustomAdapterAdRequestStart, report);

        // Each callback holds a share of this object. If the answer comes after the caller has
        // dropped its own share, the members it writes to are still there.
        AmazonAds().RequestBid(request, std::bind_front(&TimedRequest::OnFailed, shared_from_this()),
                               std::bind_front(&TimedRequest::OnSucceeded, shared_from_this()));
        // Both functions are named locals, so they live in the routine's frame until the wait is
        // over.
        const std::function<bool()> isAnswered = [this] { return _hasBid || _error; };
        const std::function<void()> nothing;
        co_await RoutineUtility::WaitWhile(timeout, isAnswered, nothing);

        // Real time, so a paused or slowed game does not distort it: a start at 12.0 and an answer
        // at 14.5 report 2.5 seconds.
        report.Time = static_cast<float>(Engine::Time::RealTime() - startTime);
        ReportOutcome(std::move(report));
    }

private:
    using Analytics = IAnalyticsAdMediationsWithCustomAdapters;

    // Takes the analytics method as a pointer, so that the four steps share one null check.
    // Without an analytics service the report is dropped and the request goes on.
    static void Send(void (Analytics::*step)(const CustomAdapterRequestAdData&),
                     const CustomAdapterRequestAdData& report) {
        if (const auto analytics = Corvuna::ServiceLocator().Resolve<IAnalyticsAdsService>()) {
            (*analytics.*step)(report);
        }
    }

    std::string Tag() const { return Engine::EnumName(_adType) + _typeText; }

    CustomAdapterRequestAdData StartReport() const {
        CustomAdapterRequestAdData report;
        report.Mediation = CorvunaConstants::AppLovinServiceName;
        report.Adapter = AppLovinConstants::AmazonAdapterName;
        report.AdType = _adType;
        // Only interstitials pass a type text, so only their reports carry "type", as "Video" or
        // "Static".
        if (!_typeText.empty()) report.Data.Set("type", _typeText);
        return report;
    }

    // Judges by the state at the end of the wait: a bid is a success, neither bid nor error is a
    // timeout, and the rest is a failure with its code and message. An answer that comes later
    // does not change what was reported.
    void ReportOutcome(CustomAdapterRequestAdData report) const {
        if (_hasBid) return Send(&Analytics::SendCustomAdapterAdRequestSuccess, report);
        if (!_error) return Send(&Analytics::SendCustomAdapterAdRequestTimeout, report);
        report.ErrorCode = _error->Code;
        report.ErrorMessage = _error->Message;
        Send(&Analytics::SendCustomAdapterAdRequestFail, report);
    }

    void OnFailed(const AdError& error) {
        Corvuna::Logger().LogWarning(fmt::format("AmazonAdsAdapter: {}: Failed to request ad: Code: {} Message: {}",
                                                 Tag(), error.Code, error.Message));
        _error = error;
        _maxAds.SetLocalExtraParameter(_adUnitId, kErrorKey, error);
    }

    void OnSucceeded(const AdBid& bid) {
        LogInfo(Tag() + ": Request succeed.");
        _hasBid = true;
        // Clears the error that an earlier request may have left on the same ad unit. If the video
        // request failed and the still picture gets a bid, MAX then sees the bid without the old
        // error.
        _maxAds.SetLocalExtraParameter(_adUnitId, kErrorKey, {});
        _maxAds.SetLocalExtraParameter(_adUnitId, kResponseKey, bid);
    }

    AdType _adType;
    IMaxAds& _maxAds;
    std::string _adUnitId, _typeText;
    bool _hasBid = false;
    std::optional<AdError> _error;
};

} // namespace

// A second call returns at once. The settings are kept because every later request takes its slot
// id from them.
void AmazonAdsAdapter::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    LogInfo("Initializing started.");
    const IServiceLocator& locator = Corvuna::ServiceLocator();
    _amazonSettings = locator.Resolve<AmazonSettings>();

    IAmazonAds& amazon = AmazonAds();
    amazon.Initialize(_amazonSettings->AppId());
    amazon.EnableLogging(locator.Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled());
    amazon.UseGeoLocation(false);
    amazon.SetMraidPolicy("CUSTOM");
    amazon.SetAdNetworkInfo("MAX");
    amazon.SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
    const auto flag = [](bool value) { return Value(value).ToString(); };
    LogInfo(fmt::format("Amazon is initialized: {}, test mode: {}, is get location enabled {}",
                        flag(amazon.IsInitialized()), flag(amazon.IsTestMode()), flag(amazon.IsLocationEnabled())));
}

Routine AmazonAdsAdapter::RequestBannerAd(std::string adUnitId) {
    // The flag is set before the wait, so a call that comes while the first is still waiting ends
    // at once too. It is not reset after a failure.
    if (std::exchange(_isBannerRequested, true)) co_return;
    const BidRequest request{Format::Banner, _amazonSettings->BannerSlotId(), kBannerSize};
    const auto banner = std::make_shared<TimedRequest>(AdType::Banner, AppLovinMax().Banners(), adUnitId);
    co_await banner->Run(request, BannerRequestTimeout);
}

// One flag covers both requests, which run one after the other. If neither is answered, the caller
// waits 15 + 15 = 30 seconds before it can load.
Routine AmazonAdsAdapter::RequestInterAd(std::string adUnitId) {
    if (std::exchange(_isInterRequested, true)) co_return;
    IMaxAds& interstitials = AppLovinMax().Interstitials();

    const BidRequest videoRequest{Format::Video, _amazonSettings->InterVideoSlotId(), kVideoSize};
    const auto video = std::make_shared<TimedRequest>(AdType::Interstitial, interstitials, adUnitId, "Video");
    co_await video->Run(videoRequest, InterRequestTimeout);
    // A video bid that comes after its timeout does not stop the second request. Both write to the
    // same ad unit, so the later bid replaces the earlier one.
    if (video->HasBid()) co_return;

    const BidRequest stillRequest{Format::Interstitial, _amazonSettings->InterStaticSlotId()};
    const auto still = std::make_shared<TimedRequest>(AdType::Interstitial, interstitials, adUnitId, "Static");
    co_await still->Run(stillRequest, InterRequestTimeout);
}

Routine AmazonAdsAdapter::RequestRewardedAd(std::string adUnitId) {
    if (std::exchange(_isRewardedRequested, true)) co_return;
    const BidRequest request{Format::Video, _amazonSettings->RewardSlotId(), kVideoSize};
    // Has no type text, because there is just one request for this kind.
    const auto video = std::make_shared<TimedRequest>(AdType::RewardedVideo, AppLovinMax().Rewarded(), adUnitId);
    co_await video->Run(request, RewardRequestTimeout);
}

} // namespace CorvunaSDK
