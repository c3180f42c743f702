/*
 * Runs the shared cycle of rewarded videos and interstitials: load, show, report, load again. MAX
 * events drive it, and each kind adds its own handling of the reward and the close. Load, from the
 * base module, gathers the bids before LoadFromMax is called.
 */
#include "sdk/ads/applovin/applovin_full_screen_modules.h"

namespace CorvunaSDK {
namespace {

using Platform::Services::AdError;
using Platform::Services::AppLovinMax;
using Platform::Services::MaxAdInfo;
using enum AdActionResultType;

/// The wait before a reload doubles this many times at most.
constexpr int kMaxDoublings = 6;

} // namespace

// Subscribes before it loads, so that the first answer finds its handlers in place. The derived
// classes add their own handlers first and call this last for the same reason.
template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::Initialize() {
    using Self = AppLovinFullScreenModule;
    _maxAds.Loaded.Subscribe(this, &Self::OnLoaded);
    _maxAds.LoadFailed.Subscribe(this, &Self::OnLoadFailed);
    _maxAds.Displayed.Subscribe(this,
                                [this](const MaxAdInfo& ad) { this->Invoke_OnAdShow(this->Record(Success, ad)); });
    _maxAds.DisplayFailed.Subscribe(this, &Self::OnDisplayFailed);
    _maxAds.Clicked.Subscribe(this, [this](const MaxAdInfo& ad) { this->Invoke_OnAdClick(this->Record(Unknown, ad)); });
    _maxAds.RevenuePaid.Subscribe(this, &Self::ReportRevenue);
    this->Load();
}

template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::AdNeeded(const std::string& placement) {
    this->Invoke_OnAdNeeded(this->CreateAdActionParameters(Unknown, placement), IsAvailable());
}

template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::Show(const std::string& placement) {
    this->cachedPlacement = placement;
    this->Invoke_OnAdTryShow(this->CreateAdActionParameters(Unknown, placement));
    _maxAds.Show(this->_adUnitId, placement);
}

template <template <class> class TKind>
Engine::Routine AppLovinFullScreenModule<TKind>::ReloadAfter(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    this->Load();
}

template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::OnLoaded(const MaxAdInfo& ad) {
    _isLoaded = true;
    // The next failure after a success starts again with the shortest wait.
    _retryAttempt = 0;
    this->Invoke_OnAdRespond(this->Record(Success, ad));
}

template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::OnLoadFailed(const AdError& error) {
    _isLoaded = false;
    // Drops a reload that is still pending, so that at most one timer runs.
    this->Runner().Stop(_reload);
    // The count goes up before it is used: the first failure gives 1 << 1 = 2 seconds, the sixth 1
    // << 6 = 64. From the seventh on the cap keeps the shift at 6, so the wait stays at 64.
    const int delay = 1 << std::min(kMaxDoublings, ++_retryAttempt);
    _reload = this->Runner().Run(ReloadAfter(static_cast<float>(delay)));
    this->ReportLoadFailure(error);
}

template <template <class> class TKind>
void AppLovinFullScreenModule<TKind>::OnDisplayFailed(const AdError& error, const MaxAdInfo& ad) {
    auto action = this->Record(Error, ad);
    action.SetError(error.Code, error.Message);
    // A failed display goes out through the same event as a good one, with an error result. The
    // new load starts at once, without the growing wait.
    this->Invoke_OnAdShow(std::move(action));
    this->Load();
}

// The template's methods are defined in this file, so other files can link only to the kinds
// instantiated here. A new kind needs its own line.
template class AppLovinFullScreenModule<GenericRewardedVideoModule>;
template class AppLovinFullScreenModule<GenericInterstitialModule>;

AppLovinRewardedVideoModuleImplementor::AppLovinRewardedVideoModuleImplementor()
    : AppLovinFullScreenModule(AppLovinMax().Rewarded()) {}

void AppLovinRewardedVideoModuleImplementor::Initialize() {
    // The reward is reported from its own event, so closing a video early does not count as
    // watching it.
    _maxAds.RewardReceived.Subscribe(this, [this](const MaxAdInfo& ad) { Invoke_OnAdFullyWatch(Record(Unknown, ad)); });
    _maxAds.Hidden.Subscribe(this, [this](const MaxAdInfo& ad) { Invoke_OnAdHide(Record(Unknown, ad)); });
    // Not on `Hidden`, because the close may wait for a late reward.
    OnAdClosed.Subscribe(this, [this](IAdActionParams&) { Load(); });
    AppLovinFullScreenModule::Initialize();
}

Engine::Routine AppLovinRewardedVideoModuleImplementor::RequestBids() {
    using Adapter = IAppLovinCustomRewardedAdapter;
    return RequestFromAdapters(&Adapter::IsRewardedRequested, &Adapter::RequestRewardedAd);
}

AppLovinInterstitialModuleImplementor::AppLovinInterstitialModuleImplementor()
    : AppLovinFullScreenModule(AppLovinMax().Interstitials()) {}

void AppLovinInterstitialModuleImplementor::Initialize() {
    // Listeners hear of the full watch before the hide, and the next load starts after both.
    _maxAds.Hidden.Subscribe(this, [this](const MaxAdInfo& ad) {
        Invoke_OnAdFullyWatch(Record(Unknown, ad));
        Invoke_OnAdHide(Record(Unknown, ad));
        Load();
    });
    AppLovinFullScreenModule::Initialize();
}

Engine::Routine AppLovinInterstitialModuleImplementor::RequestBids() {
    using Adapter = IAppLovinCustomInterAdapter;
    return RequestFromAdapters(&Adapter::IsInterRequested, &Adapter::RequestInterAd);
}

} // namespace CorvunaSDK
