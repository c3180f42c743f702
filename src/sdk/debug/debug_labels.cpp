/*
 * Fills the labels of the debug tools with the captured log, the frame rate and version numbers.
 * The console redraws whenever CorvunaDebug reports a message, the counter refreshes on a timer,
 * and the version labels are written once, on creation.
 */
#include "sdk/debug/debug_labels.h"

#include "engine/assets/table.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "platform/device.h"
#include "sdk/core/corvuna.h"
#include "sdk/debug/corvuna_debug.h"

namespace CorvunaSDK {

using namespace Engine;

namespace {

void ShowVersion(const SceneObject& object, std::string_view heading, std::string_view version) {
    object.Get<Label>()->SetText(fmt::format("{}\n{}", heading, version));
}

} // namespace

void CorvunaConsole::Describe(Table<CorvunaConsole> table) {
    table.Required<&CorvunaConsole::_console>("_console");
    table.Method<&CorvunaConsole::Clean>("Clean");
}

void CorvunaConsole::Clean() {
    CorvunaDebug::CleanLog();
    // CleanLog raises no event, so the label would go on showing the old text without this call.
    ShowLog();
}

void CorvunaConsole::OnEnable() {
    // Catches up on messages that arrived while the console was switched off and not subscribed.
    ShowLog();
    CorvunaDebug::OnLogMessage.Subscribe(this, &CorvunaConsole::ShowLog);
}

void CorvunaConsole::OnDisable() {
    // Pairs with OnEnable: a console that is switched off must not go on redrawing, nor subscribe
    // twice when it returns.
    CorvunaDebug::OnLogMessage.Unsubscribe(this);
}

void CorvunaConsole::ShowLog() {
    _console->SetText(CorvunaDebug::LOG());
}

void FpsCounter::Describe(Table<FpsCounter> table) {
    table.Required<&FpsCounter::_text>("_text");
    table.Field<&FpsCounter::_refreshRate>("_refreshRate");
}

void FpsCounter::Update() {
    // Real time and the unscaled delta keep the reading independent of the game's time scale. A
    // delta of zero is skipped because it is a divisor below.
    if (Time::RealTime() < _timer || Time::UnscaledDelta() <= 0) return;
    _timer = Time::RealTime() + _refreshRate;
    // Measures the latest frame alone, not an average: 0.0167 seconds gives 59.88, shown as "60".
    _text->SetText(std::to_string(std::lround(1 / Time::UnscaledDelta())));
}

void AppVersionComponent::OnCreate() {
    ShowVersion(Owner(), "Version", Platform::Device::AppVersion());
}

void SdkVersionComponent::OnCreate() {
    ShowVersion(Owner(), "Corvuna SDK", Corvuna::SDK_VERSION);
}

void EngineVersionComponent::OnCreate() {
    // The engine is part of the game and has no version of its own.
    ShowVersion(Owner(), "Engine", Platform::Device::AppVersion());
}

} // namespace CorvunaSDK
