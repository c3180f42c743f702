/*
 * Connects the test button to the watchdog that OnCreate has started, for as long as the component
 * is enabled.
 */
#include "sdk/anr/mono_anr_checker.h"

#include "engine/assets/table.h"
#include "engine/scene/scene_object.h"
#include "platform/device.h"

namespace CorvunaSDK::Anr {

void MonoAnrChecker::Describe(Engine::Table<MonoAnrChecker> table) {
    table.Required<&MonoAnrChecker::_testAnrButton>("_testAnrButton");
}

void MonoAnrChecker::OnEnable() {
    // Outside a debug build the button is neither shown nor hidden here; it stays as the scene has
    // it.
    if (!Platform::Device::IsDebugBuild() || !_anrChecker) return;
    _testAnrButton->Owner().SetActive(true);
    _testAnrButton->Clicked().Subscribe(this, &MonoAnrChecker::GenerateTestAnr);
}

void MonoAnrChecker::OnDisable() {
    // Without this, enabling the component again would add a second subscription.
    if (_testAnrButton) _testAnrButton->Clicked().Clear();
}

} // namespace CorvunaSDK::Anr
