#pragma once

#include "foundation/prelude.h"

namespace Game {

/// `Count` obstacles of one kind, spread evenly between two track distances.
struct ObstacleSpan {
    float Start = 0, End = 0;
    int Id = 0;
    int Count = 1;

    /// How many of them lie between two track distances.
    int CountBetween(float start, float end) const;
};

/// The obstacles of the current level, in the order in which they registered. Every level load empties it.
class ObstacleAnal : public Component {
public:
    /// A single obstacle keeps only its `start`.
    void AddObstacle(float start, float end, int idObst, int count);
    /// Appends the id of each obstacle between two track distances.
    void GetObstacles(float start, float end, std::vector<int>& overcome) const;
    /// A row for each span: start, end, id, count.
    std::vector<std::vector<int>> GetData() const;

    /// Absent when the game was started past its first scene.
    static inline Ref<ObstacleAnal> Instance;

private:
    void OnCreate() override;

    std::vector<ObstacleSpan> _obstacles;
};

} // namespace Game
