/*
 * Builds the flat property list that describes the device, reading each value from the info
 * interface as the list is built and keeping no state. Values go in either as the interface
 * returns them or turned into text first, so eight CPU cores arrive as "8". The orientation has a
 * helper of its own because events use fixed names for it.
 */
#include "sdk/analytics/user/user_properties.h"

#include "engine/core/enum_names.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

// The keys are what the receiver sees, so renaming one starts a new property instead of continuing
// the old one.
Properties UserProperties(const IUserAnalyticsInfo& info) {
    using CommonUtility::ToStringInvariant;
    using Engine::EnumName;
    using std::to_string;
    // std::to_string would print a floating-point reading with six decimals, so battery level,
    // brightness and density go through ToStringInvariant. The multithreading flag is sent as
    // text, unlike the other flags, which are passed on directly. The version key is a
    // string_view, which does not convert to std::string implicitly, hence the explicit
    // construction.
    return {{"brand", info.BrandName()},
            {"manufacturer", info.ManufacturerName()},
            {"model", info.ModelName()},
            {"os", info.OperatingSystem()},
            {"api", info.ApiVersion()},
            {"battery_level", ToStringInvariant(info.BatteryLevel(), 2)},
            {"battery_status", EnumName(info.BatteryStatus())},
            {"is_rooted", info.IsRooted()},
            {"is_emulator", info.IsEmulator()},
            {"gpu_name", info.GpuName()},
            {"gpu_vendor", info.GpuVendor()},
            {"graphics_api", info.GraphicsApiVersion()},
            {"gpu_is_multithreaded", Value(info.IsGpuMultiThreaded()).ToString()},
            {"gpu_size", to_string(info.GpuSize())},
            {"cpu_cores", to_string(info.CpuCores())},
            {"cpu_frequency_max", to_string(info.MaxCpuFrequency())},
            {"cpu_frequency_min", to_string(info.MinCpuFrequency())},
            {"cpu_info", info.CpuNameSource()},
            {"cpu_name", info.CpuName()},
            {"cpu_type", info.CpuType()},
            {"cpu_vendor", info.CpuVendor()},
            {"ram_free", to_string(info.RamFreeSize())},
            {"ram_total", to_string(info.RamTotalSize())},
            {"screen_orientation", OrientationName(info.ScreenOrientation())},
            {"dpi", ToStringInvariant(info.ScreenDpi(), 0)},
            {"screen_width", to_string(info.ScreenWidth())},
            {"screen_height", to_string(info.ScreenHeight())},
            {"brightness", ToStringInvariant(info.Brightness(), 2)},
            {"storage_main_free", to_string(info.MainStorageFreeSize())},
            {"storage_main_total", to_string(info.MainStorageTotalSize())},
            {"storage_sd_free", to_string(info.ExtendedStorageFreeSize())},
            {"storage_sd_total", to_string(info.ExtendedStorageTotalSize())},
            {"locale", info.Locale()},
            {"time", ToStringInvariant(info.CurrentTime())},
            {"time_zone", info.TimeZone()},
            {"conn_carrier", info.ConnectionCarrierName()},
            {"conn_type", EnumName(info.NetworkReachability())},
            {"headphones_plugged", info.IsHeadphonesPlugged()},
            {"is_gdpr_zone", info.IsGdprZone()},
            {std::string(EditorVersionParameter), info.EngineVersion()},
            {"sdk_version", info.SDKVersion()}};
}

// Only two names exist: whatever is not Portrait is reported as "LandscapeLeft".
std::string OrientationName(Engine::ScreenOrientation orientation) {
    return orientation == Engine::ScreenOrientation::Portrait ? "Portrait" : "LandscapeLeft";
}

} // namespace CorvunaSDK
