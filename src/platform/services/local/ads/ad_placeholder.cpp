/*
 * Counts a placeholder ad down in unscaled time and raises its events on the way. Open
 * instantiates a template that survives scene loads; Update then runs the countdown, raises
 * Watched at its end and calls Close after the delay. A full-screen placeholder captures the input
 * in OnEnable and gives it back in OnDisable.
 */
#include "platform/services/local/ads/ad_placeholder.h"

#include <cmath>

#include "engine/assets/table.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Platform::Services {

void AdPlaceholder::Describe(Engine::Table<AdPlaceholder> table) {
    table.Field<&AdPlaceholder::fullScreen>("fullScreen");
    table.Field<&AdPlaceholder::duration>("duration");
    table.Field<&AdPlaceholder::closeDelay>("closeDelay");
    table.Field<&AdPlaceholder::countdown>("countdown");
    table.Field<&AdPlaceholder::progress>("progress");
    table.Field<&AdPlaceholder::onWatched>("onWatched");
    table.Method<&AdPlaceholder::Click>("Click");
    table.Method<&AdPlaceholder::Close>("Close");
}

Engine::Ref<AdPlaceholder> AdPlaceholder::Open(std::string_view templateName) {
    const auto screen = Engine::Instantiate(Engine::Templates::Load(templateName));
    Engine::Scenes::KeepAcrossLoads(*screen);
    return screen->Get<AdPlaceholder>();
}

void AdPlaceholder::Close() {
    // A second call finds the object inactive and stops here, which keeps Closed to one raise.
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(false);
    Owner().Destroy();
    Closed();
}

void AdPlaceholder::OnEnable() {
    if (fullScreen) Engine::Input::SetCaptured(true);
    ShowCountdown();
}

void AdPlaceholder::OnDisable() {
    if (fullScreen) Engine::Input::SetCaptured(false);
}

void AdPlaceholder::Update() {
    if (duration <= 0) return;
    const bool wasRunning = _elapsed < duration;
    _elapsed += Engine::Time::UnscaledDelta();
    ShowCountdown();
    // Holds only in the frame that crosses the end. With a duration of 5 and a closeDelay of 2,
    // Watched comes at 5 seconds and Close at 7.
    if (wasRunning && _elapsed >= duration) {
        onWatched.Invoke();
        Watched();
    }
    if (_elapsed >= duration + closeDelay) Close();
}

void AdPlaceholder::ShowCountdown() {
    // Rounds up, so 0.3 seconds left still reads 1.
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(duration - _elapsed))));
    if (progress && duration > 0) progress->SetValue(_elapsed / duration);
}

} // namespace Platform::Services
