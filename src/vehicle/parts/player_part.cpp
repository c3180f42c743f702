/*
 * Publishes the driver through `Instance`, swaps in its ragdoll when it breaks, and lets it join
 * main parts alone.
 */
#include "vehicle/parts/player_part.h"

#include "vehicle/data/box_part_type.h"
#include "vehicle/parts/main_part.h"

namespace Game {

void PlayerPart::Describe(Table<PlayerPart> table) {
    Part::Describe(table);
    table.Required<&PlayerPart::Follow>("Follow");
    table.Required<&PlayerPart::ragdoll>("ragdoll");
    table.Field<&PlayerPart::_debris>("debris");
}

void PlayerPart::OnCreate() {
    BreakablePart::OnCreate();
    Instance = this;
    OnBreak.Subscribe(this, [this] { ragdoll->SetActive(true); });
}

void PlayerPart::Initialize(int id, const Shared<BoxPartType>& partType, Ref<SceneObject> childThings, bool useStar) {
    ICompositePart::Initialize(id, partType, childThings, useStar);
    // This replaces the limit set by `UseBalloon`, so the balloon has to come after `Initialize`.
    _destroyForce = partType->DestroyForce;
}

bool PlayerPart::CheckNeighborRule(const Part& neighbor) const {
    return IsA<MainPart>(neighbor);
}

} // namespace Game
