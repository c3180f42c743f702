#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Services {

/// The Facebook core service, which counts app activations.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// Calls `done` later, on the main thread, whether or not the start succeeded.
    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
    virtual void ActivateApp() = 0;
};

IFacebook& Facebook();

} // namespace Platform::Services
