#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/core/startup/initializable.h"
#include "sdk/core/startup/modules_initializer.h"

namespace CorvunaSDK {

// All times here are seconds of real time.

/// How long one step of a module's start took.
struct TimeRecord {
    std::string Name;
    float Time = 0;
    /// The time was spent waiting for the player.
    bool IsUserDependent = false;
};

struct ModuleInfo {
    /// Such as "AnalyticsModule".
    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;

    float UserDependentTime() const;
};

/// The summary of a finished start-up.
struct CorvunaInitInfo {
    /// From the start of the application to the start of the SDK.
    float TimeSinceStartup;
    float InitTime;
    const std::map<ModuleType, ModuleInfo>& ModuleInfos;
};

/// Times the start-up. A `startTime` is an earlier reading of `CurrentTime`.
class IInitObserver {
public:
    virtual ~IInitObserver() = default;

    Engine::Event<const CorvunaInitInfo&> OnInitDataReady;

    /// Since `InitStarted`.
    virtual float CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual void InitCompleted() = 0;
    /// Records a step that ends now, and returns its length.
    virtual float SetModuleUnitInitTime(ModuleType moduleType, const std::string& name, float startTime,
                                        bool isUserDependent) = 0;
    virtual void SetModuleInitTime(ModuleType moduleType, float startTime) = 0;
    /// Records the time from the service's start to its first report as a step of the module.
    virtual void SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType,
                                        const std::string& serviceName) = 0;
};

class InitObserver final : public IInitObserver, public Engine::Object {
public:
    float CurrentTime() const override;
    void InitStarted() override;
    void InitCompleted() override;
    float SetModuleUnitInitTime(ModuleType moduleType, const std::string& name, float startTime,
                                bool isUserDependent) override;
    void SetModuleInitTime(ModuleType moduleType, float startTime) override;
    void SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType,
                                const std::string& serviceName) override;

private:
    ModuleInfo& InfoOf(ModuleType moduleType);
    void TimeService(IInitializable& service, ModuleType moduleType, const std::string& serviceName);

    std::map<ModuleType, ModuleInfo> _moduleInfos;
    double _timeSinceStartup = 0;
};

} // namespace CorvunaSDK
