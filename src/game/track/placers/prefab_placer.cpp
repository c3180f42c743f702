/*
 * Rebuilds rows of copies, one child group for each entry, when the component is switched on, the
 * spline changes or the generator switch flips. All three set the dirty flag and end in `Rebuild`.
 */
#include "game/track/placers/prefab_placer.h"

#include "foundation/editor_features.h"
#include "foundation/generators_controller.h"

namespace SplineTools {

using Game::GeneratorsController;

void PrefabPlaceSettings::Describe(Table<PrefabPlaceSettings> table) {
    DescribeShared(table);
    table.Field<&PrefabPlaceSettings::GameObject>("GameObject");
    table.Field<&PrefabPlaceSettings::Count>("Count");
}

void PrefabPlacer::Describe(Table<PrefabPlacer> table) {
    Placer::Describe(table);
    table.Field<&PrefabPlacer::placers>("placers");
}

void PrefabPlacer::OnEnable() {
    if (!Spline()) return;
    Placer::OnEnable();
    GeneratorsController::ChangeStateEvent.Subscribe(this, &PrefabPlacer::OnGeneratorsChangedState);
    SetDirty();
}

void PrefabPlacer::OnDisable() {
    GeneratorsController::ChangeStateEvent.Unsubscribe(this);
}

void PrefabPlacer::OnGeneratorsChangedState(bool) {
    // Rebuilds at once instead of waiting for the late update. The argument is ignored because
    // `Rebuild` reads `EnableGenerators` itself.
    SetDirty();
    RebuildIfDirty();
}

void PrefabPlacer::Rebuild() {
    std::set<Ref<SceneObject>> groups;
    // With the switch off the loop does not run, so the clean-up below gets an empty set of groups
    // to keep.
    for (std::size_t index = 0; GeneratorsController::EnableGenerators && index < placers.size(); ++index) {
        const PrefabPlaceSettings& entry = placers[index];
        if (!entry.GameObject) continue;
        // The index separates entries that share a template; without it the second would empty the
        // group of the first.
        const Ref<SceneObject> group = ClearedGroup(fmt::format("{}: {}", entry.GameObject->Name(), index));
        groups.insert(group);
        PlaceRow(entry, group);
    }
    Utils::EditorFeatures::DestroyNotUsedObjects(Owner(), groups);
}

void PrefabPlacer::PlaceRow(const PrefabPlaceSettings& entry, Ref<SceneObject> group) const {
    const bool mirrored = Spline()->Owner().WorldScale().x < 0;
    // Five copies have four gaps: from 0 to 100 they stand at 0, 25, 50, 75 and 100. The floor of
    // 1 avoids 0 / 0 for a single copy, which lands at the start.
    const auto gaps = static_cast<float>(std::max(entry.Count - 1, 1));
    for (int copy = 0; copy < entry.Count; ++copy) {
        const float distance = std::lerp(entry.MinMaxPlacing.x, entry.MinMaxPlacing.y, static_cast<float>(copy) / gaps);
        Place(entry.GameObject, group, distance, entry, entry.Transform, mirrored);
    }
}

} // namespace SplineTools
