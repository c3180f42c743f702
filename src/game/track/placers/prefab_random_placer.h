#pragma once

#include "game/track/placers/placer.h"

namespace SplineTools {

struct PrefabRandomPlaceSettings : PlaceSettings {
    static void Describe(Table<PrefabRandomPlaceSettings> table);

    /// `Transform` plus a share of -1..1 of `RandomTransform`: one share for the position, one for the angles and one
    /// for the scale.
    TransformData GetRandomData() const;

    bool Disable = false;
    std::vector<Ref<SceneObject>> GameObjects; ///< Each copy is of one of these.
    bool UseLinearPlacing = false;             ///< Even steps instead of random distances.
    float Density = 0;                         ///< Copies for each unit of the whole spline, whatever the range.
    bool UseFullLength = false;                ///< Instead of `MinMaxPlacing`.
    /// With `UseFullLength`: units at the start and at the end of the spline left empty, such as those that the build
    /// camera sees through the construction zone, where the track begins.
    Vec2 KeepClear{0};
    TransformData RandomTransform{.Scale = Vec3(0)};
};

/// Scatters that are the same every time: each entry seeds the game's generator with its place among those in use.
/// Only a change of the spline starts it, so it is switched on ahead of the spline, which then makes its curves.
class PrefabRandomPlacer : public Placer {
public:
    static void Describe(Table<PrefabRandomPlacer> table);

private:
    void Rebuild() override;
    void Scatter(const PrefabRandomPlaceSettings& entry, Ref<SceneObject> group) const;

    std::vector<PrefabRandomPlaceSettings> placers;
};

} // namespace SplineTools
