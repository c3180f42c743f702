/*
 * Keeps a record for each level and world in the preferences and runs its marker during a ride.
 * The game start subscribes the lose and win handlers, reads the record and, if it lies strictly
 * between 0 and 1, places a marker and follows the progress. Passing the record raises
 * `OnNewRecord` and starts the timer for the canvas. Losing may store a better progress; winning
 * stores 1.
 */
#include "game/track/record/die_line_spawner.h"

#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "foundation/timer_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/track/record/die_line_settings.h"
#include "game/track/spline/spline.h"
#include "game/track/spline_progress.h"
#include "platform/prefs.h"

namespace Game::DieLine {
namespace {

using LevelThings::SplineProgress;

constexpr float kRayLift = 2;
constexpr float kRayLength = 1000;
constexpr Vec3 kParticleOffset{0, 5, 0};

std::string RecordKey() {
    // World 0 adds no suffix: level 3 has the key `LastRecord3` there and `LastRecord3Loc2` in
    // world 2. Another format would no longer find the stored records.
    const std::string world = GameManager::CurrentMap == 0 ? "" : fmt::format("Loc{}", GameManager::CurrentMap);
    return fmt::format("LastRecord{}{}", GameManager::CurrentLevelID, world);
}

/// The complement of the road layer's index, not of its bit. With the road at 10 that leaves out layers 1 and 3: the
/// ground and the vehicle.
LayerMask RayLayers() {
    return {~static_cast<std::uint32_t>(LayerIndex("Road"))};
}

Quat RoadMarkerRotation(Vec3 normal) {
    const Quat rotation = LookRotation(normal, kRight) * DieLineSettings::Instance().TransformDataRoad.Rotation();
    // If the marker's x axis points towards negative world x, half a turn about the normal turns
    // it round and keeps its tilt to the surface.
    return (rotation * kRight).x < 0 ? AngleAxis(180, normal) * rotation : rotation;
}

Ref<SceneObject> LevelRoot() {
    return &GameManager::CurrentLevel->Owner();
}

} // namespace

void DieLineSpawner::GameLoaded() {
    GameManager::OnGameStartNotClear.Subscribe(SpawnDieStone);
    GameManager::OnLevelLoadedNotClear.Subscribe(ResetAnim);
}

float DieLineSpawner::GetLastRecord() {
    return Platform::Prefs::GetFloat(RecordKey());
}

void DieLineSpawner::SaveLastRecord(float progress) {
    Platform::Prefs::SetFloat(RecordKey(), progress);
}

void DieLineSpawner::ResetAnim() {
    // Makes a canvas timer that is still running from the last ride do nothing when it fires.
    _waitShow = false;
    // A ride that was won or left still has its handler there, which would book its progress to this level.
    GameManager::OnLevelLose.Unsubscribe(LoseLevel);
}

void DieLineSpawner::SpawnDieStone() {
    GameManager::OnLevelLose.Subscribe(LoseLevel);
    GameManager::OnLevelWin.Subscribe(OnLevelWin);

    LastProgress = GetLastRecord();
    // Without a record there is nothing to mark, but the handlers above are already in place, so
    // this ride can set the first one.
    if (!(LastProgress > 0 && LastProgress < 1)) return;
    SplineProgress::OnProgressChanged.Subscribe(OnProgressChanged);
    PlaceMarker();
}

void DieLineSpawner::PlaceMarker() {
    const DieLineSettings& settings = DieLineSettings::Instance();
    Vec3 down;
    const Vec3 point = SplineProgress::ProgressToPos(LastProgress, down);
    // Starts 2 units against `down`, so that a point on the surface or just under it still meets
    // the road.
    const Vec3 origin = point - kRayLift * down + AngleAxis(90, kForward) * down * settings.OffsetSpawnLine;

    // A miss means a gap. Its marker is not kept in `_recordObject`, so `OnProgressChanged` does
    // not remove it.
    if (const auto hit = Physics::Raycast({origin, down}, kRayLength, RayLayers())) {
        _recordObject = Instantiate(settings.DieLineRoad, {.parent = LevelRoot(),
                                                           .position = hit->point + settings.TransformDataRoad.Position,
                                                           .rotation = RoadMarkerRotation(hit->normal)});
        return;
    }
    Instantiate(settings.DieLine, {.parent = LevelRoot(),
                                   .position = point + settings.TransformData.Position,
                                   .rotation = settings.TransformData.Rotation()});
}

void DieLineSpawner::OnProgressChanged(float progress) {
    if (progress < LastProgress) return;
    // Reaching the record exactly counts as passing it, and unsubscribing here limits the
    // celebration to once a ride.
    SplineProgress::OnProgressChanged.Unsubscribe(OnProgressChanged);

    const DieLineSettings& settings = DieLineSettings::Instance();
    if (const Ref<SceneObject> marker = std::exchange(_recordObject, nullptr)) {
        marker->Destroy();
        Instantiate(settings.NewRecordParticle,
                    {.position = marker->Position() + kParticleOffset, .rotation = kNoRotation});
    }
    _waitShow = true;
    Utils::TimerExtension::Delay(settings.DelayShowText, ShowCanvas);
    OnNewRecord();
}

void DieLineSpawner::ShowCanvas() {
    if (!std::exchange(_waitShow, false) || !GameManager::CurrentLevel) return;
    Instantiate(DieLineSettings::Instance().NewRecordCanvas, {.parent = LevelRoot()});
}

void DieLineSpawner::LoseLevel() {
    GameManager::OnLevelLose.Unsubscribe(LoseLevel);
    if (!SplineProgress::Spline) return;
    const float progress = SplineProgress::Progress;
    // Compares distances, not shares: a progress of 0.1 on a spline of 300 units is 30, which is
    // dropped if `BorderDie` is 40.
    if (SplineProgress::Spline->Length() * progress < DieLineSettings::Instance().BorderDie) return;
    // A level that was won holds 1, so losing it later at 0.8 leaves the record alone.
    if (progress >= GetLastRecord()) SaveLastRecord(progress);
}

} // namespace Game::DieLine
