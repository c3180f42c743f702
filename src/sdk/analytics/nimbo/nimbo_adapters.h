/*
 * Adapters that let the SDK's general analytics services report to Nimbo. The user and heartbeat
 * adapters build their own events, while the conversion adapter takes all its behaviour from its
 * base.
 */
#pragma once

#include "sdk/analytics/heartbeats/heartbeat_service.h"
#include "sdk/analytics/user/analytics_user.h"

namespace CorvunaSDK {

/// Adds the start-up summary and the consent form's reports to the usual user events.
class NimboAnalyticsUser final : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;

    void SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

class NimboAnalyticsConversion final : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};

class NimboAnalyticsHeartbeats final : public IAnalyticsHeartbeats {
public:
    explicit NimboAnalyticsHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}

    void SendHeartbeat(const HeartbeatData& data) override;

private:
    // Not owned: the analytics object has to outlive this adapter.
    IAnalytics& _analytics;
};

} // namespace CorvunaSDK
