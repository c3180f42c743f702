/*
 * Calls the registration function of each engine part in a fixed order, from scenes to audio, so
 * the order here is the order in which they register.
 */
#include "engine/module.h"

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/input/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/scene/module.h"
#include "engine/ui/module.h"

namespace Engine {

void RegisterEngine() {
    RegisterScenes();

    RegisterInput();

    RegisterPhysics();

    RegisterRender();

    RegisterUi();

    RegisterAnimation();

    RegisterAudio();
}

} // namespace Engine
