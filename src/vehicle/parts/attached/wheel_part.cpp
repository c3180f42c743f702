/*
 * Turns a wheel's mount so that its top meets a neighbour, and hides the bracket when there is
 * none.
 */
#include "vehicle/parts/attached/wheel_part.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace Game {
namespace {

constexpr Vec2i kTop{0, 1};

} // namespace

void WheelPart::Describe(Table<WheelPart> table) {
    Part::Describe(table);
    table.Field<&WheelPart::breakWheelForce>("BreakWheelForce");
}

void WheelPart::UpdateStateChild() {
    const Neighbors neighbors = GetNeighborParts(false);
    _activeGrid = neighbors.Count() > 0;
    if (_activeGrid) {
        // A neighbour above or below wins over one at the side. One above needs no turn; one at
        // the right turns the mount by -90 degrees.
        TurnAxisTo(*PreferAlong(neighbors, kTop), kTop);
    } else {
        Owner().SetRotation(kNoRotation);
    }
    Owner().Child(0).Get<Renderer>()->SetEnabled(_activeGrid);
}

void WheelPart::OnGameStart() {
    if (!_activeGrid) MainBody()->Destroy();
    AttachedPart::OnGameStart();
}

} // namespace Game
