#include "game/track/module.h"

#include "game/track/placers/prefab_placer.h"
#include "game/track/placers/prefab_random_placer.h"
#include "game/track/road/custom_segments.h"
#include "game/track/road/varbend_tiling.h"
#include "game/track/spline/sketch_components.h"

namespace Game {

void RegisterTrack() {
    using namespace SplineTools;
    using namespace Varbend;

    Types::Add<Spline, VarbendTiling, CustomSegments, PrefabPlacer, PrefabRandomPlacer>();
    Types::Add<SplineSmoother, SplineExtrusion, ExtrusionSegment, RopeBuilder, ExampleTrack, ExampleSower,
               ExampleContortAlong, ExampleGrowingRoot, ExampleFollowSpline, ExampleTentacle>();
}

} // namespace Game
