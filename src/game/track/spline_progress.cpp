#include "game/track/spline_progress.h"

#include "game/flow/game_manager.h"
#include "game/track/spline/spline.h"
#include "vehicle/parts/player_part.h"

namespace Game::LevelThings {
namespace {

/// A driver further under the track than this has missed a jump, and makes no more progress.
constexpr float kGapDistance = 3;
/// The cosine to straight down above which a driver counts as under the track.
constexpr float kUnderCosine = 0.5f;

} // namespace

void SplineProgress::Describe(Table<SplineProgress> table) {
    table.Field<&SplineProgress::inverse>("inverse");
}

void SplineProgress::OnCreate() {
    Spline = _spline = Owner().Get<Varbend::Spline>();
    Inverse = inverse;
}

void SplineProgress::OnDestroy() {
    OnProgressChanged.Clear();
    OnPlayerOverLevel.Clear();
}

void SplineProgress::LateUpdate() {
    if (GameManager::GameStarted && PlayerPart::Instance) {
        CheckProgressFromPos(PlayerPart::Instance->Owner().Position());
    }
}

void SplineProgress::CheckProgressFromPos(Vec3 position) {
    float distance = 0;
    const Vec3 offset = position - (_spline->GetProjectionSample(position, distance).location + Owner().Position());
    const float depth = glm::dot(Normalized(offset), kDown) > kUnderCosine ? glm::length(offset) : 0;
    if (depth > DistanceToDie) {
        OnPlayerOverLevelNC();
        OnPlayerOverLevel();
        return;
    }
    if (depth > kGapDistance) return;

    const float share = _spline->Length() > 0 ? Clamp01(distance / _spline->Length()) : 0;
    Progress = Inverse ? 1 - share : share;
    OnProgressChanged(Progress);
}

Vec3 SplineProgress::ProgressToPos(float progress, Vec3& down) {
    const Varbend::CurveSample sample =
        Spline->GetSampleAtDistance((Inverse ? 1 - progress : progress) * Spline->Length());
    down = sample.Rotation() * kDown;
    return sample.location + Spline->Owner().Position();
}

} // namespace Game::LevelThings
