/*
 * Copies what MAX says about an ad into the SDK's own record, once as common fields and once as
 * the key and value pairs of a revenue report. The country code comes from the MAX configuration,
 * not from the ad.
 */
#include "sdk/ads/applovin/applovin_action_params.h"

#include "sdk/ads/applovin/applovin_constants.h"

namespace CorvunaSDK {

using Platform::Services::AppLovinMax;
using Platform::Services::MaxAdInfo;

void AppLovinAdActionParams::SetBaseParameters(const MaxAdInfo& ad) {
    Placement = ad.Placement;
    AdNetworkName = ad.NetworkName;
    AdFormatName = ad.AdFormat;
    CountryCode = AppLovinMax().Configuration().CountryCode;
    SetRevenue(ad.Revenue);
    CreativeId = ad.CreativeId;
}

// Does not fill the common fields, so a revenue report needs SetBaseParameters as well.
void AppLovinAdActionParams::SetImpressionParameters(const MaxAdInfo& ad) {
    namespace Key = AppLovinConstants::ImpressionParameters;
    ImpressionParameters.Set(Key::AdUnitId, ad.AdUnitId);
    ImpressionParameters.Set(Key::AdFormat, ad.AdFormat);
    ImpressionParameters.Set(Key::NetworkName, ad.NetworkName);
    ImpressionParameters.Set(Key::Placement, ad.Placement);
    ImpressionParameters.Set(Key::Revenue, ad.Revenue);
    ImpressionParameters.Set(Key::CountryCode, AppLovinMax().Configuration().CountryCode);
    ImpressionParameters.Set(Key::NetworkPlacement, ad.NetworkPlacement);
}

} // namespace CorvunaSDK
