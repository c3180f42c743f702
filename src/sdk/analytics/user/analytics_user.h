#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "sdk/analytics/analytics.h"

namespace CorvunaSDK {

class IUserAnalyticsInfo;
struct CorvunaInitInfo;

/// The outcome of one consent form; the consent module fills it in.
struct ICmpInfo {
    std::string TcfString;
    std::string AdditionalConsents;
    /// Counts the forms shown on this installation, from 1.
    int Num = 0;
    /// Seconds for which the form was open.
    float Time = 0;
};

/// Reports about the device and the use of the application.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;

    virtual void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const Properties& data) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

/// Base of a provider's user adapter: sends "application_start", and "app_fg" on each return from the background.
class AbstractUserAnalytics : public IAnalyticsUser {
public:
    explicit AbstractUserAnalytics(IAnalytics& analytics) : _analytics(analytics) {}

    void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const Properties& data) override;
    void SendAppBackground() override { _backgroundTimestamp = Engine::Clock::UtcNow(); }
    void SendAppForeground() override;
    void SendCorvunaSdkInited(const CorvunaInitInfo&) override {}
    void SendCmpClosed(const ICmpInfo&) override {}
    void SendTryShowUpdateCmp(int) override {}

protected:
    IAnalytics& Analytics() const { return _analytics; }

private:
    IAnalytics& _analytics;
    std::optional<Engine::UtcTime> _backgroundTimestamp;
};

/// A provider that learns which campaign brought this installation.
class IConversionSource {
public:
    virtual ~IConversionSource() = default;

    Engine::Event<const IConversionSource&, const Properties&> OnConversionDataReceived;
    virtual std::string ServiceName() const = 0;
};

class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const std::string& serviceName, const Properties& data) = 0;
};

/// Sends "conversion_info".
class AbstractAnalyticsConversion : public IAnalyticsConversion {
public:
    explicit AbstractAnalyticsConversion(IAnalytics& analytics) : _analytics(analytics) {}

    void SendConversion(const std::string& serviceName, const Properties& data) override;

private:
    IAnalytics& _analytics;
};

} // namespace CorvunaSDK
