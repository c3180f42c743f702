#pragma once

#include "game/track/placers/placer.h"

namespace SplineTools {

/// A row of `Count` copies, the first and the last at the ends of `MinMaxPlacing`.
struct PrefabPlaceSettings : PlaceSettings {
    static void Describe(Table<PrefabPlaceSettings> table);

    Ref<SceneObject> GameObject;
    int Count = 0;
};

/// Evenly spaced rows: posts, coins, obstacles. They go while the generator switch is off.
class PrefabPlacer : public Placer {
public:
    static void Describe(Table<PrefabPlacer> table);

    const std::vector<PrefabPlaceSettings>& Placers() const { return placers; }
    void OnGeneratorsChangedState(bool);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Rebuild() override;
    void PlaceRow(const PrefabPlaceSettings& entry, Ref<SceneObject> group) const;

    std::vector<PrefabPlaceSettings> placers;
};

} // namespace SplineTools
