/*
 * Declares the hub for game reports. It derives from IAnalyticsGame, so callers use the same
 * methods as the adapters behind it. Adapters also hold a reference to it, to ask about legacy
 * mode and the last win.
 */
#pragma once

#include "engine/core/event.h"
#include "sdk/analytics/adapter_set.h"
#include "sdk/analytics/game/analytics_game.h"
#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

class IAnalyticsHeartbeats;
class IHeartbeatService;

/// Hands each level and screen report to the game adapters of all providers that have started.
class IAnalyticsGameService : public IAnalyticsGame {
public:
    /// Raised after every report.
    Engine::Event<> OnAnyEventSent;

    virtual IHeartbeatService& HeartbeatService() const = 0;
    // True turns off the comparison with the last win in AbstractAnalyticsGame, so repeated wins
    // can be reported.
    virtual bool IsLegacyEventSystemEnabled() const = 0;
    /// The level of the latest win, kept across runs; 0 before the first.
    virtual int LastNotifiedLevelCompleteValue() const = 0;
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) = 0;
    virtual void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
    // With no listener registered this does nothing, and has to be called again once there is one.
    virtual void StartHeartbeatsCollecting() = 0;
};

class AnalyticsGameService final : public IAnalyticsGameService, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

    // Valid only after ResolveDependencies; until then the pointer is null.
    IHeartbeatService& HeartbeatService() const override { return *_heartbeatService; }
    bool IsLegacyEventSystemEnabled() const override;
    int LastNotifiedLevelCompleteValue() const override;
    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) override;
    void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;
    void StartHeartbeatsCollecting() override;

    void NotifyLevelStart(int level, Text levelId, const Properties& data) override;
    void NotifyLevelContinue(int level, Text levelId, const Properties& data) override;
    // A win also stores its level, even a lower one: winning 3 after 10 leaves 3 as the latest.
    void NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) override;
    void SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& data) override;
    void SendScreenAction(Text screenName, Text screenActionName, std::optional<int> levelNumber,
                          const Properties& data) override;

private:
    // Not owned, so the locator must outlive this service. It is kept because the settings are
    // resolved at each query.
    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IHeartbeatService> _heartbeatService;
    AdapterSet<IAnalyticsGame> _analyticsGame;
};

} // namespace CorvunaSDK
