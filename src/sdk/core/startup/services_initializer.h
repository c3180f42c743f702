#pragma once

#include <memory>
#include <vector>

#include "sdk/core/startup/initializable.h"

namespace CorvunaSDK {

/// Base of a manager that starts a set of services together and is ready when the last one has reported, whatever it
/// reported. There is no time-out.
class ServicesInitializer : public Engine::Object {
public:
    using Services = std::vector<std::shared_ptr<IInitializable>>;

    /// `Failed` when any service failed, `None` when there was none, else `Success`.
    Engine::Event<InitializationStatus> OnInitialized;
    bool IsInitialized() const { return _isInitialized; }

    /// Starts them by ascending priority, ties in the given order. One that throws counts as failed.
    void Initialize(const Services& services, bool isTrackingEnabled);

    /// Those that started with `Success`, in the order in which they did.
    const Services& AvailableServices() const { return _availableServices; }
    /// The available service of exactly this class; logs an error and gives null when there is none.
    std::shared_ptr<IInitializable> FindAvailable(const std::type_info& type) const;

protected:
    virtual void BeforeInitializationCallback(InitializationStatus /*status*/) {}
    /// Not called when there was no service.
    virtual void AfterInitializationCallback(InitializationStatus /*status*/) {}

private:
    void Start(const std::shared_ptr<IInitializable>& service, bool isTrackingEnabled);
    void ServiceOnServiceInitialized(const std::shared_ptr<IInitializable>& service, InitializationStatus status);
    void Complete(InitializationStatus status);

    Services _availableServices;
    Services _initializingServices;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
};

} // namespace CorvunaSDK
