/*
 * Keeps the spans that obstacles register and counts how many fall within a stretch of track. The
 * list outlives scene loads with its owner, so the event before each level load has to empty it.
 */
#include "telemetry/track/obstacle_anal.h"

#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"

namespace Game {

int ObstacleSpan::CountBetween(float start, float end) const {
    if (end < Start || End < start) return 0;
    if (Count == 1) return 1;
    if (End == Start) return 0;
    // The overlap's share of the span, times the count: of 10 obstacles from 100 to 200, the
    // stretch 150 to 180 gets 30 / 100 * 10 = 3. The zero-length case has returned above, since it
    // would divide by zero.
    const float covered = std::min(end, End) - std::max(start, Start);
    return std::max(0, RoundToInt(covered / (End - Start) * static_cast<float>(Count)));
}

void ObstacleAnal::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    Instance = this;
    GameManager::BeforeLevelLoadEvent.Subscribe(this, [this] { _obstacles.clear(); });
}

void ObstacleAnal::AddObstacle(float start, float end, int idObst, int count) {
    _obstacles.push_back({start, count == 1 ? start : end, idObst, count});
}

void ObstacleAnal::GetObstacles(float start, float end, std::vector<int>& overcome) const {
    for (const ObstacleSpan& span : _obstacles) overcome.insert(overcome.end(), span.CountBetween(start, end), span.Id);
}

std::vector<std::vector<int>> ObstacleAnal::GetData() const {
    std::vector<std::vector<int>> rows;
    for (const ObstacleSpan& span : _obstacles) {
        rows.push_back({static_cast<int>(span.Start), static_cast<int>(span.End), span.Id, span.Count});
    }
    return rows;
}

} // namespace Game
