/*
 * Gives UI objects small behaviours: a coloured switch, a row of tabs, an initial choice and a
 * full-width grid. ToggleButton sends both clicks and calls from code through SetIsEnabled, so
 * colour and event stay in step with the state.
 */
#include "sdk/debug/debug_controls.h"

#include "engine/assets/table.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace CorvunaSDK {

using namespace Engine;

void ToggleButton::Describe(Table<ToggleButton> table) {
    table.Field<&ToggleButton::_isEnabled>("_isEnabled");
    table.Field<&ToggleButton::_enabledColor>("_enabledColor");
    table.Field<&ToggleButton::_disabledColor>("_disabledColor");
}

void ToggleButton::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateColor();
    // Raised even when the state is unchanged; CorvunaDebugPanel relies on that to pass its flag
    // to the labels at the start.
    OnIsEnabledChanged(isEnabled);
}

void ToggleButton::OnCreate() {
    // Draws the initial colour without going through SetIsEnabled, so creation raises no event.
    UpdateColor();
    Owner().Get<Button>()->Clicked().Subscribe(this, [this] { SetIsEnabled(!_isEnabled); });
}

void ToggleButton::UpdateColor() const {
    Owner().Get<Image>()->SetColor(_isEnabled ? _enabledColor : _disabledColor);
}

void ButtonsComponent::Describe(Table<ButtonsComponent> table) {
    table.Field<&ButtonsComponent::_buttons>("_buttons");
    table.Required<&ButtonsComponent::_images>("_images");
}

void ButtonsComponent::OnCreate() {
    for (const Ref<Button>& button : _buttons) button->Clicked().Subscribe(this, [this, button] { Select(button); });
}

void ButtonsComponent::Select(Ref<Button> chosen) const {
    for (const Ref<Button>& button : _buttons) {
        // Needs at least two sprites, as `at` throws for a missing index, and an Image on the
        // object of each button.
        button->Owner().Get<Image>()->SetSprite(_images.at(button == chosen ? 1 : 0));
    }
}

void SelectButton::OnFirstRun() {
    // Listeners have to be subscribed by now to notice this click; ButtonsComponent does so in
    // OnCreate.
    Owner().Get<Button>()->OnPointerClick({});
}

void GridLayoutComponent::Update() {
    constexpr float kRowHeight = 150;
    // Set in every frame, so the cells follow a change of width while their height stays fixed.
    Owner().Get<GridLayout>()->SetCellSize({Owner().Get<RectTransform>()->Size().x, kRowHeight});
}

} // namespace CorvunaSDK
