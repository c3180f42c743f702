/*
 * Gives game code static entry points to analytics. Each call looks up its service and forwards
 * the arguments. Level and screen reports go to the game service at once, while currency sums and
 * action counts gather in the heartbeat service. Getters of current amounts are kept apart in
 * HeartbeatCurrentValues, so they can be registered before the heartbeat service is bound.
 */
#include "sdk/analytics/common_events.h"

#include <fmt/format.h>

#include "sdk/analytics/game/analytics_game_service.h"
#include "sdk/analytics/heartbeats/heartbeat_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

// Resolved anew on each call, so reports get through as soon as the service is bound; a null kept
// from an early call would drop the later ones too.
std::shared_ptr<IAnalyticsGameService> GameService() {
    return Corvuna::ServiceLocator().Resolve<IAnalyticsGameService>();
}

/// Null for a blank name too.
template <class TService>
std::shared_ptr<TService> ResolveFor(std::string_view name) {
    return CommonUtility::IsBlank(name) ? nullptr : Corvuna::ServiceLocator().Resolve<TService>();
}

} // namespace

void CommonEvents::NotifyLevelStart(int level, Text levelId, const Properties& data) {
    if (const auto service = GameService()) service->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelContinue(int level, Text levelId, const Properties& data) {
    if (const auto service = GameService()) service->NotifyLevelContinue(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(int level, Text levelId, bool completed, const Properties& data) {
    if (const auto service = GameService()) service->NotifyLevelCompleted(level, levelId, completed, data);
}

void CommonEvents::SendScreenShow(Text screenName, std::optional<int> levelNumber, const Properties& parameters) {
    if (const auto service = GameService()) service->SendScreenShow(screenName, levelNumber, parameters);
}

void CommonEvents::SendScreenAction(Text screenName, Text screenAction, std::optional<int> levelNumber,
                                    const Properties& parameters) {
    if (const auto service = GameService())
        service->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

void CommonEvents::AddCurrentCurrencyValue(Text name, std::function<float()> getter) {
    const auto values = ResolveFor<HeartbeatCurrentValues>(name);
    // Add runs only with a register and a callable getter, so an empty getter is dropped silently
    // and is never called at a heartbeat. The error below is left for a duplicate name.
    if (!values || !getter || values->Add(name, std::move(getter))) return;
    Corvuna::Logger().LogError(fmt::format("CommonEvents: Currency {} is already registered.", name));
}

void CommonEvents::AddCurrencyIncome(Text name, float value) {
    if (const auto heartbeats = ResolveFor<IHeartbeatService>(name)) heartbeats->AddCurrencyIncome(name, value);
}

void CommonEvents::AddCurrencyExpense(Text name, float value) {
    if (const auto heartbeats = ResolveFor<IHeartbeatService>(name)) heartbeats->AddCurrencyExpense(name, value);
}

void CommonEvents::SetGameSpecificAction(Text name, int count) {
    // The count is added to the sum for this name, not stored over it: calls with 1 and 2 give 3.
    if (const auto heartbeats = ResolveFor<IHeartbeatService>(name)) heartbeats->AddGameSpecificAction(name, count);
}

} // namespace CorvunaSDK
