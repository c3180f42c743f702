#pragma once

#include "foundation/prelude.h"

namespace Utils::DataExtension {

/// A pose that a designer writes into a field.
struct TransformData {
    Vec3 Position{0};
    Vec3 Euler{0}; ///< Degrees.
    Vec3 Scale{1};

    Quat Rotation() const { return Engine::Euler(Euler); }
    Mat4 Matrix() const { return Trs(Position, Rotation(), Scale); }

    static void Describe(Table<TransformData> table) {
        table.Field<&TransformData::Position>("Position");
        table.Field<&TransformData::Euler>("Euler");
        table.Field<&TransformData::Scale>("Scale");
    }
};

} // namespace Utils::DataExtension
