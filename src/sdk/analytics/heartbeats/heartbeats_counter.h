#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK {

/// What happened since the last heartbeat. Times are seconds.
struct HeartbeatData {
    /// How far the finger moved, in screens.
    float Distance = 0;
    int TouchCount = 0;
    float TouchTime = 0, NonTouchTime = 0;
    /// Paused or without focus.
    float NonGameTime = 0;
    float AllTime = 0;

    std::string ScreenOrientation;
    float BatteryLevel = 0;
    std::string BatteryStatus;
    /// By currency.
    Properties CurrentValues, IncomeValues, ExpensesValues;
    /// Counts by name.
    Properties GameSpecificActions;
};

/// Measures touches and time, and hands them over after every `Interval` seconds of play.
class HeartbeatsCounter final : public Engine::Component {
public:
    float Interval = 30;
    /// Only the touches and the times are filled in.
    Engine::Event<HeartbeatData> OnHeartbeatReady;

    // Since the last heartbeat.
    int TouchCount = 0;
    float MovedDistance = 0;
    float TouchTimeSeconds = 0, NonTouchTimeSeconds = 0, NonGameTimeSeconds = 0;

    void ResetStatistics();

private:
    void OnCreate() override;
    void Update() override;
    void CountTouches(float frameTime);
    HeartbeatData Pack() const;

    float _timeline = 0;
    double _lastFrameTime = 0;
    Engine::UtcTime _startTime;
    /// A pause was reported since the last frame.
    bool _isApplicationPaused = false;
};

} // namespace CorvunaSDK
