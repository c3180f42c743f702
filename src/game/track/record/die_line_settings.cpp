/*
 * Binds the record marker's templates and tuning values to named fields, and gives static code one
 * place to fetch them from.
 */
#include "game/track/record/die_line_settings.h"

namespace Game::DieLine {

void DieLineSettings::Describe(Table<DieLineSettings> table) {
    table.Required<&DieLineSettings::DieLine>("DieLine");
    table.Required<&DieLineSettings::DieLineRoad>("DieLineRoad");
    table.Required<&DieLineSettings::NewRecordParticle>("NewRecordParticle");
    table.Required<&DieLineSettings::NewRecordCanvas>("NewRecordCanvas");
    table.Field<&DieLineSettings::OffsetSpawnLine>("OffsetSpawnLine");
    table.Field<&DieLineSettings::DelayShowText>("DelayShowText");
    table.Field<&DieLineSettings::TransformData>("TransformData");
    table.Field<&DieLineSettings::TransformDataRoad>("TransformDataRoad");
    table.Field<&DieLineSettings::BorderDie>("BorderDie");
}

// Callers get a reference and have no null to test, so the asset has to be available under this
// name before the first call.
const DieLineSettings& DieLineSettings::Instance() {
    return *Assets::Settings<DieLineSettings>("DieLineSettings");
}

} // namespace Game::DieLine
