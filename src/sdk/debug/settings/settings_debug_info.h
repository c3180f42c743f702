#pragma once

#include <vector>

#include "engine/ui/label.h"

namespace CorvunaSDK {

class Settings;

/// An on or off mark.
class BoolData final : public Engine::Component {
public:
    static void Describe(Engine::Table<BoolData> table);

    bool IsActive() const;
    void SetIsActive(bool isActive) const;

private:
    Engine::Ref<Engine::SceneObject> _activeElement, _inActiveElement;
};

/// One section of the debug panel's settings page.
class AbstractDebugSettingsPanel : public Engine::Component {
public:
    /// Fills the section in; called only when there is a settings asset.
    virtual void Initialize() = 0;

protected:
    static Settings& SdkSettings();
    /// For every key and token: asterisks, and the last four characters.
    static std::string Masked(std::string_view secret);
};

/// The settings page. Its sections exist while it is switched on.
class SettingsDebugInfo final : public Engine::Component {
public:
    static void Describe(Engine::Table<SettingsDebugInfo> table);

    void Initialize();
    void DestroyPanels();

private:
    void OnEnable() override { Initialize(); }
    void OnDisable() override { DestroyPanels(); }

    Engine::Ref<Engine::SceneObject> _spawnTransform;
    std::vector<Engine::Ref<AbstractDebugSettingsPanel>> _debugSettingsPanels; ///< Templates.
    std::vector<Engine::Ref<Engine::SceneObject>> _createdSettingsPanel;
};

} // namespace CorvunaSDK
