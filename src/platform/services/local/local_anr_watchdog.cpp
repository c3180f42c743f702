/*
 * Watches for frames of the main thread that take too long, and reports them to the log and a
 * journal. Hooks in the frame loop publish the number of the running frame in an atomic, which a
 * background thread reads at intervals. A frame still running after two further waits is reported
 * once. The thread belongs to a single `Watcher`, shared by every `LocalAnrWatchdog`, and without
 * `MarkFramesForWatchdog` it sees no frame at all.
 */
#include "platform/services/local/local_anr_watchdog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/services/anr_watchdog.h"
#include "platform/services/local/journal.h"

namespace Platform::Services {
namespace {

using std::chrono::milliseconds;

// Stands for no running frame, so it must differ from every real frame number.
constexpr std::int64_t kBetweenFrames = -1;
std::atomic<std::int64_t> runningFrame = kBetweenFrames;

struct Rules {
    milliseconds Interval, Timeout, HealthTimeout;
    int LogLevel;
    /// Noted, but never acted on: the local watchdog only reports.
    bool UseAutoKilling;

    bool IsVerbose() const { return LogLevel == 0; }
};

/// The watching thread. It reports a stalled frame once, and never ends the game.
class Watcher {
public:
    static Watcher& Instance() {
        static Watcher watcher;
        return watcher;
    }

    void Start(const Rules& rules) {
        // While the thread runs, another start is ignored and the first rules stay in force; new
        // rules need a `Stop` first.
        if (_thread.joinable()) return;
        _journal.Call("start", {{"interval", rules.Interval.count()},
                                {"timeout", rules.Timeout.count()},
                                {"health_timeout", rules.HealthTimeout.count()},
                                {"log_level", std::int64_t{rules.LogLevel}},
                                {"auto_killing", rules.UseAutoKilling}});
        // The rules are copied into the thread, which may outlive the caller's object.
        _thread = std::jthread([this, rules](const std::stop_token& stop) { Watch(stop, rules); });
    }

    // Assigning an empty thread asks the old one to stop and joins it. `Sleep` wakes on that
    // request, so this does not wait out an interval.
    void Stop() { _thread = {}; }

private:
    /// False when the thread is asked to end.
    static bool Sleep(const std::stop_token& stop, milliseconds time) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is never true, so only the timeout or a stop request ends the wait.
        std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
        return !stop.stop_requested();
    }

    void Watch(const std::stop_token& stop, const Rules& rules) {
        for (std::int64_t reported = kBetweenFrames; Sleep(stop, rules.Interval);) {
            const std::int64_t frame = runningFrame;
            if (rules.IsVerbose()) Engine::Log::Debug("Watchdog: looking at frame {}.", frame);
            if (frame == kBetweenFrames || frame == reported) continue;

            // The second wait lets a process that was suspended as a whole finish its frame.
            const auto outlasts = [&](milliseconds time) { return Sleep(stop, time) && runningFrame == frame; };
            // Each wait must end with the same frame still running. A stop request fails the test
            // too, and the `Sleep` in the loop header then ends the thread.
            if (!outlasts(rules.Timeout) || !outlasts(rules.HealthTimeout)) continue;
            reported = frame;
            // The sum is a lower bound, as the frame was already running when the first wait
            // began.
            Report(frame, rules.Timeout + rules.HealthTimeout);
        }
    }

    void Report(std::int64_t frame, milliseconds time) {
        Engine::Log::Warning("The main thread has been stuck in frame {} for at least {} ms.", frame, time.count());
        _journal.Call("stall", {{"frame", frame}, {"milliseconds", time.count()}});
    }

    Journal _journal{"watchdog"};
    std::jthread _thread; ///< Last, so that it is joined before the rest goes.
};

class LocalAnrWatchdog final : public IAnrWatchdog {
public:
    explicit LocalAnrWatchdog(const Rules& rules) : _rules(rules) {}

    void Start() override { Watcher::Instance().Start(_rules); }
    void Stop() override { Watcher::Instance().Stop(); }

    void GenerateTestAnr() override {
        // The watcher may be in the middle of its previous check.
        std::this_thread::sleep_for(_rules.Interval + 2 * (_rules.Timeout + _rules.HealthTimeout));
    }

private:
    Rules _rules;
};

} // namespace

void MarkFramesForWatchdog() {
    using namespace Engine;
    FrameLoop::Prepend(FramePhase::Input, "Watchdog", [] { runningFrame = Time::FrameCount(); });
    FrameLoop::Append(FramePhase::Commit, "Watchdog", [] { runningFrame = kBetweenFrames; });
}

std::unique_ptr<IAnrWatchdog> CreateAnrWatchdog(int checkInterval, int checkTimeout, int healthCheckTimeout,
                                                int logLevel, bool useAutoKilling) {
    // An interval of at least 1 ms keeps the watching loop from spinning without a pause.
    return std::make_unique<LocalAnrWatchdog>(Rules{milliseconds(std::max(checkInterval, 1)),
                                                    milliseconds(checkTimeout), milliseconds(healthCheckTimeout),
                                                    logLevel, useAutoKilling});
}

} // namespace Platform::Services
