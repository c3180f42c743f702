#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/modules/event_ads.h"
#include "sdk/core/startup/initializable.h"

namespace CorvunaSDK {

/// A mediation: an outside service that fetches ads from many networks.
class IAdvertisingService : public AbstractInitializable {
public:
    /// One for each kind of ad that the settings switch on; filled by its installer.
    std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules;

    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual void ValidateIntegration() = 0;
};

/// An ad module that has work to do once its mediation has started.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

/// The items that are a `T`, in their order.
template <class T, class TItem>
std::vector<std::shared_ptr<T>> OfType(const std::vector<std::shared_ptr<TItem>>& items) {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& item : items) {
        if (auto match = std::dynamic_pointer_cast<T>(item)) matches.push_back(std::move(match));
    }
    return matches;
}

} // namespace CorvunaSDK
