#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace Testing {

/// Measures the running game by the wall clock.
class FrameStats : public Engine::Object {
public:
    /// Times are milliseconds, and 0 where nothing was measured.
    struct Report {
        int frames = 0;
        double frameMedian = 0, frame99th = 0, frameLongest = 0;
        double physicsMedian = 0; ///< Of one physics step.
        double physicsShare = 0;  ///< Of all the frames' time, 0 to 1.
        int reloads = 0;          ///< Loads of the scene that was already running.
        double reloadMedian = 0;
        double residentMegabytes = 0;     ///< Of memory in use now, by pages resident (RSS).
        double peakResidentMegabytes = 0; ///< The most that was resident at once since the process began.
    };

    /// Make it after the modules have added their frame steps.
    FrameStats();

    void TimeFrame(const std::function<void()>& frame);
    /// Reports, and starts afresh.
    Report Take();

private:
    struct Series {
        void Start() { started = std::chrono::steady_clock::now(); }
        void Stop();
        double Percentile(int percent);
        double Sum() const;

        std::chrono::steady_clock::time_point started;
        std::vector<float> milliseconds;
    };

    Series _frames, _physicsSteps, _reloads;
    std::string _unloadedScene;
};

} // namespace Testing
