/*
 * Declares the service that stands between the parts that report about the user and the providers'
 * adapters. Adapters and conversion sources are registered first; a report then goes to the
 * adapters of the matching set. Adapters are shared with the service, while conversion sources are
 * only referred to.
 */
#pragma once

#include "sdk/analytics/adapter_set.h"
#include "sdk/analytics/user/analytics_user.h"
#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

/// Hands the reports about the device, the start-up, consent and attribution to the adapters that want them.
class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;

    /// From here on the application's trips to the background are reported.
    virtual void Initialize() = 0;
    // Refers to an object held by the service, so the reference should not be kept beyond the
    // service's life.
    virtual const IUserAnalyticsInfo& UserAnalyticsInfo() const = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) = 0;
    virtual void SendUserInfo() = 0;
    virtual void SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) = 0;
    // Registering the same source again replaces its subscription, so its data is not sent twice.
    virtual void RegisterConversionSource(IConversionSource& source) = 0;
};

/// Its subscriptions end with it.
class AnalyticsUserService final : public IAnalyticsUserService, public IResolvable, public Engine::Object {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    void Initialize() override;
    const IUserAnalyticsInfo& UserAnalyticsInfo() const override { return *_userAnalyticsInfo; }
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) override;
    void SendUserInfo() override;
    void SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) override;
    void RegisterConversionSource(IConversionSource& source) override;

private:
    void OnConversionDataReceived(const IConversionSource& source, const Properties& data);

    // Empty until ResolveDependencies; UserAnalyticsInfo and SendUserInfo both dereference it, so
    // neither may be called earlier.
    std::shared_ptr<IUserAnalyticsInfo> _userAnalyticsInfo;
    AdapterSet<IAnalyticsUser> _analyticsUsers;
    // Kept apart from the user adapters, so a provider can take the user reports without the
    // attribution, or the other way round.
    AdapterSet<IAnalyticsConversion> _analyticsConversion;
};

} // namespace CorvunaSDK
