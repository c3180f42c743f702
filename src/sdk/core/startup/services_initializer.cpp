/*
 * Starts a group of services and announces one overall result when none is left waiting.
 * `Initialize` lists and sorts the services, `Start` subscribes to each before launching it, and
 * every report arrives in `ServiceOnServiceInitialized`. That method keeps the available list up
 * to date and calls `Complete` once the waiting list is empty.
 */
#include "sdk/core/startup/services_initializer.h"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/core/corvuna.h"

namespace CorvunaSDK {
namespace {

// Gives the class of the object itself and not the interface, since the interface is polymorphic.
const std::type_info& TypeOf(const IInitializable& service) {
    return typeid(service);
}

} // namespace

void ServicesInitializer::Initialize(const Services& services, bool isTrackingEnabled) {
    if (services.empty()) return Complete(InitializationStatus::None);

    Services starting;
    for (const auto& service : services) {
        // Passes over a service given twice or still starting from an earlier call.
        if (std::ranges::count(_initializingServices, service) > 0) continue;
        // All services are listed before the first one starts. If A reports inside its own
        // `Initialize`, B is still on the list and the group isn't completed too early.
        _initializingServices.push_back(service);
        starting.push_back(service);
    }
    // Priorities 2, 0, 2 start as 0, then the first 2, then the second. The loop below runs over
    // this separate list because reports erase from `_initializingServices`.
    std::ranges::stable_sort(starting, {}, &IInitializable::Priority);
    for (const auto& service : starting) Start(service, isTrackingEnabled);
}

std::shared_ptr<IInitializable> ServicesInitializer::FindAvailable(const std::type_info& type) const {
    for (const auto& service : _availableServices) {
        // Compares exact classes, so a subclass of the wanted type is not found.
        if (TypeOf(*service) == type) return service;
    }
    Corvuna::Logger().LogError(fmt::format("Service with type {} is empty", Engine::TypeName(type)));
    return nullptr;
}

void ServicesInitializer::Start(const std::shared_ptr<IInitializable>& service, bool isTrackingEnabled) {
    // Subscribed before the start, as the report may come inside `Initialize`. The weak pointer
    // keeps the service from owning itself through its own event.
    service->OnServiceInitialized.Subscribe(
        this, [this, weak = std::weak_ptr(service)](IInitializable&, InitializationStatus status) {
            ServiceOnServiceInitialized(weak.lock(), status);
        });
    try {
        service->Initialize(isTrackingEnabled);
    } catch (const std::exception& error) {
        Corvuna::Logger().LogError(error.what());
        // Raised as the service's own event, so other subscribers such as `InitObserver` learn of
        // the failure too.
        service->OnServiceInitialized(*service, InitializationStatus::Failed);
    }
}

void ServicesInitializer::ServiceOnServiceInitialized(const std::shared_ptr<IInitializable>& service,
                                                      InitializationStatus status) {
    using enum InitializationStatus;
    // The subscription stays, so a service may report again: a repeated `Success` adds no second
    // entry, and a later `Failed` takes the service off the list.
    if (status == Success && std::ranges::count(_availableServices, service) == 0) {
        _availableServices.push_back(service);
    } else if (status == Failed) {
        _isAnyServiceInitializationFailed = true;
        Corvuna::Logger().LogError(fmt::format("Service {} initialized with status {}",
                                               Engine::TypeName(TypeOf(*service)), Engine::EnumName(status)));
        std::erase(_availableServices, service);
    }

    std::erase(_initializingServices, service);
    // Later reports still update the lists above but don't complete the group again.
    if (!_initializingServices.empty() || _isInitialized) return;
    // `Success` and `Warning` together give `Success`; a single `Failed` makes the whole `Failed`,
    // even if that service succeeds later.
    const InitializationStatus overall = _isAnyServiceInitializationFailed ? Failed : Success;
    Complete(overall);
    AfterInitializationCallback(overall);
}

void ServicesInitializer::Complete(InitializationStatus status) {
    // This callback still sees `IsInitialized` as false, while listeners of `OnInitialized` see it
    // as true.
    BeforeInitializationCallback(status);
    _isInitialized = true;
    OnInitialized(status);
}

} // namespace CorvunaSDK
