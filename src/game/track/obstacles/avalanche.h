#pragma once

#include "foundation/prelude.h"

namespace Varbend {
class Spline;
}

namespace Game::Obstacles {

/// Chases the vehicle. It sets off a few seconds into the ride, moves to the start of the track and follows that to
/// its end. What makes it deadly is the `DieTrigger` of its template.
class Avalanche : public Component {
public:
    static inline Event<Avalanche&> AvalancheInitEvent;
    /// Raised in every frame in which it follows the track, with its distance along it.
    static inline Event<float> AvalanchePositionChanged;

    static void Describe(Table<Avalanche> table);

    float Speed() const { return speed; }

private:
    void OnCreate() override;
    void Update() override;

    void OnGameStart();
    void MoveToStart();
    void FollowTrack();

    float speed = 0;     ///< Track units a second.
    Vec3 startOffset{0}; ///< Where it waits, from the start of the track.
    EventList setOff;

    bool _move = false;
    bool _moveToStart = true;
    Vec3 _startPos{0};
    Ref<Varbend::Spline> _spline;
    float _distance = 0;
};

} // namespace Game::Obstacles
