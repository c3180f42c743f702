#pragma once

#include "foundation/prelude.h"
#include "sdk/core/values/value.h"

namespace Game {

/// The one way from the ride and construction telemetry to the analytics service.
class AnalEventsManager {
public:
    static void SendEvent(const std::string& evt, const CorvunaSDK::Properties& properties);

    /// Raised for every event, once the service has it. A listener copies what it keeps.
    static inline Event<const std::string&, const CorvunaSDK::Properties&> RisedEvent;
};

} // namespace Game
