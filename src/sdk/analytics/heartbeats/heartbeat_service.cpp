/*
 * Gathers currency and action sums between heartbeats and sends them to the listeners together
 * with battery and orientation. The counter raises OnHeartbeatReady with its own data; the handler
 * fills in the rest, sends it and clears the sums. Current amounts are not summed but read from
 * the registered getters at that moment.
 */
#include "sdk/analytics/heartbeats/heartbeat_service.h"

#include "engine/scene/scene_object.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/user/user_properties.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

// TNumber is the type in which a sum is both stored and read back, so one set must keep to one
// type: float for currencies, int64_t for actions.
template <class TNumber>
void AddToSum(Properties& sums, std::string_view name, TNumber amount) {
    const Value* sum = sums.Find(name);
    sums.Set(name, sum ? sum->Get<TNumber>() + amount : amount);
}

// Works on a copy, so the running sums keep their full precision. It reads floats and therefore
// suits the currency sets, not the action counts.
Properties RoundedToHundredths(const Properties& amounts) {
    Properties rounded;
    for (const auto& [name, amount] : amounts) rounded.Set(name, CommonUtility::RoundToDecimal(amount.Get<float>(), 2));
    return rounded;
}

} // namespace

bool HeartbeatCurrentValues::Add(std::string_view name, std::function<float()> getter) {
    // The first getter of a name stays; a second one is refused, not swapped in.
    if (std::ranges::find(_getters, name, &Entry::first) != _getters.end()) return false;
    _getters.emplace_back(name, std::move(getter));
    return true;
}

Properties HeartbeatCurrentValues::Read() const {
    Properties amounts;
    for (const Entry& entry : _getters) {
        // Each getter has a guard of its own, under the currency's name. If one throws, its amount
        // is not set.
        Engine::Log::Guarded(entry.first, [&] { amounts.Set(entry.first, entry.second()); });
    }
    return amounts;
}

void HeartbeatService::ResolveDependencies(IServiceLocator& locator) {
    _serviceLocator = &locator;
    _currentValues = locator.Resolve<HeartbeatCurrentValues>();
    _userInfo = locator.Resolve<IUserAnalyticsInfo>();
}

void HeartbeatService::StartCollecting() {
    if (_listeners.IsEmpty()) return;
    // Created on the first start that has a listener and reused afterwards, so the handler is
    // subscribed once.
    if (!_counter) CreateCounter();
    SetCollectingEnabled(true);
}

void HeartbeatService::AddCurrencyIncome(std::string_view valueName, float value) {
    AddToSum(_currencyIncomes, valueName, value);
}

void HeartbeatService::AddCurrencyExpense(std::string_view valueName, float value) {
    AddToSum(_currencyExpenses, valueName, value);
}

void HeartbeatService::AddGameSpecificAction(std::string_view action, int count) {
    // The type is spelled out because count is an int, while the sums are kept in 64 bits.
    AddToSum<int64_t>(_gameActions, action, count);
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    _listeners.Add(std::move(analyticsHeartbeats));
}

void HeartbeatService::SetCollectingEnabled(bool enabled) {
    // A repeated start ends here and so keeps the sums gathered since the first one.
    if (!_counter || _counter->IsEnabled() == enabled) return;
    // Cleared along with the counter's statistics, so the first heartbeat covers only the time
    // since collecting began. Amounts reported before that are dropped.
    ClearSums();
    _counter->ResetStatistics();
    _counter->SetEnabled(enabled);
    Corvuna::Logger().LogInfo(enabled ? "HeartbeatService: Collecting started."
                                      : "HeartbeatService: Collecting stopped.");
}

void HeartbeatService::CreateCounter() {
    const auto settings = _serviceLocator->Resolve<AnalyticsManagerSettings>();
    _counter = Engine::SceneObject::Create("HeartbeatService", settings->ParentSceneObject)->Add<HeartbeatsCounter>();
    // Kept off until SetCollectingEnabled turns it on; an enabled counter would make that call
    // return early, without the reset.
    _counter->SetEnabled(false);
    _counter->Interval = settings->HeartbeatsInterval;
    _counter->OnHeartbeatReady.Subscribe(this, &HeartbeatService::OnHeartbeatDataReady);
}

void HeartbeatService::OnHeartbeatDataReady(HeartbeatData data) {
    data.ScreenOrientation = OrientationName(_userInfo->ScreenOrientation());
    data.BatteryStatus = Engine::EnumName(_userInfo->BatteryStatus());
    data.BatteryLevel = CommonUtility::RoundToDecimal(_userInfo->BatteryLevel(), 3);
    data.CurrentValues = RoundedToHundredths(_currentValues->Read());
    data.IncomeValues = RoundedToHundredths(_currencyIncomes);
    data.ExpensesValues = RoundedToHundredths(_currencyExpenses);
    // Copied without rounding, since these are whole counts and not floats.
    data.GameSpecificActions = _gameActions;
    _listeners.Send(&IAnalyticsHeartbeats::SendHeartbeat, data);
    // Starts the next period from zero; otherwise each heartbeat would repeat the earlier sums.
    // The getters stay registered.
    ClearSums();
}

void HeartbeatService::ClearSums() {
    _currencyIncomes.Clear();
    _currencyExpenses.Clear();
    _gameActions.Clear();
}

} // namespace CorvunaSDK
