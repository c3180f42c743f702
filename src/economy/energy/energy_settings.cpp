/*
 * Binds the energy balance to the fields of its settings asset, rejects unusable numbers when the
 * asset is read, and gives the game one shared, read-only copy.
 */
#include "economy/energy/energy_settings.h"

namespace Game {

void EnergySettings::Describe(Table<EnergySettings> table) {
    table.Field<&EnergySettings::MaxEnergy>("MaxEnergy");
    table.Field<&EnergySettings::DefaultEnergyCount>("DefaultEnergyCount");
    table.Field<&EnergySettings::RecoveryTime>("RecoveryTime");
    table.Field<&EnergySettings::ShowAddButtonBefore>("ShowAddButtonBefore");
    table.Field<&EnergySettings::AddEnergyPerLevel>("AddEnergyPerLevel");
}

void EnergySettingsWrapper::Describe(Table<EnergySettingsWrapper> table) {
    table.Field<&EnergySettingsWrapper::Settings>("Settings");
}

void EnergySettingsWrapper::OnFieldsRead() {
    // The member defaults of 0 fail here too, so content has to supply both values.
    if (Settings.MaxEnergy <= 0 || Settings.RecoveryTime <= 0)
        throw ContentError("MaxEnergy and RecoveryTime must be above 0");
}

const EnergySettings& EnergySettingsWrapper::EnergySettings() {
    // The lookup runs on the first call only; later calls reuse the same reference.
    static const EnergySettingsWrapper& instance = *Assets::Settings<EnergySettingsWrapper>("EnergySettings");
    return instance.Settings;
}

} // namespace Game
