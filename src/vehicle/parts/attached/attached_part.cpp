/*
 * Works out what an attached part hangs on and turns it to match. Subclasses call TurnToNeighbor
 * or TurnAxisTo while the vehicle is built, which sets both the visible rotation and the logical
 * orientation. The start of the ride then fixes `_connected` once, from the sides that may
 * connect.
 */
#include "vehicle/parts/attached/attached_part.h"

#include "vehicle/parts/grid_part.h"
#include "vehicle/parts/player_part.h"

namespace Game {

namespace DirectionConversion = Utils::DirectionConversion;

namespace {

constexpr Vec2i kBottom{0, -1};
constexpr Vec2i kSideways{1, 0};
constexpr int kMostNeighborsToTurn = 2;
/// Bounds on the cosine between the part's up axis and a world axis.
constexpr float kLyingBelow = 0.5f;
constexpr float kAlignedAbove = 0.9f;

/// Degrees, anticlockwise as the build camera sees them.
float AngleBetween(Vec2i from, Vec2i to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward);
}

} // namespace

// Attached parts are not in the list, so one cannot hang on another.
bool AttachedPart::CheckNeighborRule(const Part& neighbor) const {
    return IsA<MainPart>(neighbor) || IsA<GridPart>(neighbor) || IsA<PlayerPart>(neighbor);
}

void AttachedPart::OnGameStart() {
    Part::OnGameStart();
    _connected = GetNeighborParts(true).Count() > 0;
}

void AttachedPart::TurnToNeighbor() {
    const Neighbors neighbors = GetNeighborParts(false);
    if (neighbors.Count() > 0 && neighbors.Count() <= kMostNeighborsToTurn) {
        TurnAxisTo(*PreferAlong(neighbors, kSideways), kBottom);
    }
    const Vec3 up = Owner().Up();
    const bool horizontal = std::abs(up.y) < kLyingBelow;
    // A neighbour at the right turns the part by 90 degrees, which leaves its up axis pointing
    // left. `_inverse` is then true and ForwardOrUp gives right again.
    _inverse = glm::dot(up, horizontal ? -kRight : kDown) > kAlignedAbove;
}

void AttachedPart::TurnAxisTo(const Part& neighbor, Vec2i reference) {
    Owner().SetRotation(Euler({0, 0, AngleBetween(reference, OffsetTo(neighbor))}));
    HangOn(neighbor);
}

// The orientation is measured from the bottom even when TurnAxisTo turned another axis to the
// neighbour.
void AttachedPart::HangOn(const Part& neighbor) {
    // Directions count clockwise.
    SetOrientation(DirectionConversion::GetDirection(-AngleBetween(kBottom, OffsetTo(neighbor))));
}

Ref<Part> AttachedPart::PreferAlong(const Neighbors& neighbors, Vec2i axis) const {
    Ref<Part> chosen;
    for (const Ref<Part>& neighbor : neighbors) {
        if (!neighbor) continue;
        // Stored before the test, so the last neighbour remains when none lies along the axis.
        chosen = neighbor;
        if (OffsetTo(*neighbor) * axis != Vec2i(0)) break;
    }
    return chosen;
}

} // namespace Game
