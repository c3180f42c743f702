/*
 * Builds the settings page when it is enabled and takes it down when it is disabled. Each template
 * is copied under one parent, the copy is recorded, and then it fills itself in; the record is
 * what `DestroyPanels` works through. The on/off mark and the helpers shared by the sections are
 * here too.
 */
#include "sdk/debug/settings/settings_debug_info.h"

#include "engine/assets/table.h"
#include "engine/core/text.h"
#include "engine/scene/templates.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using namespace Engine;

void BoolData::Describe(Table<BoolData> table) {
    table.Required<&BoolData::_activeElement>("_activeElement");
    table.Required<&BoolData::_inActiveElement>("_inActiveElement");
}

bool BoolData::IsActive() const {
    return _activeElement->IsActiveSelf();
}

void BoolData::SetIsActive(bool isActive) const {
    _activeElement->SetActive(isActive);
    _inActiveElement->SetActive(!isActive);
}

Settings& AbstractDebugSettingsPanel::SdkSettings() {
    // Dereferenced unchecked: `SettingsDebugInfo` creates no section without a settings asset.
    return *Settings::Instance();
}

std::string AbstractDebugSettingsPanel::Masked(std::string_view secret) {
    constexpr std::size_t kShown = 4;
    // The maximum keeps the unsigned subtraction from wrapping: 10 characters give 6, and 2 give
    // 0.
    const std::size_t hidden = std::max(CountCharacters(secret), kShown) - kShown;
    // Cuts by characters, not bytes, so a multi-byte character isn't split. "abcdefghij" becomes
    // "******ghij".
    return std::string(hidden, '*').append(secret.substr(FirstCharacters(secret, hidden).size()));
}

void SettingsDebugInfo::Describe(Table<SettingsDebugInfo> table) {
    table.Required<&SettingsDebugInfo::_spawnTransform>("_spawnTransform");
    table.Field<&SettingsDebugInfo::_debugSettingsPanels>("_debugSettingsPanels");
}

void SettingsDebugInfo::Initialize() {
    if (!Settings::Instance()) return;
    for (const Ref<AbstractDebugSettingsPanel>& original : _debugSettingsPanels) {
        if (!original) continue;
        const Ref<AbstractDebugSettingsPanel> panel = Instantiate(original, {.parent = _spawnTransform});
        // Recorded before `Initialize`, so a copy whose `Initialize` throws can still be
        // destroyed.
        _createdSettingsPanel.emplace_back(&panel->Owner());
        panel->Initialize();
    }
}

void SettingsDebugInfo::DestroyPanels() {
    // The member is emptied first, so a repeated call finds nothing to destroy.
    for (const Ref<SceneObject>& panel : std::exchange(_createdSettingsPanel, {})) {
        if (panel) panel->Destroy();
    }
}

} // namespace CorvunaSDK
