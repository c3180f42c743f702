/*
 * Scatters copies along the spline, with distances and offsets drawn from a seeded generator.
 * `Rebuild` numbers the entries, seeds the generator for each and lets `Scatter` fill its group.
 * The order of the draws is part of the result: adding or moving one changes the copies that
 * follow it in the same entry.
 */
#include "game/track/placers/prefab_random_placer.h"

#include "engine/core/random.h"
#include "foundation/array_extensions.h"
#include "foundation/editor_features.h"

namespace SplineTools {

void PrefabRandomPlaceSettings::Describe(Table<PrefabRandomPlaceSettings> table) {
    DescribeShared(table);
    table.Field<&PrefabRandomPlaceSettings::Disable>("Disable");
    table.Field<&PrefabRandomPlaceSettings::GameObjects>("GameObjects");
    table.Field<&PrefabRandomPlaceSettings::UseLinearPlacing>("UseLinearPlacing");
    table.Field<&PrefabRandomPlaceSettings::Density>("Density");
    table.Field<&PrefabRandomPlaceSettings::UseFullLength>("UseFullLength");
    table.Field<&PrefabRandomPlaceSettings::KeepClear>("KeepClear");
    table.Field<&PrefabRandomPlaceSettings::RandomTransform>("RandomTransform");
}

TransformData PrefabRandomPlaceSettings::GetRandomData() const {
    TransformData data = Transform;
    // Each share scales a whole vector, so its components vary together: a share of 0.5 on (2, 0,
    // 4) adds (1, 0, 2).
    data.Position += RandomTransform.Position * Random::Range(-1.0f, 1.0f);
    data.Euler += RandomTransform.Euler * Random::Range(-1.0f, 1.0f);
    data.Scale += RandomTransform.Scale * Random::Range(-1.0f, 1.0f);
    return data;
}

void PrefabRandomPlacer::Describe(Table<PrefabRandomPlacer> table) {
    Placer::Describe(table);
    table.Order(-1);
    table.Field<&PrefabRandomPlacer::placers>("placers");
}

void PrefabRandomPlacer::Rebuild() {
    std::set<Ref<SceneObject>> groups;
    int next = 0;
    for (const PrefabRandomPlaceSettings& entry : placers) {
        if (entry.Disable) continue;
        // A disabled entry takes no number, so disabling one changes the seed and group name of
        // those after it. An entry without templates still uses up its number.
        const int index = next++;
        if (entry.GameObjects.empty()) continue;
        Random::Seed(index);
        const Ref<SceneObject> group = ClearedGroup(fmt::format("Random: {}", index));
        groups.insert(group);
        Scatter(entry, group);
    }
    Utils::EditorFeatures::DestroyNotUsedObjects(Owner(), groups);
}

void PrefabRandomPlacer::Scatter(const PrefabRandomPlaceSettings& entry, Ref<SceneObject> group) const {
    const int count = RoundToInt(Spline()->Length() * entry.Density);
    const Vec2 range =
        entry.UseFullLength ? Vec2(entry.KeepClear.x, Spline()->Length() - entry.KeepClear.y) : entry.MinMaxPlacing;
    for (int copy = 0; copy < count; ++copy) {
        // Linear shares stop short of 1: four copies get 0, 0.25, 0.5 and 0.75, so none stands at
        // the far end of the range.
        const float share =
            entry.UseLinearPlacing ? static_cast<float>(copy) / static_cast<float>(count) : Random::Range(0.0f, 1.0f);
        const Ref<SceneObject> original = Utils::ArrayExtensions::Random(entry.GameObjects);
        Place(original, group, std::lerp(range.x, range.y, share), entry, entry.GetRandomData());
    }
}

} // namespace SplineTools
