#pragma once

#include "sdk/core/locator/bind_info.h"
#include "sdk/core/startup/services_initializer.h"

namespace Engine {
class SceneObject;
}

namespace CorvunaSDK {

class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsUserService;

/// Bound when the analytics module starts, which is after the player's consent.
struct AnalyticsManagerSettings {
    bool IsTrackingEnabled = false;
    bool UseLegacyEventSystem = false;
    /// Seconds.
    float HeartbeatsInterval = 0;
    /// Holds the scene objects of the module.
    Engine::Ref<Engine::SceneObject> ParentSceneObject;
};

/// Starts the analytics providers, and holds the services through which reports fan out to them.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Every provider has reported, well or not.
    virtual bool IsInitialized() const = 0;
    /// Null when no mediation is switched on.
    virtual IAnalyticsAdsService* AnalyticsAdsService() const = 0;
    virtual IAnalyticsGameService& AnalyticsGameService() const = 0;
    virtual IAnalyticsUserService& AnalyticsUserService() const = 0;
    virtual void Initialize() = 0;

    /// The provider of class `T`; logs an error and gives null unless it has started successfully.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::static_pointer_cast<T>(FindProvider(typeid(T)));
    }

protected:
    virtual std::shared_ptr<IInitializable> FindProvider(const std::type_info& type) const = 0;
};

class AnalyticsManager final : public ServicesInitializer, public IAnalyticsManager, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    IAnalyticsAdsService* AnalyticsAdsService() const override { return _adsService.get(); }
    IAnalyticsGameService& AnalyticsGameService() const override { return *_gameService; }
    IAnalyticsUserService& AnalyticsUserService() const override { return *_userService; }
    void Initialize() override;

private:
    std::shared_ptr<IInitializable> FindProvider(const std::type_info& type) const override {
        return FindAvailable(type);
    }
    void BeforeInitializationCallback(InitializationStatus status) override;
    void AfterInitializationCallback(InitializationStatus status) override;

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAnalyticsAdsService> _adsService;
    std::shared_ptr<IAnalyticsGameService> _gameService;
    std::shared_ptr<IAnalyticsUserService> _userService;
};

} // namespace CorvunaSDK
