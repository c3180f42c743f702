#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/screen.h"
#include "platform/device.h"
#include "platform/system_info.h"

namespace CorvunaSDK {

class IServiceLocator;

/// What analytics reports about the device. Sizes are bytes; what the system does not tell is empty, 0 or false.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;

    virtual std::string BrandName() const = 0;
    virtual std::string ManufacturerName() const = 0;
    virtual std::string ModelName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ApiVersion() const = 0;
    /// 0 to 1, or -1 without a battery.
    virtual float BatteryLevel() const = 0;
    virtual Platform::BatteryStatus BatteryStatus() const = 0;
    virtual bool IsRooted() const = 0;
    virtual bool IsEmulator() const = 0;

    virtual std::string GpuName() const = 0;
    virtual std::string GpuVendor() const = 0;
    virtual std::string GraphicsApiVersion() const = 0;
    virtual bool IsGpuMultiThreaded() const = 0;
    /// Megabytes.
    virtual int GpuSize() const = 0;
    virtual std::string CpuNameSource() const = 0;
    virtual std::string CpuName() const = 0;
    virtual std::string CpuVendor() const = 0;
    virtual std::string CpuType() const = 0;
    virtual int CpuCores() const = 0;
    /// Megahertz.
    virtual int MaxCpuFrequency() const = 0;
    virtual int MinCpuFrequency() const = 0;
    /// As it was before the first scene was loaded.
    virtual uint64_t RamFreeSize() const = 0;
    virtual uint64_t RamTotalSize() const = 0;

    virtual Engine::ScreenOrientation ScreenOrientation() const = 0;
    virtual float ScreenDpi() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// 0 to 1.
    virtual float Brightness() const = 0;
    virtual int64_t MainStorageFreeSize() const = 0;
    virtual int64_t MainStorageTotalSize() const = 0;
    virtual int64_t ExtendedStorageFreeSize() const = 0;
    virtual int64_t ExtendedStorageTotalSize() const = 0;

    virtual std::string Locale() const = 0;
    virtual Engine::LocalTime CurrentTime() const = 0;
    virtual std::string TimeZone() const = 0;
    virtual std::string ConnectionCarrierName() const = 0;
    virtual Platform::NetworkReachability NetworkReachability() const = 0;
    virtual bool IsHeadphonesPlugged() const = 0;
    /// 1 where the consent service says that the law applies, else 0.
    virtual int IsGdprZone() const = 0;
    /// The engine has none of its own, and goes by the game's.
    virtual std::string EngineVersion() const = 0;
    virtual std::string SDKVersion() const = 0;
};

/// Binds the facts of the real device, and reads at once those that the game's loading would change.
void BindUserAnalyticsInfo(IServiceLocator& locator);

} // namespace CorvunaSDK
