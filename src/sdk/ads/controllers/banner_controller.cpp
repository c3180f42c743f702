/*
 * Shows one banner at a time from the first mediation that has one, and remembers its module so
 * that `HideBanner` reaches the same one. Unlike a full-screen ad, a banner answers its show
 * callback at the opening, not at the close. `_isShowing` is set from the request on, so it also
 * covers a banner that has not opened yet.
 */
#include "sdk/ads/controllers/banner_controller.h"

#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

using enum AdActionResultType;

void BannerController::ShowBanner(const std::string& placement, AdCallback callback) {
    if (!placement.empty()) SetAdvertisingPlacement(placement);
    ShowBanner(std::move(callback));
}

void BannerController::ShowBanner(AdCallback callback) {
    // Whoever is still waiting for this banner to load keeps their place.
    if (_isShowing) return Answer(callback, Success);

    _activeBanner = FindBanner();
    if (!_activeBanner) return Answer(callback, NotAvailable);
    // The callback and the flag are in place before the module is called, as the module may report
    // the opening from within that call.
    advertisingHideCallback = std::move(callback);
    _isShowing = true;
    _activeBanner->ShowBanner(AdvertisingPlacement());
}

void BannerController::HideBanner(const AdCallback& callback) {
    if (!_isShowing) return Answer(callback, Success);
    if (!_activeBanner) {
        Answer(callback, Error);
        return Corvuna::Logger().LogInfo("No active banner showing");
    }
    _isShowing = false;
    // The reference is emptied before the module hides, so a listener that shows a new banner on
    // the close does not have it wiped afterwards.
    std::exchange(_activeBanner, {})->HideBanner();
    Answer(callback, Success);
}

BannerModuleImplementor* BannerController::FindBanner() const {
    return FindAvailable(&BannerModuleImplementor::IsBannerAvailable, AdvertisingPlacement());
}

void BannerController::AdvertisingServiceOnAdOpened(IAdActionParams& action) {
    AdvertisingController::AdvertisingServiceOnAdOpened(action);
    // The base has already taken and answered the callback on `Error`, so the exchange then yields
    // an empty one.
    Answer(std::exchange(advertisingHideCallback, {}), action.ActionResultType);
}

} // namespace CorvunaSDK
