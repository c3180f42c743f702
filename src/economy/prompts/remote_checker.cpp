/*
 * Compares one remote config string with an expected value and fires an event list on a match,
 * either at once or when the config arrives.
 */
#include "economy/prompts/remote_checker.h"

#include "sdk/remote_config/remote_config_service.h"

namespace Game {

using CorvunaSDK::RemoteConfigService;

void RemoteChecker::Describe(Table<RemoteChecker> table) {
    table.Required<&RemoteChecker::key>("key");
    table.Field<&RemoteChecker::val>("val");
    table.Field<&RemoteChecker::onIos>("onIos");
    table.Field<&RemoteChecker::onAndroid>("onAndroid");
    table.Field<&RemoteChecker::DoneEvent>("DoneEvent");
}

void RemoteChecker::OnEnable() {
    if (!onAndroid) return;
    if (RemoteConfigService::IsInitialized()) return Check();
    // Nothing unsubscribes on disabling, so an object enabled twice before the config arrives
    // would otherwise be subscribed twice.
    RemoteConfigService::OnInitialized.Unsubscribe(this);
    RemoteConfigService::OnInitialized.Subscribe(this, &RemoteChecker::Check);
}

void RemoteChecker::Check() {
    RemoteConfigService::OnInitialized.Unsubscribe(this);
    if (RemoteConfigService::GetString(key) == val) DoneEvent.Invoke();
}

} // namespace Game
