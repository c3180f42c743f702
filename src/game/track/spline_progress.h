#pragma once

#include "foundation/prelude.h"

namespace Varbend {
class Spline;
}

namespace Game::LevelThings {

/// Publishes the level's track and, after each frame of a ride, how far along it the driver is. It stands on the
/// spline's object, which belongs at the world's origin.
class SplineProgress : public Component {
public:
    /// A driver this far under the track has fallen off.
    static constexpr float DistanceToDie = 10;

    /// 0 at the start, 1 at the end. These three keep their values until the next track or ride replaces them.
    static inline float Progress = 0;
    static inline Ref<Varbend::Spline> Spline;
    static inline bool Inverse = false;

    /// These two lose their subscribers with the track.
    static inline Event<float> OnProgressChanged;
    static inline Event<> OnPlayerOverLevel;
    /// Raised before `OnPlayerOverLevel`, and never cleared.
    static inline Event<> OnPlayerOverLevelNC;

    static void Describe(Table<SplineProgress> table);

    /// The world point of `progress` on the current track, and the track's `down` direction there.
    static Vec3 ProgressToPos(float progress, Vec3& down);

    /// Reports a fall, or publishes the progress, of a driver at the world point `position`.
    void CheckProgressFromPos(Vec3 position);
    bool InverseIns() const { return inverse; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool inverse = false; ///< The track is driven from its last node to its first.

    Ref<Varbend::Spline> _spline;
};

} // namespace Game::LevelThings
