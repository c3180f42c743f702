#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace CorvunaSDK {

/// `Warning` ends the wait for a service without making it available.
enum class InitializationStatus { None, Success, Failed, Warning };

constexpr std::string_view EnumNames(InitializationStatus) {
    return "None Success Failed Warning";
}

/// A service that starts asynchronously.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    Engine::Event<IInitializable&> OnServiceInitializationStart;
    /// Raised on the main thread, perhaps inside `Initialize`, perhaps again after a first report.
    Engine::Event<IInitializable&, InitializationStatus> OnServiceInitialized;

    /// Lower starts first.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

/// Announces its start; the subclass starts its outside service and then calls `InvokeOnServiceInitialized`.
class AbstractInitializable : public IInitializable {
public:
    void Initialize(bool isTrackingEnabled) final {
        OnServiceInitializationStart(*this);
        StartService(isTrackingEnabled);
    }

protected:
    virtual void StartService(bool isTrackingEnabled) = 0;
    void InvokeOnServiceInitialized(InitializationStatus status) { OnServiceInitialized(*this, status); }
};

} // namespace CorvunaSDK
