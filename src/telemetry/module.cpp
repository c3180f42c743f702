/*
 * Adds the telemetry classes to the `Types` registry, grouped as general and ride trackers, window
 * reporters, obstacle classes and surface classes. A new class of this module has to join one of
 * these lists to be registered here.
 */
#include "telemetry/module.h"

#include "telemetry/anal_utils.h"
#include "telemetry/construct_anal.h"
#include "telemetry/currency_anal.h"
#include "telemetry/custom_af_level_achived.h"
#include "telemetry/ride/race_anal.h"
#include "telemetry/track/obstacle_anal.h"
#include "telemetry/track/obstacle_providers.h"
#include "telemetry/track/surface_anal.h"
#include "telemetry/window_reporters.h"

namespace Game {

void RegisterTelemetry() {
    Types::Add<AnalUtils, ConstructAnal, CurrencyAnal, CustomAFLevelAchived, RaceAnal>();
    Types::Add<WindowActionProvider, WindowMenuAnal, WindowOpenAnal>();
    Types::Add<ObstacleAnal, ObstacleAnalProvider, PrefabPlacerAnalChecker>();
    Types::Add<SurfaceAnal, SurfaceAnalProvider, SurfaceType>();
}

} // namespace Game
