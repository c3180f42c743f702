#pragma once

#include <string_view>

namespace Platform::Services {

/// The AppMetrica analytics service. It buffers events until it is told to send them.
class IAppMetrica {
public:
    virtual ~IAppMetrica() = default;

    virtual void Activate(std::string_view apiKey, bool isLogEnabled) = 0;
    /// `propertiesJson` is a JSON object, or empty for an event without properties.
    virtual void ReportEvent(std::string_view event, std::string_view propertiesJson) = 0;
    virtual void SendEventsBuffer() = 0;
};

IAppMetrica& AppMetrica();

} // namespace Platform::Services
