#pragma once

#include <string>
#include <string_view>

#include "sdk/core/values/value.h"

namespace CorvunaSDK {

/// One analytics provider.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual std::string ServiceName() const = 0;
    /// The provider takes the values during the call.
    virtual void SendEvent(std::string_view eventName, const Properties& properties) = 0;
};

} // namespace CorvunaSDK
