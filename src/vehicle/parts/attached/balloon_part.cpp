/*
 * Inflates the balloon to full local scale when the ride starts, then redraws its string each
 * frame between two objects that may move apart.
 */
#include "vehicle/parts/attached/balloon_part.h"

#include "engine/render/line_renderer.h"

namespace Game {

void BalloonPart::Describe(Table<BalloonPart> table) {
    Part::Describe(table);
    table.Required<&BalloonPart::lineRenderer>("lineRenderer");
    table.Required<&BalloonPart::start>("start");
    table.Required<&BalloonPart::target>("target");
    table.Required<&BalloonPart::balloonTransform>("balloonTransform");
}

void BalloonPart::OnGameStart() {
    // The base call settles `_connected` and must not be dropped.
    AttachedPart::OnGameStart();
    balloonTransform->SetLocalScale(Vec3(1));
}

void BalloonPart::UpdateInGame() {
    lineRenderer->SetPosition(0, start->Position());
    lineRenderer->SetPosition(1, target->Position());
}

} // namespace Game
