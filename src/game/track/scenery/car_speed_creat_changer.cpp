/*
 * Passes one of four fixed playback speeds, 1, 2, 5 or 10, to an animator. SetSpeed relies on the
 * animator being there, hence the Required field; the speed methods are registered by name.
 */
#include "game/track/scenery/car_speed_creat_changer.h"

#include "engine/animation/animator.h"

namespace Game {

void carSpeedCreatChanger::Describe(Table<carSpeedCreatChanger> table) {
    table.Required<&carSpeedCreatChanger::anim>("anim");
    table.Method<&carSpeedCreatChanger::UpdateSpeed1>("UpdateSpeed1");
    table.Method<&carSpeedCreatChanger::UpdateSpeed2>("UpdateSpeed2");
    table.Method<&carSpeedCreatChanger::UpdateSpeed3>("UpdateSpeed3");
    table.Method<&carSpeedCreatChanger::ResetSpeed>("ResetSpeed");
}

void carSpeedCreatChanger::SetSpeed(float speed) {
    anim->SetSpeed(speed);
}

} // namespace Game
