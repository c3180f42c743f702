/*
 * Turns pointer events into clicks and a squash. No step runs per frame: `SetPressed` notes when
 * the state last changed, and `Animate` works out the squash from the real time since then, so it
 * also moves while the game's time is stopped.
 */
#include "engine/ui/button.h"

#include "engine/core/ease.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.5f;

} // namespace

void Button::Describe(Table<Button> table) {
    table.Field<&Button::interactable>("interactable");
    table.Field<&Button::dims>("dims");
    table.Field<&Button::pressedScale>("pressedScale");
    table.Field<&Button::onClick>("onClick");
    table.Method<&Button::SetInteractable>("SetInteractable");
}

void Button::OnPointerDown(const PointerData& /*pointer*/) {
    SetPressed(interactable);
}

void Button::OnPointerUp(const PointerData& /*pointer*/) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
    if (!interactable) return;
    AnyClicked(*this);
    onClick.Invoke();
}

void Button::OnDisable() {
    // With no time of change `Depression` is 0, so the button comes back at rest.
    _pressed = false;
    _changedAt.reset();
}

void Button::SetPressed(bool pressed) {
    // Setting the same state again does not restart the animation.
    if (std::exchange(_pressed, pressed) != pressed) _changedAt = Time::RealTime();
}

float Button::Depression() const {
    if (!_changedAt) return 0;
    const auto elapsed = static_cast<float>(Time::RealTime() - *_changedAt);
    // Halfway through the press, at 0.03 seconds, this gives 0.75.
    if (_pressed) return Eased(Ease::OutQuad, Clamp01(elapsed / kPressSeconds));
    return 1 - Eased(Ease::OutElastic, Clamp01(elapsed / kSpringBackSeconds));
}

void Button::Animate(UiContext& context) const {
    context.dimmed |= dims && !interactable;
    context.ScaleAbout(GetRect().LocalRect().Center(), LerpUnclamped(Vec2(1), pressedScale, Depression()));
}

} // namespace Engine
