/*
 * Completes the record of each step before raising its event. Two pieces of state link the steps:
 * the creative id goes from the load response to the attempt to show, and `isFullyWatched` goes
 * from the reward to the close.
 */
#include "sdk/ads/modules/event_ads.h"

namespace CorvunaSDK {

void EventAdsImplementor::Invoke_OnAdRespond(IAdActionParamsWriter action) {
    lastLoadedCreativeId = action.CreativeId;
    OnAdRespond(action);
}

void EventAdsImplementor::Invoke_OnAdTryShow(IAdActionParamsWriter action) {
    action.CreativeId = lastLoadedCreativeId;
    OnAdTryShow(action);
}

void EventAdsImplementor::Invoke_OnAdShow(IAdActionParamsWriter action) {
    // A reward that arrived after its close was settled leaves the flag set; clearing it here
    // keeps it from counting for this showing.
    isFullyWatched = false;
    OnAdOpened(action);
}

void EventAdsImplementor::Invoke_OnAdHide(IAdActionParamsWriter action) {
    // A rewarded video closed without a reward gives `Skip`; an interstitial closed the same way
    // gives `Success`.
    const bool isSkipped = !isFullyWatched && AdType() == AdType::RewardedVideo;
    action.ActionResultType = isSkipped ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed(action);
    isFullyWatched = false;
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(IAdActionParams& action) {
    isFullyWatched = true;
    OnAdFullyWatch(action);
}

void EventAdsImplementor::Invoke_OnAdNeeded(IAdActionParamsWriter action, bool isAvailable) {
    if (!isAvailable) action.ActionResultType = AdActionResultType::NotAvailable;
    OnAdNeeded(action);
}

} // namespace CorvunaSDK
