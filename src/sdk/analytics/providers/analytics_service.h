#pragma once

#include "sdk/analytics/analytics.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/startup/initializable.h"

namespace CorvunaSDK {

/// Base of the providers. Each is bound under its own class, when the settings switch it on:
///
///     if (auto firebase = Corvuna::ServiceLocator().Resolve<FirebaseAnalyticsService>()) firebase->SendEvent(...);
class AbstractAnalyticsService : public AbstractInitializable, public IAnalytics, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }

protected:
    IServiceLocator& ServiceLocator() const { return *_serviceLocator; }
    /// Whether the outside service should write its own verbose log.
    bool IsVerbose() const;

private:
    IServiceLocator* _serviceLocator = nullptr;
};

} // namespace CorvunaSDK
