#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/locator/bind_info.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK {

class AppUtility;

/// What analytics reports about the device.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;

    /// Device, hardware, screen, storage, locale and connection, as the properties of "application_start".
    virtual Properties Describe() const = 0;

    /// 0 to 1, or -1 without a battery.
    virtual float BatteryLevel() const = 0;
    virtual std::string BatteryStatus() const = 0;
    virtual std::string ScreenOrientation() const = 0;
};

class UserAnalyticsInfo final : public IUserAnalyticsInfo, public IResolvable {
public:
    static constexpr std::string_view EditorVersionParameter = "engine_version";

    void ResolveDependencies(IServiceLocator& locator) override;

    Properties Describe() const override;
    float BatteryLevel() const override;
    std::string BatteryStatus() const override;
    std::string ScreenOrientation() const override;

private:
    Properties DeviceFacts() const;
    Properties HardwareFacts() const;
    Properties ScreenAndStorageFacts() const;
    Properties SurroundingFacts() const;

    std::shared_ptr<AppUtility> _appUtility;
    /// Bytes, as they were before the first scene was loaded.
    uint64_t _ramFreeSize = 0;
};

} // namespace CorvunaSDK
