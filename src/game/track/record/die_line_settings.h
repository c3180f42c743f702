#pragma once

#include "foundation/transform_data.h"

namespace Game::DieLine {

/// The templates and tuning of the record marker.
class DieLineSettings : public Asset {
public:
    static void Describe(Table<DieLineSettings> table);
    static const DieLineSettings& Instance();

    Ref<SceneObject> DieLine;     ///< The marker over a gap.
    Ref<SceneObject> DieLineRoad; ///< The marker on the road.
    Ref<SceneObject> NewRecordParticle;
    Ref<SceneObject> NewRecordCanvas;
    float OffsetSpawnLine = 5; ///< How far beyond the record the road is looked for.
    float DelayShowText = 0;   ///< Seconds from passing the record to the canvas.
    /// For `DieLine` and for `DieLineRoad`; their scale is not used.
    Utils::DataExtension::TransformData TransformData, TransformDataRoad;
    float BorderDie = 0; ///< The least distance that counts as a record.
};

} // namespace Game::DieLine
