/*
 * Adds the obstacle components to the type registry.
 */
#include "game/track/obstacles/module.h"

#include "game/track/obstacles/avalanche.h"
#include "game/track/obstacles/die_trigger.h"
#include "game/track/obstacles/fall_ice.h"
#include "game/track/obstacles/ice_bridge.h"
#include "game/track/obstacles/icicle.h"
#include "game/track/obstacles/periodic.h"
#include "game/track/obstacles/sound_falloff.h"
#include "game/track/obstacles/wall.h"

namespace Game {

void RegisterObstacles() {
    using namespace Obstacles;
    // `Timer` is left out because it's only a base with a protected constructor. Hummer and Spikes
    // bring in its fields through their own Describe.
    Types::Add<Avalanche, DieTrigger, FallIce, FallIceParticle, IceBridge, Icicle, Wall, Hummer, Spikes,
               SoundFalloff>();
}

} // namespace Game
