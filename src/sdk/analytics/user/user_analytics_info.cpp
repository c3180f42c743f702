#include "sdk/analytics/user/user_analytics_info.h"

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/input/screen.h"
#include "engine/render/gpu_info.h"
#include "platform/device.h"
#include "platform/services/native_device.h"
#include "platform/system_info.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/app_utility.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

using CommonUtility::ToStringInvariant;
using Engine::Screen;
using Platform::SystemInfo;
using Platform::Services::NativeUserData;
using std::to_string;

void UserAnalyticsInfo::ResolveDependencies(IServiceLocator& locator) {
    _appUtility = locator.Resolve<AppUtility>();
    _ramFreeSize = NativeUserData().RamFreeSize();
}

Properties UserAnalyticsInfo::Describe() const {
    Properties all;
    for (const Properties& facts : {DeviceFacts(), HardwareFacts(), ScreenAndStorageFacts(), SurroundingFacts()}) {
        CommonUtility::Add(all, facts, /*overwrite=*/false);
    }
    return all;
}

float UserAnalyticsInfo::BatteryLevel() const {
    return SystemInfo::BatteryLevel();
}

std::string UserAnalyticsInfo::BatteryStatus() const {
    return Engine::EnumName(SystemInfo::Battery());
}

std::string UserAnalyticsInfo::ScreenOrientation() const {
    return Screen::Orientation() == Engine::ScreenOrientation::Portrait ? "Portrait" : "LandscapeLeft";
}

Properties UserAnalyticsInfo::DeviceFacts() const {
    const auto& native = NativeUserData();
    return {{"brand", native.BrandName()},       {"manufacturer", native.ManufacturerName()},
            {"model", SystemInfo::ModelName()},  {"os", SystemInfo::OperatingSystem()},
            {"api", native.ApiVersion()},        {"battery_level", ToStringInvariant(BatteryLevel(), 2)},
            {"battery_status", BatteryStatus()}, {"is_rooted", native.IsRooted()},
            {"is_emulator", native.IsEmulator()}};
}

Properties UserAnalyticsInfo::HardwareFacts() const {
    constexpr int64_t kMegabyte = 1 << 20;
    const auto& native = NativeUserData();
    const Engine::GpuInfo gpu = Engine::Gpu();
    return {{"gpu_name", gpu.Name},
            {"gpu_vendor", gpu.Vendor},
            {"graphics_api", gpu.ApiVersion},
            {"gpu_is_multithreaded", "False"}, // the engine draws on the main thread
            {"gpu_size", "0"},                 // OpenGL ES does not tell
            {"cpu_cores", to_string(SystemInfo::CpuCores())},
            {"cpu_frequency_max", to_string(native.MaxCpuFrequency())},
            {"cpu_frequency_min", to_string(native.MinCpuFrequency())},
            {"cpu_info", native.CpuNameSource()},
            {"cpu_name", native.CpuName()},
            {"cpu_type", SystemInfo::CpuType()},
            {"cpu_vendor", native.CpuVendor()},
            {"ram_free", to_string(_ramFreeSize)},
            {"ram_total", to_string(SystemInfo::MemoryMegabytes() * kMegabyte)}};
}

Properties UserAnalyticsInfo::ScreenAndStorageFacts() const {
    const auto& native = NativeUserData();
    return {{"screen_orientation", ScreenOrientation()},
            {"dpi", ToStringInvariant(Screen::Dpi(), 0)},
            {"screen_width", to_string(Screen::Width())},
            {"screen_height", to_string(Screen::Height())},
            {"brightness", ToStringInvariant(SystemInfo::Brightness(), 2)},
            {"storage_main_free", to_string(native.StorageFreeSize())},
            {"storage_main_total", to_string(native.StorageTotalSize())},
            {"storage_sd_free", to_string(native.ExtendedStorageFreeSize())},
            {"storage_sd_total", to_string(native.ExtendedStorageTotalSize())}};
}

Properties UserAnalyticsInfo::SurroundingFacts() const {
    const auto& native = NativeUserData();
    return {{"locale", SystemInfo::Locale()},
            {"time", ToStringInvariant(Engine::Clock::Now())},
            {"time_zone", native.TimeZoneId()},
            {"conn_carrier", native.CarrierName()},
            {"conn_type", Engine::EnumName(Platform::Device::Reachability())},
            {"headphones_plugged", native.IsHeadphonesConnected()},
            {"is_gdpr_zone", _appUtility->GetCachedIntValue("IABTCF_gdprApplies")},
            // The engine is part of the game and has no version of its own.
            {std::string(EditorVersionParameter), Platform::Device::AppVersion()},
            {"sdk_version", Corvuna::SDK_VERSION}};
}

} // namespace CorvunaSDK
