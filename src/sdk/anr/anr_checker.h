#pragma once

#include "platform/services/anr_watchdog.h"
#include "sdk/anr/checker_settings.h"

namespace CorvunaSDK::Anr {

/// The bridge to the watchdog of the main thread. Unlike the rest of the SDK, it lets a failure reach its caller.
class AnrChecker {
public:
    explicit AnrChecker(const CheckerSettings& settings = {})
        : _anrChecker(Platform::Services::CreateAnrWatchdog(
              settings.CheckInterval, settings.CheckTimeout, settings.HealthCheckTimeout,
              static_cast<int>(settings.LogLevel), settings.UseAutoKilling)) {}

    void StartChecking() { _anrChecker->Start(); }
    void StopChecking() { _anrChecker->Stop(); }
    void GenerateTestAnr() { _anrChecker->GenerateTestAnr(); }

private:
    std::unique_ptr<Platform::Services::IAnrWatchdog> _anrChecker;
};

} // namespace CorvunaSDK::Anr
