/*
 * Starts the Facebook SDK and reports the outcome through InvokeOnServiceInitialized. StartService
 * only asks for the initialization; the rest happens in OnSdkInitialized, which Init's callback
 * calls with the tracking flag captured by value. The callback holds a plain pointer to this
 * service, so the service has to live until it has run.
 */
#include "sdk/analytics/providers/facebook_analytics_service.h"

#include "platform/services/facebook.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

using Platform::Services::Facebook;

void FacebookAnalyticsService::SendEvent(std::string_view, const Properties&) {
    Corvuna::Logger().LogError("Facebook Analytics event sending not supported");
}

void FacebookAnalyticsService::SetFBAdvertiserTracking(bool value) {
    Facebook().SetAdvertiserTrackingEnabled(value);
    Facebook().SetAdvertiserIdCollectionEnabled(value);
}

void FacebookAnalyticsService::StartService(bool isTrackingEnabled) {
    Corvuna::Logger().LogInfo("Initialize Facebook");
    Facebook().Init([this, isTrackingEnabled] { OnSdkInitialized(isTrackingEnabled); });
}

void FacebookAnalyticsService::OnSdkInitialized(bool isTrackingEnabled) {
    Corvuna::Logger().LogInfo("Enable Facebook Core LDU");
    // The data limits and both advertiser flags are set ahead of ActivateApp, so that the
    // activation is already sent under them.
    Facebook().SetDataProcessingOptions(FacebookSDKConstants::DataProcessingStrings(), /*country=*/0, /*state=*/0);
    SetFBAdvertiserTracking(isTrackingEnabled);

    if (!Facebook().IsInitialized()) {
        Corvuna::Logger().LogError("Facebook SDK is not initialized");
        // A failed start is still reported, and no activation is sent.
        return InvokeOnServiceInitialized(InitializationStatus::Failed);
    }
    Facebook().ActivateApp();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace CorvunaSDK
