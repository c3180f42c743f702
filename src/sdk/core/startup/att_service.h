#pragma once

#include "sdk/core/locator/service_locator.h"

namespace CorvunaSDK {

/// The player's answer to the system's request to allow tracking. Only a port to iOS has such a request; it binds this
/// from an installer of `ModuleType::Att`.
class IAttService {
public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
};

/// Off wherever nobody was asked.
inline bool IsTrackingEnabled(const IServiceLocator& locator) {
    const auto service = locator.Resolve<IAttService>();
    return service && service->IsTrackingEnabled();
}

} // namespace CorvunaSDK
