#pragma once

#include "sdk/analytics/adapter_set.h"
#include "sdk/analytics/heartbeats/heartbeats_counter.h"
#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

class IUserAnalyticsInfo;

class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(const HeartbeatData& data) = 0;
};

/// How to ask the game for the current amount of each currency.
class HeartbeatCurrentValues {
public:
    /// False when `name` is taken.
    bool Add(std::string_view name, std::function<float()> getter);
    /// The amounts at this moment, in the order in which the currencies were added.
    Properties Read() const;

private:
    using Entry = std::pair<std::string, std::function<float()>>;
    std::vector<Entry> _getters;
};

/// Sums up the game's currency flows and actions, and sends them with each periodic heartbeat.
class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;

    /// Does nothing while there is no listener. Forgets what was summed up before.
    virtual void StartCollecting() = 0;
    virtual void AddCurrencyIncome(std::string_view valueName, float value) = 0;
    virtual void AddCurrencyExpense(std::string_view valueName, float value) = 0;
    virtual void AddGameSpecificAction(std::string_view action, int count) = 0;
    virtual void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
};

class HeartbeatService final : public IHeartbeatService, public IResolvable, public Engine::Object {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    void StartCollecting() override;
    void AddCurrencyIncome(std::string_view valueName, float value) override;
    void AddCurrencyExpense(std::string_view valueName, float value) override;
    void AddGameSpecificAction(std::string_view action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;

    /// Does nothing before `StartCollecting`.
    void SetCollectingEnabled(bool enabled);

private:
    void CreateCounter();
    void OnHeartbeatDataReady(HeartbeatData data);
    void ClearSums();

    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<HeartbeatCurrentValues> _currentValues;
    std::shared_ptr<IUserAnalyticsInfo> _userInfo;
    AdapterSet<IAnalyticsHeartbeats> _listeners;
    Engine::Ref<HeartbeatsCounter> _counter;
    Properties _currencyIncomes, _currencyExpenses, _gameActions;
};

} // namespace CorvunaSDK
