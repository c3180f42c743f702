/*
 * Registers the animation types with `Types`, where content looks them up by name.
 */
#include "engine/animation/module.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/table.h"

namespace Engine {

void RegisterAnimation() {
    Types::Add<AnimationClip, Animation, Animator>();
}

} // namespace Engine
