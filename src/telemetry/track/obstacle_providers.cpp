/*
 * Enters obstacles in the level's `ObstacleAnal` by two routes: a provider enters itself at its
 * own position, or a checker enters whole rows from the settings of the placer beside it. The two
 * must not overlap, or a row's obstacles would count twice.
 */
#include "telemetry/track/obstacle_providers.h"

#include "foundation/timer_extension.h"
#include "game/track/placers/prefab_placer.h"
#include "telemetry/track/obstacle_anal.h"
#include "telemetry/track/track_place.h"

namespace Game {
namespace {

float ToTrackDistance(const Varbend::Spline& spline, float distance) {
    // The clamp keeps a distance beyond either end of the placer's spline on that spline before
    // the point is projected onto the track.
    const Varbend::CurveSample sample = spline.GetSampleAtDistance(std::clamp(distance, 0.0f, spline.Length()));
    return TrackPlace::Of(spline.WorldLocation(sample)).distance;
}

} // namespace

void ObstacleAnalProvider::Describe(Table<ObstacleAnalProvider> table) {
    table.Required<&ObstacleAnalProvider::Id>("Id");
    table.Field<&ObstacleAnalProvider::selfAnnounced>("selfAnnounced");
}

void ObstacleAnalProvider::OnFirstRun() {
    if (!selfAnnounced || !ObstacleAnal::Instance || IsInCheckedRow()) return;
    const float distance = TrackPlace::Of(Owner().Position()).distance;
    ObstacleAnal::Instance->AddObstacle(distance, distance, Id, 1);
}

// Looks exactly two levels up, to the parent of the object that holds the row; a checker at
// another depth does not silence the provider.
bool ObstacleAnalProvider::IsInCheckedRow() const {
    const Ref<SceneObject> row = Owner().Parent();
    return row && row->Parent() && row->Parent()->Get<PrefabPlacerAnalChecker>();
}

void PrefabPlacerAnalChecker::Describe(Table<PrefabPlacerAnalChecker> table) {
    table.Field<&PrefabPlacerAnalChecker::requiredRecalculation>("requiredRecalculation");
}

void PrefabPlacerAnalChecker::OnCreate() {
    // The call runs a frame later, when this component may be gone, hence the test of `self`
    // first.
    Utils::TimerExtension::NextFrame([self = Ref(this)] {
        if (self && ObstacleAnal::Instance) self->Check();
    });
}

void PrefabPlacerAnalChecker::Check() const {
    const SplineTools::PrefabPlacer& placer = *Owner().Get<SplineTools::PrefabPlacer>();
    for (const SplineTools::PrefabPlaceSettings& entry : placer.Placers()) {
        const auto provider = entry.GameObject ? entry.GameObject->Get<ObstacleAnalProvider>() : nullptr;
        if (!provider) continue;
        Vec2 span = entry.MinMaxPlacing;
        if (requiredRecalculation) {
            span = {ToTrackDistance(*placer.Spline(), span.x), ToTrackDistance(*placer.Spline(), span.y)};
        }
        ObstacleAnal::Instance->AddObstacle(span.x, span.y, provider->Id, entry.Count);
    }
}

} // namespace Game
