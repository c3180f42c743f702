#pragma once

#include <cstdint>

namespace Engine {

/// Frame time, in seconds. It moves only when the frame loop is ticked.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a stall never becomes a spiral of physics steps.
    static constexpr float kMaxDelta = 0.1f;

    /// The scaled length of this frame; `kFixedDelta` inside a physics step.
    static float Delta() { return _inFixedStep ? kFixedDelta : _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    /// Scaled time since the start; the step's own time inside a physics step.
    static float Now() { return static_cast<float>(_inFixedStep ? _fixedNow : _now); }
    /// Time since the start, neither scaled nor capped.
    static double RealTime() { return _realTime; }
    /// 0 before the first frame.
    static std::int64_t FrameCount() { return _frameCount; }

    /// How far this frame lies past the last physics step, in steps: 0..1.
    static float FixedFraction() { return static_cast<float>((_now - _fixedNow) / kFixedDelta); }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

private:
    friend class FrameLoop;

    static void BeginFrame(float realDelta);
    /// Enters the next physics step; false, and back in frame time, when none is due.
    static bool NextFixedStep();

    static inline float _scale = 1, _delta = 0, _unscaledDelta = 0;
    static inline double _now = 0, _fixedNow = 0, _realTime = 0;
    static inline std::int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

} // namespace Engine
