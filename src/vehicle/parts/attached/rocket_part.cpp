/*
 * Picks one of two rocket models by the side the neighbour is on, and derives thrust and nozzle
 * direction from the model shown.
 */
#include "vehicle/parts/attached/rocket_part.h"

namespace Game {

using Utils::IndexDirection;

namespace {

constexpr int kStrappedModel = 0;
constexpr int kInlineModel = 1;
/// The strapped model's Euler angles for the orientations up, right and down.
constexpr Vec3 kStrappedTurns[] = {{0, 180, 90}, {180, 180, 180}, {180, 180, 90}};

} // namespace

IndexDirection RocketPart::GetOrientation() const {
    return _forcePivot ? _indexDirection : Part::GetOrientation();
}

Vec3 RocketPart::GetForceDir() const {
    if (!_forcePivot) return {};
    return IsInline() ? -_forcePivot->Right() : _forcePivot->Up();
}

void RocketPart::UpdateStateChild() {
    if (!PlacedOnGrid()) return ShowModel();
    const Ref<Part> neighbor = GetNeighborParts(false).First();
    if (!neighbor) return;

    // HangOn comes first because IsInline reads the orientation it sets.
    HangOn(*neighbor);
    ShowModel();
    _forcePivot = &Owner().Child(IsInline() ? kInlineModel : kStrappedModel);
    // The table needs no entry for Left, as that orientation is the inline case.
    if (!IsInline()) _forcePivot->SetLocalRotation(Euler(kStrappedTurns[static_cast<int>(Part::GetOrientation())]));
    // The nozzle points against the thrust, and the axis -kForward counts clockwise: thrust to the
    // right puts the nozzle at the left, which is -90 degrees.
    _indexDirection = Utils::DirectionConversion::GetDirection(SignedAngle(kUp, -GetForceDir(), -kForward));
}

void RocketPart::ShowModel() {
    Owner().Child(kStrappedModel).SetActive(!IsInline());
    Owner().Child(kInlineModel).SetActive(IsInline());
}

} // namespace Game
