#pragma once

#include "foundation/prelude.h"

namespace Game::Managers {

/// How the joints of the parts of one merge level wear.
struct PartSettings {
    static void Describe(Table<PartSettings> table);

    float DamageThreshold = 0; ///< The share of its break force above which a joint takes damage.
    float DamageMultiple = 0;  ///< The share of the force that it then loses in each physics step.
};

class PartSettingsManager : public Component {
public:
    static void Describe(Table<PartSettingsManager> table);

    /// By merge level.
    static const std::vector<Managers::PartSettings>& PartSettings() { return _instance->partSettings; }
    /// Brings the designer's rows back.
    void ResetSettings() { partSettings = _bakeUp; }

private:
    void OnCreate() override;
    void OnGameStart();

    std::vector<Managers::PartSettings> partSettings;
    bool UnbreakableStartLevels = false; ///< The smallest parts take no damage on the first two levels of a world.

    std::vector<Managers::PartSettings> _bakeUp;
    static inline Ref<PartSettingsManager> _instance;
};

} // namespace Game::Managers
