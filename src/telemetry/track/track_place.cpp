/*
 * Projects a world point onto the level's track, whose `SplineProgress::Spline` must be set before
 * the call.
 */
#include "telemetry/track/track_place.h"

#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"

namespace Game {

using LevelThings::SplineProgress;

TrackPlace TrackPlace::Of(Vec3 point) {
    const Varbend::Spline& track = *SplineProgress::Spline;
    float distance = 0;
    const Varbend::CurveSample sample = track.GetProjectionSample(point, distance);
    // Driven in reverse, 300 on a track of 1000 becomes 700.
    return {.distance = SplineProgress::Inverse ? track.Length() - distance : distance,
            .height = glm::distance(point, sample.location + track.Owner().Position()),
            .up = sample.up};
}

} // namespace Game
