#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics/user/analytics_user.h"

namespace CorvunaSDK {

/// Receives the attribution that AppsFlyer delivers at every launch, and passes it on only when it has changed:
/// sorted by key, and without the device's advertising ids.
class AppsFlyerListener final : public Engine::Component, public IConversionSource {
public:
    std::string ServiceName() const override { return "AppsFlyer"; }

    void OnConversionDataSuccess(const std::string& json);
};

} // namespace CorvunaSDK
