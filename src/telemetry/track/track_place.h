#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Where a point of the world lies on the current level's track.
struct TrackPlace {
    static TrackPlace Of(Vec3 point);

    float distance = 0; ///< Along the track, in the direction in which it is driven.
    float height = 0;   ///< How far the point is from the track, on whichever side.
    Vec3 up = kUp;      ///< The up vector that the track's nodes give there, as the tilts of a ride frame take it.
};

} // namespace Game
