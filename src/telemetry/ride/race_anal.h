#pragma once

#include "telemetry/construct_anal.h"
#include "telemetry/ride/ride_frame.h"
#include "telemetry/track/track_place.h"

namespace Game {
namespace Obstacles {
class Avalanche;
}

class Part;

/// Measures every ride, and reports it as one "ride_begin", a "ride_stats" for each `RideFrame` and one "ride_end".
class RaceAnal : public Component {
public:
    /// Sent as its number.
    enum class EndStatus { Timeout, Restarted, Win, Crashed, Fall, Trigger };

    static void Describe(Table<RaceAnal> table);

private:
    struct AttachedPart {
        Ref<Part> part;
        float distance; ///< From the driver, at the start of the ride.
    };

    void OnCreate() override;
    void FixedUpdate() override;
    void Update() override;

    // The six ends of a ride.
    void OnLevelWin();
    void OnUIRestartEvent();
    void OnPlayerCrashedRestart();
    void OnPlayerOverLevel();
    void OnLoseCounterEnd();
    void OnDieTrigger();

    void GameManagerOnCloseLevelEvent();
    void OnCollect();
    void OnExternalForce(float force);
    static void MoneyRewardOnUsedShield(ConstructAnal::Reason reason);
    void OnUseChit(bool on);
    void OnGravitationChanged(Vec3 gravity);
    void OnAvalancheInit(const Obstacles::Avalanche& avalanche);
    void OnAvalanchePositionChanged(float position);

    void OnStartRace();
    void SendRideBegin() const;
    void RaceEnd(bool win, EndStatus status);

    /// False when the driver is gone; its last known place then stays.
    bool LocateDriver();
    void BeginFrame();
    void CloseFrame();
    void NoteSeparatedParts();
    void NoteObstacles();

    float sampleTime = 1; ///< Unscaled seconds of a frame. One that is full closes sooner.

    CorvunaSDK::Properties RaceFlags; ///< The setting of the next ride, gathered while the vehicle is built.
    CorvunaSDK::Properties RaceStats; ///< What happened in the current frame.

    bool _play = false, _ended = false;
    int _frameCount = 0;
    std::vector<AttachedPart> _partDistances;
    Vec3 _driverPosition{0};
    TrackPlace _driverPlace;

    RideFrame _currentFrame;
    float _timer = 0;
    float _externalForces = 0;
};

} // namespace Game
