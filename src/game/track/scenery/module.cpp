/*
 * Registers the scenery's types, from outlines and post-processing to fog and movers, in one call.
 * FogSet is not among them: it is a plain struct that BlendFogSettings holds by value, not a
 * component.
 */
#include "game/track/scenery/module.h"

#include "game/track/scenery/car_speed_creat_changer.h"
#include "game/track/scenery/decor_movers.h"
#include "game/track/scenery/fog.h"
#include "game/track/scenery/outline.h"
#include "game/track/scenery/post_processing.h"

namespace Game {

void RegisterScenery() {
    Types::Add<VornOutline::OutlineSystem, VornOutline::OutlineObj, VornPostProc::Scripts::VornPostProcessing>();
    Types::Add<Shaders::Scripts::FogController, Libs::GradientSkybox::FogSettings,
               Libs::GradientSkybox::BlendFogSettings>();
    Types::Add<ClassNature::Rotator, ClassNature::Mover, ClassNature::Jiggler, ClassNature::CycleGameObjects>();
    Types::Add<carSpeedCreatChanger>();
}

} // namespace Game
