/*
 * Passes the data processing options and the start signal on to Audience Network, logging each
 * step first.
 */
#include "sdk/ads/applovin/facebook_ads_adapter.h"

#include "platform/services/audience_network.h"
#include "sdk/analytics/providers/facebook_analytics_service.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

using Platform::Services::AudienceNetwork;

// Belongs before `Initialize`, because Audience Network expects its data processing options to be
// set before it starts.
void FacebookAdsAdapter::SetDataProcessingOptions() {
    Corvuna::Logger().LogInfo("Enable Facebook Audience Network LDU");
    AudienceNetwork().SetDataProcessingOptions(FacebookSDKConstants::DataProcessingStrings());
}

void FacebookAdsAdapter::Initialize() {
    Corvuna::Logger().LogInfo("Initializing Facebook Ads Adapter: " + AudienceNetwork().SdkBuild());
    AudienceNetwork().Initialize();
}

} // namespace CorvunaSDK
