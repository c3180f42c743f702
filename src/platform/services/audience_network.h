#pragma once

#include <string>
#include <vector>

namespace Platform::Services {

/// The Facebook Audience Network, whose ads come through the mediation.
class IAudienceNetwork {
public:
    virtual ~IAudienceNetwork() = default;

    virtual std::string SdkBuild() const = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void Initialize() = 0;
};

IAudienceNetwork& AudienceNetwork();

} // namespace Platform::Services
