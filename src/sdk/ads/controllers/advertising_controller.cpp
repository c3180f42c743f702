/*
 * Follows ad modules through the life of each ad. `ListenTo` ties one handler to each event of a
 * module; a handler reports to analytics first and then, for most steps, raises the step again for
 * the controller's own listeners. The handlers share `_isShowing`, which bars a second showing,
 * and the stored callback, which is taken out and answered at the close or when the opening ends
 * in `Error`. `ListenTo` has to come before any handler runs, since it sets the analytics service
 * that they use unchecked.
 */
#include "sdk/ads/controllers/advertising_controller.h"

#include <fmt/format.h>

#include "sdk/analytics/ads/analytics_ads_service.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

using enum AdActionResultType;
using Engine::EnumName;

// Appends `details` straight after the ad type, so details must bring their own leading "; ".
void LogStep(std::string_view step, IAdActionParams& action, std::string_view details = {}) {
    Corvuna::Logger().LogInfo(
        fmt::format("On {} {}: AdType = {}{}", action.MediationName, step, EnumName(action.AdType), details));
}

// The message decides: when it is empty, the error code is left out of the log too.
std::string ErrorText(IAdActionParams& action) {
    if (action.ErrorMessage.empty()) return {};
    return fmt::format("Error Code: {}; Error: {};", action.ErrorCode, action.ErrorMessage);
}

std::string NetworkAndPlacement(IAdActionParams& action) {
    return fmt::format("; AdNetworkName = {}; Placement = {}", action.AdNetworkName, action.Placement);
}

} // namespace

void AdvertisingControllerBase::ListenTo(IEventAds& module) {
    _analyticsAdsService = Corvuna::ServiceLocator().Resolve<IAnalyticsAdsService>();
    // Without the analytics module, the reports go to an adapter that ignores them.
    if (!_analyticsAdsService) _analyticsAdsService = std::make_shared<AbstractAnalyticsAds>();

    using Self = AdvertisingControllerBase;
    module.OnAdClick.Subscribe(this, &Self::AdvertisingServiceOnAdClick);
    module.OnAdTryShow.Subscribe(this, &Self::AdvertisingServiceOnAdTryShow);
    // The member pointer still dispatches virtually, so a derived controller's override, such as
    // the one for banners, is what runs here.
    module.OnAdOpened.Subscribe(this, &Self::AdvertisingServiceOnAdOpened);
    module.OnAdClosed.Subscribe(this, &Self::AdvertisingServiceOnAdClosed);
    module.OnAdRequested.Subscribe(this, &Self::AdvertisingServiceOnAdRequested);
    module.OnAdRespond.Subscribe(this, &Self::AdvertisingServiceOnAdRespond);
    module.OnAdFullyWatch.Subscribe(this, &Self::AdvertisingServiceOnAdFullyWatch);
    module.OnAdNeeded.Subscribe(this, &Self::AdvertisingServiceOnAdNeeded);
    module.OnImpressionDataReceive.Subscribe(this, &Self::AdvertisingServiceOnImpressionDataReceive);
}

// Answers only the callback of the hide request. The one stored by the show request stays in
// `advertisingHideCallback` until the ad itself ends.
void AdvertisingControllerBase::RefuseToHide(const AdCallback& callback, std::string_view error) {
    _isShowing = false;
    Answer(callback, Error);
    Corvuna::Logger().LogError(error);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdRequested(IAdActionParams& action) {
    LogStep("AdRequested", action);
    _analyticsAdsService->SendAdRequested(action);
    OnAdRequested(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdRespond(IAdActionParams& action) {
    LogStep("AdRespond", action,
            fmt::format("; AdNetworkName = {};Result = {}; {}", action.AdNetworkName, EnumName(action.ActionResultType),
                        ErrorText(action)));
    // Only these two results are reported as a load outcome; a response with any other result
    // still reaches the listeners below.
    if (action.ActionResultType == Success) _analyticsAdsService->SendAdLoaded(action);
    if (action.ActionResultType == Error) _analyticsAdsService->SendAdLoadFailed(action);
    OnAdRespond(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdTryShow(IAdActionParams& action) {
    _analyticsAdsService->SendAdTryShow(action);
    OnAdTryShow(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdOpened(IAdActionParams& action) {
    const AdActionResultType result = action.ActionResultType;
    // Logs the placement last requested from this controller, not the one that the action carries.
    LogStep(
        "AdOpened", action,
        fmt::format("; Result = {}; Placement = {};{}", EnumName(result), _advertisingPlacement, ErrorText(action)));
    // An `Error` ends the showing here, without waiting for a close. The callback is emptied out
    // of its field before it runs, so a new request made from inside it can store its own.
    if (result == Error) {
        _isShowing = false;
        Answer(std::exchange(advertisingHideCallback, {}), Error);
    }
    if (result == Success) _analyticsAdsService->SendAdShow(action);
    // Wider than the `Error` case above: `NoInternet` and `NotAvailable` count as failed shows for
    // analytics, but leave `_isShowing` and the callback alone.
    if (result == Error || result == NoInternet || result == NotAvailable) {
        _analyticsAdsService->SendAdShowFailed(action);
    }
    OnAdOpened(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdClick(IAdActionParams& action) {
    LogStep("AdClick", action, NetworkAndPlacement(action));
    _analyticsAdsService->SendAdClicked(action);
    OnAdClick(action);
}

// The ad is still to close, so neither `_isShowing` nor the callback changes here.
void AdvertisingControllerBase::AdvertisingServiceOnAdFullyWatch(IAdActionParams& action) {
    LogStep("Ads Fully Watched", action, NetworkAndPlacement(action));
    _analyticsAdsService->SendAdFullyWatched(action);
    OnAdsFullyWatch(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnAdClosed(IAdActionParams& action) {
    LogStep("AdClosed", action,
            fmt::format("; AdNetworkName = {}; Result = {}; Placement = {};{}", action.AdNetworkName,
                        EnumName(action.ActionResultType), action.Placement, ErrorText(action)));
    // Cleared before anyone is told, because `ShowFullScreen` turns down requests while it is set.
    _isShowing = false;
    // Taken first: whoever hears of the close may ask for the next ad.
    const AdCallback callback = std::exchange(advertisingHideCallback, {});
    _analyticsAdsService->SendAdClosed(action);
    OnAdClosed(action);
    // The caller hears last, after analytics and the listeners, with the result that the module
    // settled, such as `Skip`. After an `Error` at opening the callback was already taken, so this
    // one is empty.
    Answer(callback, action.ActionResultType);
}

// Goes to analytics only and is not logged. `FindAvailable` causes one for each full-screen module
// it asks, so a mere availability check can bring several.
void AdvertisingControllerBase::AdvertisingServiceOnAdNeeded(IAdActionParams& action) {
    _analyticsAdsService->SendAdNeeded(action);
}

void AdvertisingControllerBase::AdvertisingServiceOnImpressionDataReceive(IAdActionParams& action) {
    LogStep("ImpressionDataReceive", action,
            fmt::format("; AdNetworkName = {}; AdFormatName = {}", action.AdNetworkName, action.AdFormatName));
    _analyticsAdsService->SendAdImpressionReceived(action);
}

} // namespace CorvunaSDK
