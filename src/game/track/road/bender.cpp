/*
 * Keeps the stretch of spline that a mesh is bent along and turns distances within it into curve
 * samples. `SetInterval` must come before lengths or samples are asked for, since they read
 * `_spline`. It and each curve change set the flag that `ComputeIfNeeded` trades for one `Fill`.
 */
#include "game/track/road/bender.h"

namespace Varbend {
namespace {

constexpr float kEndTolerance = 0.01f;

} // namespace

void Bender::SetInterval(Ref<Spline> spline, float start, float end) {
    if (!spline) throw std::invalid_argument("spline");
    if (start < 0 || start >= spline->Length()) {
        throw std::invalid_argument(
            fmt::format("interval start must be 0 or greater and lesser than spline length (was {})", start));
    }
    if (end != 0 && (end <= start || end > spline->Length())) {
        throw std::invalid_argument(fmt::format(
            "interval end must be 0 or greater than interval start, and lesser than spline length (was {})", end));
    }
    // The checks come first, so a call that throws leaves the old spline and its subscription as
    // they were.
    ForgetSpline();
    _spline = spline;
    _spline->CurveChanged.Listeners().Subscribe(this, &Bender::SetDirty);
    _intervalStart = start;
    _intervalEnd = end;
    SetDirty();
}

void Bender::ForgetSpline() {
    if (_spline) _spline->CurveChanged.Listeners().Unsubscribe(this);
    _spline = nullptr;
}

void Bender::ComputeIfNeeded() {
    if (std::exchange(_isDirty, false)) Fill();
}

float Bender::IntervalLength() const {
    return (_intervalEnd == 0 ? _spline->Length() : _intervalEnd) - _intervalStart;
}

float Bender::SplineDistance(float along) const {
    const float distance = _intervalStart + along, length = _spline->Length();
    // On a length of 100, 100.005 becomes 100, while 100.5 stays and `WrappedSample` takes it to
    // 0.5. Without the tolerance, rounding could bend the last vertices back to the start.
    return distance < length + kEndTolerance ? std::min(distance, length) : distance;
}

CurveSample Bender::WrappedSample(float along) const {
    const float distance = SplineDistance(along), length = _spline->Length();
    return _spline->GetSampleAtDistance(distance > length ? Repeat(distance, length) : distance);
}

} // namespace Varbend
