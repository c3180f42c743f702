/*
 * Answers questions about the device by asking the platform, the engine and the native user data
 * at the time of the call. Free memory is the exception: it is read once, when the object is
 * built, and the same value is returned from then on. BindUserAnalyticsInfo has the object created
 * without waiting for its first use, which is what makes that reading an early one. The
 * implementation is private to this source file, so other code reaches it through
 * IUserAnalyticsInfo.
 */
#include "sdk/analytics/user/user_analytics_info.h"

#include "engine/render/gpu_info.h"
#include "platform/services/native_device.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/app_utility.h"

namespace CorvunaSDK {
namespace {

using Engine::Screen;
using Platform::Device;
using Platform::SystemInfo;

// 1,048,576 bytes, held in 64 bits so that products with it are worked out in 64 bits too.
constexpr uint64_t kMegabyte = 1 << 20;

class UserAnalyticsInfo final : public IUserAnalyticsInfo, public IResolvable {
public:
    // Only IsGdprZone uses what is resolved here; the other getters work as soon as the object is
    // built.
    void ResolveDependencies(IServiceLocator& locator) override { _appUtility = locator.Resolve<AppUtility>(); }

    std::string BrandName() const override { return _native.BrandName(); }
    std::string ManufacturerName() const override { return _native.ManufacturerName(); }
    std::string ModelName() const override { return SystemInfo::ModelName(); }
    std::string OperatingSystem() const override { return SystemInfo::OperatingSystem(); }
    std::string ApiVersion() const override { return _native.ApiVersion(); }
    float BatteryLevel() const override { return SystemInfo::BatteryLevel(); }
    Platform::BatteryStatus BatteryStatus() const override { return SystemInfo::Battery(); }
    bool IsRooted() const override { return _native.IsRooted(); }
    bool IsEmulator() const override { return _native.IsEmulator(); }

    std::string GpuName() const override { return Engine::Gpu().Name; }
    std::string GpuVendor() const override { return Engine::Gpu().Vendor; }
    std::string GraphicsApiVersion() const override { return Engine::Gpu().ApiVersion; }
    bool IsGpuMultiThreaded() const override { return false; } // the engine draws on the main thread
    int GpuSize() const override { return 0; }                 // OpenGL ES does not tell
    std::string CpuNameSource() const override { return _native.CpuNameSource(); }
    std::string CpuName() const override { return _native.CpuName(); }
    std::string CpuVendor() const override { return _native.CpuVendor(); }
    std::string CpuType() const override { return SystemInfo::CpuType(); }
    int CpuCores() const override { return SystemInfo::CpuCores(); }
    int MaxCpuFrequency() const override { return _native.MaxCpuFrequency(); }
    int MinCpuFrequency() const override { return _native.MinCpuFrequency(); }
    // Gives the stored reading and not the present one, so it does not move with the game's own
    // use of memory. The storage sizes below, in contrast, are asked for on each call.
    uint64_t RamFreeSize() const override { return _ramFreeSize; }
    // The system tells megabytes and the interface promises bytes: 4096 becomes 4,294,967,296,
    // which would no longer fit in 32 bits.
    uint64_t RamTotalSize() const override { return kMegabyte * SystemInfo::MemoryMegabytes(); }

    Engine::ScreenOrientation ScreenOrientation() const override { return Screen::Orientation(); }
    float ScreenDpi() const override { return Screen::Dpi(); }
    int ScreenWidth() const override { return Screen::Width(); }
    int ScreenHeight() const override { return Screen::Height(); }
    float Brightness() const override { return SystemInfo::Brightness(); }
    int64_t MainStorageFreeSize() const override { return _native.StorageFreeSize(); }
    int64_t MainStorageTotalSize() const override { return _native.StorageTotalSize(); }
    int64_t ExtendedStorageFreeSize() const override { return _native.ExtendedStorageFreeSize(); }
    int64_t ExtendedStorageTotalSize() const override { return _native.ExtendedStorageTotalSize(); }

    std::string Locale() const override { return SystemInfo::Locale(); }
    Engine::LocalTime CurrentTime() const override { return Engine::Clock::Now(); }
    std::string TimeZone() const override { return _native.TimeZoneId(); }
    std::string ConnectionCarrierName() const override { return _native.CarrierName(); }
    Platform::NetworkReachability NetworkReachability() const override { return Device::Reachability(); }
    bool IsHeadphonesPlugged() const override { return _native.IsHeadphonesConnected(); }
    // The key is the one under which consent platforms that follow the IAB's framework store
    // whether GDPR applies. The value is looked up on each call, so an answer stored after
    // start-up can still be seen, as far as AppUtility's cache lets it through.
    int IsGdprZone() const override { return _appUtility->GetCachedIntValue("IABTCF_gdprApplies"); }
    std::string EngineVersion() const override { return std::string(Device::AppVersion()); }
    std::string SDKVersion() const override { return std::string(Corvuna::SDK_VERSION); }

private:
    // Must stay declared above _ramFreeSize: members are initialized in the order of declaration,
    // and the next one already calls through this reference.
    const Platform::Services::INativeUserData& _native = Platform::Services::NativeUserData();
    uint64_t _ramFreeSize = _native.RamFreeSize();
    std::shared_ptr<AppUtility> _appUtility;
};

} // namespace

void BindUserAnalyticsInfo(IServiceLocator& locator) {
    // With lazy creation the free memory would be read only when somebody first asked for the
    // interface, by which time loading could have changed it.
    locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(/*lazyInitiate=*/false);
}

} // namespace CorvunaSDK
