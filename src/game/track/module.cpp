/*
 * Registers the track's component types and queues the work that has to happen before the first
 * scene. RegisterTrack runs none of that work itself: it gives the startup phase two callbacks,
 * one for the die line and one that connects the frozen areas to level loading.
 */
#include "game/track/module.h"

#include "engine/core/startup.h"
#include "game/flow/game_manager.h"
#include "game/track/finish_trigger.h"
#include "game/track/level_handlers.h"
#include "game/track/pickups/balloon.h"
#include "game/track/pickups/coin.h"
#include "game/track/pickups/destroy_checker.h"
#include "game/track/pickups/frost.h"
#include "game/track/pickups/gravitation.h"
#include "game/track/placers/prefab_placer.h"
#include "game/track/placers/prefab_random_placer.h"
#include "game/track/record/die_line_settings.h"
#include "game/track/record/die_line_spawner.h"
#include "game/track/record/record_texts.h"
#include "game/track/road/custom_segments.h"
#include "game/track/road/varbend_tiling.h"
#include "game/track/spline/sketch_components.h"
#include "game/track/spline_progress.h"

namespace Game {

void RegisterTrack() {
    using namespace DieLine;
    using namespace LevelThings;
    using namespace SplineTools;
    using namespace Varbend;

    // This `Spline` is the component type from Varbend. `SplineProgress::Spline` is a static
    // member that refers to the current track.
    Types::Add<Spline, VarbendTiling, CustomSegments, PrefabPlacer, PrefabRandomPlacer>();
    Types::Add<SplineSmoother, SplineExtrusion, ExtrusionSegment, RopeBuilder, ExampleTrack, ExampleSower,
               ExampleContortAlong, ExampleGrowingRoot, ExampleFollowSpline, ExampleTentacle>();
    Types::Add<SplineProgress, FinishTrigger, GameStartHandler, LevelFailedHandler>();
    Types::Add<Coin, DestroyChecker, Balloon, BallTarget, FrozenArea, FrozenImage, Gravitation>();
    Types::Add<DieLineSettings, DieText, RecordText, RandomText, RandomShower>();

    Startup::Add(StartupPhase::BeforeFirstScene, DieLineSpawner::GameLoaded);
    // The lambda puts the subscription off until the startup phase. What it subscribes is a static
    // function with no owning component, so it isn't bound to the life of one area.
    Startup::Add(StartupPhase::BeforeFirstScene,
                 [] { GameManager::BeforeLevelLoadEvent.Subscribe(FrozenArea::Clear); });
}

} // namespace Game
