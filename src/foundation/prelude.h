#pragma once

// What nearly every component of the game needs, with the engine's names in scope.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"

namespace Game {
using namespace Engine;
}

namespace Utils {
using namespace Engine;
}
