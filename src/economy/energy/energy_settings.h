#pragma once

#include "foundation/prelude.h"

namespace Game {

struct EnergySettings {
    static void Describe(Table<EnergySettings> table);

    int MaxEnergy = 0;
    int DefaultEnergyCount = 0;  ///< A new player's points.
    int RecoveryTime = 0;        ///< Seconds for one point.
    int ShowAddButtonBefore = 0; ///< The refill button shows at or below this many points.
    int AddEnergyPerLevel = 0;   ///< Granted for each newly reached level.
};

/// The settings asset "EnergySettings".
class EnergySettingsWrapper : public Asset {
public:
    static void Describe(Table<EnergySettingsWrapper> table);
    static const Game::EnergySettings& EnergySettings();

private:
    void OnFieldsRead() override;

    Game::EnergySettings Settings;
};

} // namespace Game
