#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Marks the root of an obstacle, and gives its kind a number in the ride reports.
class ObstacleAnalProvider : public Component {
public:
    static void Describe(Table<ObstacleAnalProvider> table);

    int Id = 0;

private:
    void OnFirstRun() override;
    bool IsInCheckedRow() const;

    /// It registers itself where it stands, unless a `PrefabPlacerAnalChecker` counts it as one of a row.
    bool selfAnnounced = false;
};

/// Beside a `PrefabPlacer`: registers each of its rows of obstacles as one span, a frame after it is created.
class PrefabPlacerAnalChecker : public Component {
public:
    static void Describe(Table<PrefabPlacerAnalChecker> table);

private:
    void OnCreate() override;
    void Check() const;

    bool requiredRecalculation = false; ///< The placer follows another spline than the track.
};

} // namespace Game
