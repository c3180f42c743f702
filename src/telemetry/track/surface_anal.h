#pragma once

#include "foundation/prelude.h"

namespace Game {

/// A kind of ground, as the ride reports know it.
class SurfaceType : public Asset {
public:
    static void Describe(Table<SurfaceType> table);

    std::string DisplayName; ///< For whoever reads the reports.
    int Id = 0;
};

/// The ground between two track distances.
struct SurfaceSegment {
    static void Describe(Table<SurfaceSegment> table);

    float Start = 0, End = 0;
    Shared<SurfaceType> Type;
};

/// The table of a level's surfaces; every level has exactly one.
class SurfaceAnal : public Component {
public:
    static constexpr int kNoSurface = -1;

    static void Describe(Table<SurfaceAnal> table);

    /// Puts `segment` ahead of the longer ones, so that a patch counts before the road that it lies on.
    void AddSegment(const SurfaceSegment& segment);
    /// The id of the first segment that holds `distance` between its ends.
    int GetSurfaceFromDistance(float distance) const;
    /// A row for each segment: start, end, id.
    std::vector<std::vector<int>> GetData() const;

    static inline Ref<SurfaceAnal> Instance;

private:
    void OnCreate() override { Instance = this; }

    std::vector<SurfaceSegment> segments;
};

/// Enters a road or a patch in its level's `SurfaceAnal`, so that the table follows the level as it is edited.
class SurfaceAnalProvider : public Component {
public:
    static void Describe(Table<SurfaceAnalProvider> table);

private:
    void OnFirstRun() override;
    float DistanceAt(float x) const;
    /// `ends` are track distances, in either order.
    void Enter(Vec2 ends) const;

    Shared<SurfaceType> type;
    Vec2 extent{0}; ///< From and to, along the object's own x. A road takes the stretch of its `VarbendTiling` instead.
};

} // namespace Game
