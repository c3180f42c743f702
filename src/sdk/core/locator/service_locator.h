#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

/// Lower installs first. `Instant` installs as soon as it is added.
enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

/// Binds the services of one feature.
class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(IServiceLocator& locator) = 0;
};

/// The container through which every SDK service is reached. Main thread only.
///
///     locator.Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
///     if (auto heartbeats = locator.Resolve<IHeartbeatService>()) heartbeats->StartCollecting();
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    /// A key that is already bound keeps its binding, with a warning.
    template <class TType>
    BindInfo<TType> Bind() {
        // NOLINTNEXTLINE(misc-throw-by-value-catch-by-reference): see Binding::ThrowAsKey
        return {*this, AddBinding({typeid(TType), [](void* service) { throw static_cast<TType*>(service); }, {}})};
    }

    /// The service bound under exactly `TType`, or null.
    template <class TType>
    std::shared_ptr<TType> Resolve() const {
        const Binding* binding = FindBinding(typeid(TType));
        return binding ? std::static_pointer_cast<TType>(binding->Resolve()) : nullptr;
    }

    /// Every service whose key is or derives from `TType`, in the order of binding.
    template <class TType>
    std::vector<std::shared_ptr<TType>> ResolveMany() const {
        std::vector<std::shared_ptr<TType>> services;
        for (size_t i = 0; const Binding* binding = BindingAt(i); ++i) {
            if (auto service = binding->ResolveAs<TType>()) services.push_back(std::move(service));
        }
        return services;
    }

    /// At most one installer of each class is kept.
    virtual void AddInstaller(std::shared_ptr<IServiceInstaller> installer) = 0;

protected:
    /// Null when the key is taken.
    virtual Binding* AddBinding(Binding binding) = 0;
    virtual const Binding* FindBinding(const std::type_info& key) const = 0;
    /// Null past the last one.
    virtual const Binding* BindingAt(size_t index) const = 0;
};

class ServiceLocator final : public IServiceLocator {
public:
    void AddInstaller(std::shared_ptr<IServiceInstaller> installer) override;
    /// Installs what waits, by priority and then in the order added. Installers added meanwhile wait for the next call.
    void ProcessInstallers();
    /// Drops every binding.
    void Dispose();

private:
    struct InstallerInfo {
        std::shared_ptr<IServiceInstaller> Installer;
        const std::type_info& Type;
        bool IsInstalled = false;
    };

    Binding* AddBinding(Binding binding) override;
    const Binding* FindBinding(const std::type_info& key) const override;
    const Binding* BindingAt(size_t index) const override;
    void Install(InstallerInfo& info);

    // Deques, because services and installers add entries while an earlier entry is in use.
    std::deque<Binding> _dependencies;
    std::deque<InstallerInfo> _serviceInstallers;
};

} // namespace CorvunaSDK
