/*
 * A kind must give its number and level chain; its merge minimum may stay 0.
 */
#include "vehicle/data/part_type.h"

#include "vehicle/parts/part.h"

namespace Game {

void PartType::Describe(Table<PartType> table) {
    table.Required<&PartType::ID>("ID");
    table.Required<&PartType::PartLevels>("PartLevels");
    table.Field<&PartType::MinPartCount>("MinPartCount");
}

} // namespace Game
