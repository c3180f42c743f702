/*
 * Handles events that mediations deliver out of order. A rewarded video's close waits briefly for
 * a late reward, and a banner's revenue report waits for its load response. In both cases the
 * awaited event cuts the wait short through a shared waiter, and the delayed step goes ahead
 * anyway when the time runs out. Banners also keep flags so that repeated loads open them only
 * once.
 */
#include "sdk/ads/modules/module_kinds.h"

#include "engine/core/dispatcher.h"
#include "engine/core/time.h"

namespace CorvunaSDK {

using RoutineUtility::Waiter;

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(IAdActionParams& action) {
    EventAdsImplementor::Invoke_OnAdFullyWatch(action);
    // A waiter exists only while a close is pending; the reward has been raised by now, so
    // listeners get it before the close.
    if (_fullyWatchEventWaiter) RoutineUtility::Skip(*_fullyWatchEventWaiter);
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(IAdActionParamsWriter action) {
    if (isFullyWatched) return EventAdsImplementor::Invoke_OnAdHide(std::move(action));
    Runner().Run(HideAfterWait(std::move(action)));
}

// The result is settled after the wait. With a close at 0 s and a reward at 0.2 s, the wait is cut
// short and the close is a `Success`; with no reward, it becomes a `Skip` after 0.5 s.
Engine::Routine RewardedVideoModuleImplementor::HideAfterWait(IAdActionParamsWriter action) {
    _fullyWatchEventWaiter = std::make_shared<Waiter>(Waiter{FullyWatchEventDelay});
    co_await RoutineUtility::Wait(_fullyWatchEventWaiter);
    _fullyWatchEventWaiter = nullptr;
    EventAdsImplementor::Invoke_OnAdHide(std::move(action));
}

// Only records the wish; the next successful response does the opening.
void BannerModuleImplementor::ShowBanner(const std::string& placement) {
    cachedPlacement = placement;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::Invoke_OnAdRespond(IAdActionParamsWriter action) {
    EventAdsImplementor::Invoke_OnAdRespond(action);
    if (action.ActionResultType != AdActionResultType::Success) return;
    _lastSuccessfulResponseTime = Engine::Time::RealTime();
    if (_impressionEventWaiter) RoutineUtility::Skip(*_impressionEventWaiter);
    // Later loads of a banner already on screen come through here too, and `Invoke_OnAdShow`
    // ignores them.
    if (_isBannerShowInvoked) Invoke_OnAdShow(std::move(action));
}

void BannerModuleImplementor::Invoke_OnAdShow(IAdActionParamsWriter action) {
    if (_isBannerShown || !isBannerReadyToShow) return;
    // Set first: whoever hears of the opening may hide the banner at once.
    _isBannerShown = true;
    // The record may come from a load response, so the placement is taken from the show request.
    action.Placement = cachedPlacement;
    EventAdsImplementor::Invoke_OnAdShow(std::move(action));
}

void BannerModuleImplementor::Invoke_OnAdHide(IAdActionParamsWriter action) {
    // A close without an opening, or a second close, is ignored.
    if (std::exchange(_isBannerShown, false)) EventAdsImplementor::Invoke_OnAdHide(std::move(action));
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(IAdActionParamsWriter action) {
    // `ReportImpression` uses fields that have no lock, so the dispatcher takes the work off the
    // calling thread.
    Engine::Dispatcher::Enqueue([this, action = std::move(action)] { Runner().Run(ReportImpression(action)); });
}

Engine::Routine BannerModuleImplementor::ReportImpression(IAdActionParamsWriter action) {
    // A response at 10.0 s covers a report at 10.3 s, which goes out at once. A report at 40.0 s
    // waits for a new response, until 40.5 s at most. Before the first load the stored time is the
    // lowest double, so the report waits as well.
    if (Engine::Time::RealTime() - _lastSuccessfulResponseTime > ImpressionMaxWaitingThreshold) {
        _impressionEventWaiter = std::make_shared<Waiter>(Waiter{ImpressionMaxWaitingThreshold});
        co_await RoutineUtility::Wait(_impressionEventWaiter);
        _impressionEventWaiter = nullptr;
    }
    OnImpressionDataReceive(action);
}

} // namespace CorvunaSDK
