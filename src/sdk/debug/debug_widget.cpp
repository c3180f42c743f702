/*
 * Runs a small widget that can be dragged about and opens the debug panel on a click. Its position
 * is kept in the preferences and restored whenever it is enabled. DevelopmentBuild removes its
 * object when the build is not a debug one.
 */
#include "sdk/debug/debug_widget.h"

#include "engine/assets/table.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "platform/prefs.h"
#include "sdk/debug/corvuna_debug.h"

namespace CorvunaSDK {

using namespace Engine;
using Platform::Prefs;

void DevelopmentBuild::OnFirstRun() {
    if (!CorvunaDebug::IsDebug()) Owner().DestroyNow();
}

void DebugWidget::Describe(Table<DebugWidget> table) {
    table.Required<&DebugWidget::_debugPanel>("_debugPanel");
    table.Required<&DebugWidget::_panel>("_panel");
    table.Field<&DebugWidget::_defaultPosition>("_defaultPosition");
}

void DebugWidget::OnEnable() {
    Owner().SetSiblingIndex(0);
    // Only the first key is tested, so SavePosition must write both coordinates together.
    if (!Prefs::HasKey(POSITION_X)) return ResetPosition();
    _panel->SetAnchoredPosition({Prefs::GetFloat(POSITION_X), Prefs::GetFloat(POSITION_Y)});
}

void DebugWidget::SavePosition() const {
    Prefs::SetFloat(POSITION_X, _panel->AnchoredPosition().x);
    Prefs::SetFloat(POSITION_Y, _panel->AnchoredPosition().y);
}

void DebugWidget::OnPointerClick(const PointerData& /*pointer*/) {
    // The panel becomes a sibling of the widget, not its child.
    Instantiate(_debugPanel, {.parent = Owner().Parent()});
}

void DebugWidget::OnDrag(const PointerData& pointer) {
    // The pointer moves in pixels and the panel in canvas units: at a scale factor of 2, a drag of
    // 10 pixels is 5 units. Nothing is stored here; that is left to SavePosition.
    const float pixelsPerUnit = Owner().GetInParents<Canvas>()->ScaleFactor();
    _panel->SetAnchoredPosition(_panel->AnchoredPosition() + pointer.delta / pixelsPerUnit);
}

} // namespace CorvunaSDK
