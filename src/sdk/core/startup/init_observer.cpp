/*
 * Measures how long the SDK's start takes, by module and by step. `InitStarted` sets the zero
 * point that the other readings count from, so it has to run first. Steps and module totals then
 * collect in one map, which `InitCompleted` hands to the listeners. Services are timed through
 * their own events, from the announced start to the first real report.
 */
#include "sdk/core/startup/init_observer.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "sdk/core/corvuna.h"

namespace CorvunaSDK {

// With records of 2 s (player), 0.5 s (no player) and 1 s (player) the result is 3.
float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& record : Records) sum += record.IsUserDependent ? record.Time : 0;
    return sum;
}

float InitObserver::CurrentTime() const {
    // Subtracts as double and narrows afterwards, so a long-running application doesn't cost the
    // small difference its precision.
    return static_cast<float>(Engine::Time::RealTime() - _timeSinceStartup);
}

void InitObserver::InitStarted() {
    Corvuna::Logger().LogInfo("Start CorvunaSDK initialization");
    _timeSinceStartup = Engine::Time::RealTime();
}

void InitObserver::InitCompleted() {
    const float initTime = CurrentTime();
    Corvuna::Logger().LogInfo(fmt::format("CorvunaSDK initialization time {}", initTime));
    // The summary refers to the observer's own map, so a listener that wants to keep a snapshot
    // has to copy it.
    OnInitDataReady({static_cast<float>(_timeSinceStartup), initTime, _moduleInfos});
}

float InitObserver::SetModuleUnitInitTime(ModuleType moduleType, const std::string& name, float startTime,
                                          bool isUserDependent) {
    // Started at 1.5 and ending at 2.25, a step gets 0.75.
    const float time = CurrentTime() - startTime;
    ModuleInfo& info = InfoOf(moduleType);
    info.Records.push_back({name, time, isUserDependent});
    Corvuna::Logger().LogInfo(fmt::format("{} time in {} (+{}) {}", name, info.Name, time, CurrentTime()));
    return time;
}

void InitObserver::SetModuleInitTime(ModuleType moduleType, float startTime) {
    ModuleInfo& info = InfoOf(moduleType);
    // Replaces an earlier total, whereas steps are appended.
    info.InitTime = CurrentTime() - startTime;
    Corvuna::Logger().LogInfo(fmt::format("{} Initialization time: (+{}) {}", info.Name, info.InitTime, CurrentTime()));
}

void InitObserver::SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType,
                                          const std::string& serviceName) {
    initializable.OnServiceInitializationStart.Subscribe(this, [=, this](IInitializable& service) {
        // Times one start only. `AbstractInitializable` raises this event before `StartService`,
        // so `TimeService` is subscribed in time even for a service that reports at once.
        service.OnServiceInitializationStart.Unsubscribe(this);
        TimeService(service, moduleType, serviceName);
    });
}

ModuleInfo& InitObserver::InfoOf(ModuleType moduleType) {
    // Creates the entry on first use, so steps can be recorded before the module's total is known.
    ModuleInfo& info = _moduleInfos[moduleType];
    info.Name = Engine::EnumName(moduleType) + "Module";
    return info;
}

void InitObserver::TimeService(IInitializable& service, ModuleType moduleType, const std::string& serviceName) {
    const float startTime = CurrentTime();
    service.OnServiceInitialized.Subscribe(this, [=, this](IInitializable& reporter, InitializationStatus status) {
        // `None` is no result, so the clock runs on until another status arrives.
        if (status == InitializationStatus::None) return;
        reporter.OnServiceInitialized.Unsubscribe(this);
        SetModuleUnitInitTime(moduleType, serviceName, startTime, /*isUserDependent=*/false);
    });
}

} // namespace CorvunaSDK
