/*
 * Builds a level's table of surfaces from its roads and patches, and looks up the surface at a
 * track distance. Providers turn their extent into track distances, and the table stays ordered
 * from short to long, so that a lookup can stop at its first match.
 */
#include "telemetry/track/surface_anal.h"

#include "game/track/road/varbend_tiling.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "telemetry/track/track_place.h"

namespace Game {

using LevelThings::SplineProgress;

void SurfaceType::Describe(Table<SurfaceType> table) {
    table.Field<&SurfaceType::DisplayName>("Name");
    table.Required<&SurfaceType::Id>("Id");
}

void SurfaceSegment::Describe(Table<SurfaceSegment> table) {
    table.Field<&SurfaceSegment::Start>("Start");
    table.Field<&SurfaceSegment::End>("End");
    table.Required<&SurfaceSegment::Type>("Type");
}

void SurfaceAnal::Describe(Table<SurfaceAnal> table) {
    table.Field<&SurfaceAnal::segments>("segments");
}

void SurfaceAnal::AddSegment(const SurfaceSegment& segment) {
    const auto isLonger = [&](const SurfaceSegment& other) {
        return other.End - other.Start > segment.End - segment.Start;
    };
    // Goes in before the first longer segment: a length of 20 lands between 5 and 50. Among equal
    // lengths the earlier entry stays ahead and wins the lookup. This relies on the list being in
    // ascending order already.
    segments.insert(std::ranges::find_if(segments, isLonger), segment);
}

int SurfaceAnal::GetSurfaceFromDistance(float distance) const {
    for (const SurfaceSegment& segment : segments) {
        // Both ends are exclusive, so a distance exactly on one falls through to a longer segment
        // around it, or to `kNoSurface`.
        if (segment.Start < distance && distance < segment.End) return segment.Type->Id;
    }
    return kNoSurface;
}

std::vector<std::vector<int>> SurfaceAnal::GetData() const {
    std::vector<std::vector<int>> rows;
    for (const SurfaceSegment& segment : segments) {
        rows.push_back({static_cast<int>(segment.Start), static_cast<int>(segment.End), segment.Type->Id});
    }
    return rows;
}

void SurfaceAnalProvider::Describe(Table<SurfaceAnalProvider> table) {
    table.Required<&SurfaceAnalProvider::type>("type");
    table.Field<&SurfaceAnalProvider::extent>("extent");
}

void SurfaceAnalProvider::OnFirstRun() {
    if (!SurfaceAnal::Instance || !SplineProgress::Spline) return;
    const Ref<Varbend::VarbendTiling> road = Owner().Get<Varbend::VarbendTiling>();
    // Without a road, the ends of `extent` go through the object's transform and are projected
    // onto the track, which already allows for `Inverse`.
    if (!road) return Enter({DistanceAt(extent.x), DistanceAt(extent.y)});

    // The roads that lead up to the start and away from the finish are scenery.
    if (Owner().GetInParents<Varbend::Spline>() != SplineProgress::Spline) return;
    const float length = SplineProgress::Spline->Length();
    Vec2 stretch = road->Interval();
    // An interval that ends at 0 stands for one that runs to the end of the spline.
    if (stretch.y == 0) stretch.y = length;
    // Mirrored for a track driven backwards: on a length of 1000, 200 to 300 becomes 800 to 700,
    // which `Enter` puts in ascending order.
    Enter(SplineProgress::Inverse ? length - stretch : stretch);
}

float SurfaceAnalProvider::DistanceAt(float x) const {
    return TrackPlace::Of(Owner().TransformPoint({x, 0, 0})).distance;
}

void SurfaceAnalProvider::Enter(Vec2 ends) const {
    SurfaceAnal::Instance->AddSegment({std::min(ends.x, ends.y), std::max(ends.x, ends.y), type});
}

} // namespace Game
