#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Services {

/// The system's own preferences, where outside services keep their state, and a way to crash on purpose.
class INativeAppUtility {
public:
    virtual ~INativeAppUtility() = default;

    /// Empty or 0 for an absent key.
    virtual std::string GetPreferenceString(std::string_view key) = 0;
    virtual int GetPreferenceInt(std::string_view key) = 0;
    /// Ends the process as an uncaught exception does, for trying out crash reports.
    virtual void ThrowUncaught(std::string_view message) = 0;
};

/// What the system's bars and cut-outs cover of the window, in pixels; 0 where it does not know.
class INativeScreenUtility {
public:
    virtual ~INativeScreenUtility() = default;

    virtual void UpdateWindowInsets() = 0;
    virtual int GetWindowInsetTop() = 0;
    virtual int GetWindowInsetRight() = 0;
    virtual int GetWindowInsetBottom() = 0;
    virtual int GetWindowInsetLeft() = 0;
};

/// Tells, on the main thread, when the application leaves the foreground and when it comes back.
class INativeAppState {
public:
    virtual ~INativeAppState() = default;
    virtual void SetCallback(std::function<void()> onForeground, std::function<void()> onBackground) = 0;
};

/// Facts about the device that only its system knows. Sizes are bytes; what is unknown is empty, 0 or false.
class INativeUserData {
public:
    virtual ~INativeUserData() = default;

    virtual std::string BrandName() const = 0;
    virtual std::string ManufacturerName() const = 0;
    virtual std::string ApiVersion() const = 0;
    /// Where `CpuName` was read from.
    virtual std::string CpuNameSource() const = 0;
    virtual std::string CpuName() const = 0;
    virtual std::string CpuVendor() const = 0;
    /// Megahertz.
    virtual int MinCpuFrequency() const = 0;
    virtual int MaxCpuFrequency() const = 0;
    virtual uint64_t RamFreeSize() const = 0;
    virtual int64_t StorageFreeSize() const = 0;
    virtual int64_t StorageTotalSize() const = 0;
    virtual int64_t ExtendedStorageFreeSize() const = 0;
    virtual int64_t ExtendedStorageTotalSize() const = 0;
    virtual std::string CarrierName() const = 0;
    /// Such as "Europe/Lisbon".
    virtual std::string TimeZoneId() const = 0;
    virtual bool IsRooted() const = 0;
    virtual bool IsEmulator() const = 0;
    virtual bool IsHeadphonesConnected() const = 0;
};

INativeAppUtility& NativeAppUtility();
INativeScreenUtility& NativeScreenUtility();
/// Null on a system that cannot tell.
INativeAppState* NativeAppState();
INativeUserData& NativeUserData();

} // namespace Platform::Services
