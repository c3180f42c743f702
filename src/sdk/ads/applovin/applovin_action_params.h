#pragma once

#include "platform/services/applovin_max.h"
#include "sdk/ads/ad_action_params.h"

namespace CorvunaSDK {

/// Fills a record from what MAX says about an ad. It adds no data, so it may be copied as its base.
class AppLovinAdActionParams : public AbstractAdActionParams {
public:
    void SetBaseParameters(const Platform::Services::MaxAdInfo& ad);
    void SetImpressionParameters(const Platform::Services::MaxAdInfo& ad);
};

} // namespace CorvunaSDK
