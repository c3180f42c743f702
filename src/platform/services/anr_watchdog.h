#pragma once

#include <memory>

namespace Platform::Services {

/// The native watchdog, which notices when the main thread stops answering (an ANR).
class IAnrWatchdog {
public:
    virtual ~IAnrWatchdog() = default;

    /// One watchdog runs in a process, however many are started; it outlives the object that started it.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Freezes the calling thread for long enough to be noticed.
    virtual void GenerateTestAnr() = 0;
};

/// The timings are milliseconds: between two looks at the main thread, until it counts as stalled, and until a second
/// look confirms that. `logLevel` 0 also logs every look. Throws where the watchdog cannot be created.
std::unique_ptr<IAnrWatchdog> CreateAnrWatchdog(int checkInterval, int checkTimeout, int healthCheckTimeout,
                                                int logLevel, bool useAutoKilling);

} // namespace Platform::Services
