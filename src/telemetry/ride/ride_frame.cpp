/*
 * Reduces the samples of one stretch of a ride to a flat list of numbers. Speed, height and the
 * acceleration derived from successive speeds each fill a series, which is summed up when the list
 * is built.
 */
#include "telemetry/ride/ride_frame.h"

#include <numeric>

namespace Game {

double Rounded(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode a half goes to the even digit: 0.125 with 2 decimals becomes
    // 12.5, then 12, then 0.12.
    const double digits = std::nearbyint(value * scale);
    return digits == 0 ? 0 : digits / scale; // never "-0"
}

void SampleSeries::Add(float sample) {
    _samples.at(_count++) = sample;
    _min = std::min(_min.value_or(sample), sample);
    _max = std::max(_max, sample);
}

float SampleSeries::Average() const {
    // Needs at least one sample, or it divides by zero; `Rmsd` inherits this.
    return std::accumulate(_samples.begin(), _samples.begin() + _count, 0.0f) / static_cast<float>(_count);
}

float SampleSeries::Rmsd() const {
    const float average = Average();
    float squares = 0;
    for (int i = 0; i < _count; ++i) squares += (_samples[i] - average) * (_samples[i] - average);
    return std::sqrt(squares / static_cast<float>(_count));
}

void RideFrame::AddSample(float speed, float height) {
    TimeInSeconds += Time::kFixedDelta;
    if (SampleCount() == 0) {
        Acceleration.AddBlank();
    } else {
        // Has to precede `Speed.Add`, as `Last` must still be the previous speed.
        Acceleration.Add((speed - Speed.Last()) / Time::kFixedDelta);
    }
    Speed.Add(speed);
    Height.Add(height);
}

CorvunaSDK::Value::List RideFrame::Values() const {
    // The 27 values have no names, so a reader knows them by position alone; moving or inserting
    // one shifts the meaning of those after it.
    CorvunaSDK::Value::List values;
    const auto add = [&values](std::initializer_list<float> measures) {
        for (const float measure : measures) values.emplace_back(Rounded(measure, 2));
    };
    add({StartPos, EndPos});
    for (const SampleSeries* series : {&Speed, &Acceleration, &Height}) {
        add({series->Last(), series->Average(), series->Min(), series->Max(), series->Rmsd()});
    }
    add({Tilt, RoadTilt});
    values.emplace_back(SurfaceType);
    add({FingerPress, FingerNoPress});
    values.emplace_back(FingerPressCount);
    add({TimeInSeconds});
    values.emplace_back(OrderId);
    add({StartHeight});
    values.emplace_back(FingerNoPressCount);
    return values;
}

} // namespace Game
