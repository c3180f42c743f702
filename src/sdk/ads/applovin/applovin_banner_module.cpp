/*
 * Turns banner calls into MAX calls and MAX events into the SDK's ad events. The first showing
 * starts the load, which waits for custom bids before it creates the banner.
 */
#include "sdk/ads/applovin/applovin_banner_module.h"

namespace CorvunaSDK {

void AppLovinBannerModuleImplementor::Initialize() {
    _maxAds.Loaded.Subscribe(this, &AppLovinBannerModuleImplementor::OnLoaded);
    _maxAds.LoadFailed.Subscribe(this, &AppLovinBannerModuleImplementor::ReportLoadFailure);
    _maxAds.Clicked.Subscribe(this, [this](const MaxAdInfo& ad) { Invoke_OnAdClick(Record(Success, ad)); });
    _maxAds.RevenuePaid.Subscribe(this, &AppLovinBannerModuleImplementor::ReportRevenue);
    // Means that the module has started, not that a banner is loaded; isBannerReadyToShow tells
    // that.
    _isBannerAvailable = true;
}

void AppLovinBannerModuleImplementor::ShowBanner(const std::string& placement) {
    BannerModuleImplementor::ShowBanner(placement);
    if (!isBannerReadyToShow) Load();
    Invoke_OnAdTryShow(CreateAdActionParameters(Unknown, placement));
    _maxAds.Show(_adUnitId);
    _maxAds.SetPlacement(_adUnitId, placement);

    auto action = CreateAdActionParameters(Success, placement);
    // This record is made without a MaxAdInfo, so the network is the one from the latest load, or
    // empty before the first.
    action.AdNetworkName = _bannerAdNetworkName;
    Invoke_OnAdShow(std::move(action));
}

void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    _maxAds.Hide(_adUnitId);
    Invoke_OnAdHide(CreateAdActionParameters(Unknown, cachedPlacement));
}

Engine::Routine AppLovinBannerModuleImplementor::RequestBids() {
    using Adapter = IAppLovinCustomBannerAdapter;
    return RequestFromAdapters(&Adapter::IsBannerRequested, &Adapter::RequestBannerAd);
}

void AppLovinBannerModuleImplementor::LoadFromMax() {
    _maxAds.Create(_adUnitId, _appLovinSettings->AppLovinBannerPosition());
    // ShowBanner may have set its placement while the load still waited for bids, so the created
    // banner is given it here.
    _maxAds.SetPlacement(_adUnitId, cachedPlacement);
    _maxAds.SetBackgroundColor(_adUnitId, _appLovinSettings->BannerBackgroundColor());
}

void AppLovinBannerModuleImplementor::OnLoaded(const MaxAdInfo& ad) {
    _bannerAdNetworkName = ad.NetworkName;
    // Keeps later showings from loading again. A failed load does not set it, so the next
    // ShowBanner tries once more.
    isBannerReadyToShow = true;
    Invoke_OnAdRespond(Record(Success, ad));
}

} // namespace CorvunaSDK
