#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Where a point of the world lies on the current level's track.
struct TrackPlace {
    static TrackPlace Of(Vec3 point);

    float distance = 0; ///< Along the track, in the direction in which it is driven.
    float height = 0;   ///< How far the point is from the track, on whichever side.
    Vec3 up = kUp;      ///< Square to the road there, whatever up vector its nodes have.
};

} // namespace Game
