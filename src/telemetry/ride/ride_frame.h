#pragma once

#include <array>

#include "foundation/prelude.h"
#include "sdk/core/values/value.h"

namespace Game {

/// `value` as the ride reports send it: widened, then rounded with halves to even.
double Rounded(float value, int decimals);

/// One quantity of a ride frame, sampled in every physics step. It never allocates.
class SampleSeries {
public:
    static constexpr int kCapacity = 500;

    void Add(float sample);
    /// Adds a 0 that counts for the average and the deviation, but not for the minimum.
    void AddBlank() { _samples.at(_count++) = 0; }

    int Count() const { return _count; }
    float Last() const { return _count > 0 ? _samples[_count - 1] : 0; }
    /// 0 while there is no sample.
    float Min() const { return _min.value_or(0); }
    /// Never below 0.
    float Max() const { return _max; }
    // These two need a sample.
    float Average() const;
    /// The standard deviation, in its population form.
    float Rmsd() const;

private:
    std::array<float, kCapacity> _samples{};
    int _count = 0;
    std::optional<float> _min;
    float _max = 0;
};

/// What is known of one stretch of a ride, about a second long.
struct RideFrame {
    void AddSample(float speed, float height);
    int SampleCount() const { return Speed.Count(); }
    bool IsFull() const { return SampleCount() == SampleSeries::kCapacity; }

    /// The list "v" of a "ride_stats" event. The player model reads it by position.
    CorvunaSDK::Value::List Values() const;

    int OrderId = 0;
    float TimeInSeconds = 0;
    float StartPos = 0, EndPos = 0; ///< Track distances.
    float StartHeight = 0;
    SampleSeries Speed{}, Acceleration{}, Height{};
    // Degrees at the frame's end, against the up vector of the track's nodes; 0 in a frame that the end of the ride
    // cut short.
    float Tilt = 0;     ///< Of the driver, positive with the nose up.
    float RoadTilt = 0; ///< Of the nodes' up against the world's: 0 unless the nodes lean, positive when forward.
    int SurfaceType = 0;
    int CollectMoneys = 0;
    float FingerPress = 0, FingerNoPress = 0;         ///< Unscaled seconds with the pointer held, and not held.
    int FingerPressCount = 0, FingerNoPressCount = 0; ///< Presses and releases.
};

} // namespace Game
