/*
 * Advances frame time, then grants fixed steps until less than one is left over.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float realDelta) {
    ++_frameCount;
    _realTime += realDelta;
    _unscaledDelta = std::min(realDelta, kMaxDelta);
    _delta = _unscaledDelta * _scale;
    _now += _delta;
}

bool Time::NextFixedStep() {
    // A frame of 0.05 seconds from zero grants two steps and leaves about 0.01 for later.
    _inFixedStep = _fixedNow + kFixedDelta <= _now;
    if (_inFixedStep) _fixedNow += kFixedDelta;
    return _inFixedStep;
}

} // namespace Engine
