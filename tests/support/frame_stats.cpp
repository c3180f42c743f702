/*
 * Times whole frames, physics phases and scene reloads with a steady clock, keeps a list of
 * milliseconds for each, and sums them up on demand. The caller passes in the work of a frame,
 * while the physics and reload times come from hooks that the constructor installs. A series
 * remembers a single start time, so its starts and stops have to alternate.
 */
#include "support/frame_stats.h"

#include <unistd.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/scene/scenes.h"

namespace Testing {

using namespace Engine;

namespace {

// The second number in `statm` counts resident pages: 25,600 pages of 4,096 bytes give 100. If the
// file cannot be read, the result is 0.
double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// The kernel's high-water mark of the resident set, which no sampling between frames can miss.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmHWM:")) continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        double kibibytes = 0;
        words >> kibibytes;
        return kibibytes / (1 << 10);
    }
    return 0;
}

} // namespace

FrameStats::FrameStats() {
    const Ref<FrameStats> self = this;
    // This hook goes ahead of the steps already in the phase and the next one behind them, so that
    // the pair brackets them.
    FrameLoop::Prepend(FramePhase::Physics, "Stats", [self] {
        if (self) self->_physicsSteps.Start();
    });
    FrameLoop::Append(FramePhase::Physics, "Stats", [self] {
        if (self) self->_physicsSteps.Stop();
    });
    Scenes::Unloading.Subscribe(this, [this] {
        _unloadedScene = Scenes::Current();
        _reloads.Start();
    });
    Scenes::Loaded.Subscribe(this, [this] {
        // A change to a different scene leaves its start time unused, and the next unloading
        // overwrites it.
        if (Scenes::Current() == _unloadedScene) _reloads.Stop();
    });
}

void FrameStats::TimeFrame(const std::function<void()>& frame) {
    _frames.Start();
    frame();
    _frames.Stop();
}

FrameStats::Report FrameStats::Take() {
    const Report report{
        .frames = static_cast<int>(_frames.milliseconds.size()),
        .frameMedian = _frames.Percentile(50),
        .frame99th = _frames.Percentile(99),
        .frameLongest = _frames.Percentile(100),
        .physicsMedian = _physicsSteps.Percentile(50),
        .physicsShare = _frames.milliseconds.empty() ? 0 : _physicsSteps.Sum() / _frames.Sum(),
        .reloads = static_cast<int>(_reloads.milliseconds.size()),
        .reloadMedian = _reloads.Percentile(50),
        .residentMegabytes = ResidentMegabytes(),
        .peakResidentMegabytes = PeakResidentMegabytes(),
    };
    // This clears the start times too, so a report must not be taken from inside a timed frame.
    _frames = _physicsSteps = _reloads = {};
    return report;
}

void FrameStats::Series::Stop() {
    milliseconds.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
}

double FrameStats::Series::Percentile(int percent) {
    if (milliseconds.empty()) return 0;
    // The rank is rounded down and held to the last element: of 10 times, 50 picks index 5, and
    // 100 would pick index 10 but gets 9. `nth_element` reorders the list, which neither `Sum` nor
    // a later percentile minds.
    const auto rank =
        milliseconds.begin() + std::min(std::ssize(milliseconds) * percent / 100, std::ssize(milliseconds) - 1);
    std::ranges::nth_element(milliseconds, rank);
    return *rank;
}

double FrameStats::Series::Sum() const {
    return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
}

} // namespace Testing
