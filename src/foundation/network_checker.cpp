/*
 * Shares one poll of the device among the enabled checkers: UpdateCheck runs from the timer step
 * and raises the static event, which each of them answers with its own on or off list.
 */
#include "foundation/network_checker.h"

#include "foundation/timer_extension.h"
#include "platform/device.h"

namespace Utils {

void NetworkChecker::Describe(Table<NetworkChecker> table) {
    table.Field<&NetworkChecker::NetworkOnEvent>("NetworkOnEvent");
    table.Field<&NetworkChecker::NetworkOffEvent>("NetworkOffEvent");
}

void NetworkChecker::UpdateCheck() {
    const bool reachable = Platform::Device::IsOnline();
    // `exchange` stores the new state and hands back the old one, so frames without a change raise
    // nothing.
    if (std::exchange(_lastState, reachable) != reachable) UpdateStatusEvent(reachable);
}

void NetworkChecker::OnEnable() {
    if (++_trackCount == 1) TimerExtension::OnUpdate.Subscribe(UpdateCheck);
    UpdateStatusEvent.Subscribe(this, &NetworkChecker::OnChangeState);
}

void NetworkChecker::OnDisable() {
    if (--_trackCount == 0) TimerExtension::OnUpdate.Unsubscribe(UpdateCheck);
    UpdateStatusEvent.Unsubscribe(this);
}

void NetworkChecker::OnChangeState(bool on) {
    (on ? NetworkOnEvent : NetworkOffEvent).Invoke();
}

} // namespace Utils
