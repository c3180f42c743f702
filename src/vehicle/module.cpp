/*
 * Adds the vehicle's parts, wheels, surfaces, effects and trails to the type registry, and clears
 * the block on parts whenever a scene unloads.
 */
#include "vehicle/module.h"

#include "engine/scene/scenes.h"
#include "vehicle/data/blueprint.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/data/part_type.h"
#include "vehicle/effects/break_reaction.h"
#include "vehicle/effects/material_matching.h"
#include "vehicle/effects/part_animators.h"
#include "vehicle/effects/part_sounds.h"
#include "vehicle/effects/rpm_particle_effect.h"
#include "vehicle/effects/spline_objects_renderer.h"
#include "vehicle/parts/attached/balloon_part.h"
#include "vehicle/parts/attached/rocket_part.h"
#include "vehicle/parts/attached/umbrella_part.h"
#include "vehicle/parts/attached/wheel_part.h"
#include "vehicle/parts/grid_part.h"
#include "vehicle/parts/player_part.h"
#include "vehicle/parts/tnt_part.h"
#include "vehicle/shield_chit.h"
#include "vehicle/surfaces/bridge.h"
#include "vehicle/surfaces/clay.h"
#include "vehicle/surfaces/force_field.h"
#include "vehicle/trails/particle_changer.h"
#include "vehicle/trails/particle_reward.h"
#include "vehicle/trails/trail_cell.h"
#include "vehicle/wheels/rail_controller.h"
#include "vehicle/wheels/surface_behaviour.h"
#include "vehicle/wheels/wheel_controller.h"

namespace Game {

void RegisterVehicle() {
    Types::Add<PartType, MainPartType, SpecialPartType, BoxPartType, Blueprint>();
    Types::Add<GridPart, MainPart, TntPart, PlayerPart, ShieldChit>();
    // TurboPart is left out because its GetForceDir is pure virtual, so no object can be made of
    // it; its concrete kinds PropellerPart and RocketPart are added instead.
    Types::Add<WheelPart, PropellerPart, RocketPart, TaranPart, UmbrellaPart, BalloonPart>();
    Types::Add<WheelController, RailController, SurfaceBehaviour>();
    Types::Add<ForceField, Clay, Bridge>();
    Types::Add<MaterialProvider, MaterialChanger, DestroyAudio, HitSound, TurboAudio, BreakReaction>();
    Types::Add<TurboAnimator, WheelAnimator, TrackAnimator, RPMParticleEffect, SplineObjectsRenderer>();
    Types::Add<ParticlesPack, ParticleChanger, ParticleReward, ParticleChecker, ParticleEquipEvent>();

    // SetBlock is called without a part, so what it sets belongs to the class and can outlast a
    // scene. Clearing it at unload keeps a block from carrying over into the next scene. The
    // lambda captures nothing and so needs no owner. Each call of RegisterVehicle adds one more
    // subscription.
    Scenes::Unloading.SubscribeUnowned([] { Part::SetBlock(false); });
}

} // namespace Game
