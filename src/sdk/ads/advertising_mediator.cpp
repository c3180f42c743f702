/*
 * Turns the shown and closed events of the web view and the consent form into ad locks. Each has
 * its own reason, so closing one leaves the other's lock in place.
 */
#include "sdk/ads/advertising_mediator.h"

#include "sdk/ads/corvuna_advertising.h"
#include "sdk/consent/form/consent_manager.h"
#include "sdk/consent/web/web_view.h"
#include "sdk/core/device/web_presenter.h"
#include "sdk/core/locator/service_locator.h"

namespace CorvunaSDK {

void AdvertisingMediator::ResolveDependencies(IServiceLocator& locator) {
    // A presenter that is not an `IWebView`, or a missing one, sets up no locks.
    if (const auto webView = std::dynamic_pointer_cast<IWebView>(locator.Resolve<IWebPresenter>())) {
        LockBetween(webView->OnShowed, webView->OnClosed, AdvertisingConstants::WebViewLockReason);
    }
    if (const auto consent = locator.Resolve<IConsentManager>()) {
        LockBetween(consent->OnConsentFormShowed, consent->OnConsentFormClosed,
                    AdvertisingConstants::ConcentFormLockReason);
    }
}

void AdvertisingMediator::LockBetween(Engine::Event<>& shown, Engine::Event<>& closed, std::string_view reason) {
    // The lambdas hold a view of the text, so `reason` must outlive the subscriptions, as the
    // constants do.
    shown.Subscribe(this, [reason] {
        CorvunaAdvertising::LockAd(AdType::Banner, reason);
        CorvunaAdvertising::LockAd(AdType::Interstitial, reason);
    });
    closed.Subscribe(this, [reason] {
        CorvunaAdvertising::UnlockAd(AdType::Banner, reason);
        CorvunaAdvertising::UnlockAd(AdType::Interstitial, reason);
    });
}

} // namespace CorvunaSDK
