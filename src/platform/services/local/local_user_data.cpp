/*
 * Describes the machine from what Linux exposes under /proc, /sys and /etc, with a few system
 * calls beside them. Small helpers fetch one line, one field or one number, and the methods
 * combine them. Nothing is cached, so a call reads its source anew. A source that cannot be read
 * gives an empty string or zero, not an error.
 */
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/device.h"
#include "platform/services/native_device.h"

namespace Platform::Services {
namespace {

constexpr const char* kCpuInfo = "/proc/cpuinfo";

std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

/// The first value of `key` in a file of "key : value" lines.
std::string FindField(const std::filesystem::path& file, std::string_view key) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        // The key is matched as a prefix of the line, so it has to be long enough to tell fields
        // apart: "model" would also match "model name".
        if (!line.starts_with(key) || colon == std::string::npos) continue;
        const size_t value = line.find_first_not_of(" \t", colon + 1);
        // A field with nothing after its colon ends the search with an empty string, the same
        // result as a missing field.
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return {};
}

uint64_t LeadingNumber(const std::string& text) {
    // Parsing stops at the first character that is not a digit, so "8123456 kB" gives 8123456, and
    // empty text gives 0.
    return std::strtoull(text.c_str(), nullptr, 10);
}

int CpuMegahertz(std::string_view limit) {
    const std::filesystem::path folder = "/sys/devices/system/cpu/cpu0/cpufreq";
    // The kernel states these limits in kilohertz: "3600000" becomes 3600.
    return static_cast<int>(LeadingNumber(FirstLine(folder / limit)) / 1000);
}

std::filesystem::space_info DataSpace() {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(Device::DataFolder(), error);
    // On failure the library fills the fields with the largest unsigned value, which would turn
    // into -1 in the signed results below. Zeros are returned instead.
    return error ? std::filesystem::space_info{} : space;
}

/// Reads a Linux desktop, which has no carrier, no memory card and no headphone switch to ask.
class LocalUserData final : public INativeUserData {
public:
    std::string BrandName() const override { return FirstLine("/sys/class/dmi/id/product_family"); }
    std::string ManufacturerName() const override { return FirstLine("/sys/class/dmi/id/sys_vendor"); }

    std::string ApiVersion() const override {
        utsname kernel{};
        uname(&kernel);
        return kernel.release;
    }

    std::string CpuNameSource() const override { return kCpuInfo; }
    std::string CpuName() const override { return FindField(kCpuInfo, "model name"); }
    std::string CpuVendor() const override { return FindField(kCpuInfo, "vendor_id"); }
    int MinCpuFrequency() const override { return CpuMegahertz("cpuinfo_min_freq"); }
    int MaxCpuFrequency() const override { return CpuMegahertz("cpuinfo_max_freq"); }
    // The kernel counts in units of 1024 bytes, so 8123456 kB becomes 8318418944 bytes.
    uint64_t RamFreeSize() const override { return LeadingNumber(FindField("/proc/meminfo", "MemAvailable")) * 1024; }
    int64_t StorageFreeSize() const override { return static_cast<int64_t>(DataSpace().available); }
    int64_t StorageTotalSize() const override { return static_cast<int64_t>(DataSpace().capacity); }
    int64_t ExtendedStorageFreeSize() const override { return 0; }
    int64_t ExtendedStorageTotalSize() const override { return 0; }
    std::string CarrierName() const override { return {}; }

    std::string TimeZoneId() const override {
        // The environment variable wins over the system setting, as it does for the C library; an
        // empty one counts as unset.
        if (const char* zone = std::getenv("TZ"); zone && *zone) return zone;
        constexpr std::string_view kZoneFolder = "zoneinfo/";
        std::error_code ignored;
        const std::string zoneFile = std::filesystem::read_symlink("/etc/localtime", ignored);
        const size_t folder = zoneFile.find(kZoneFolder);
        // A link to "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin". If the link cannot
        // be read, its path is empty, the folder is not found and the text file is used.
        return folder == std::string::npos ? FirstLine("/etc/timezone") : zoneFile.substr(folder + kZoneFolder.size());
    }

    // Tells whether this process runs with root's rights, not whether the user could obtain them.
    bool IsRooted() const override { return geteuid() == 0; }
    // The kernel lists this flag for a processor that runs as a virtual machine's guest.
    bool IsEmulator() const override { return FindField(kCpuInfo, "flags").find("hypervisor") != std::string::npos; }
    bool IsHeadphonesConnected() const override { return false; }
};

} // namespace

INativeUserData& NativeUserData() {
    static LocalUserData userData;
    return userData;
}

} // namespace Platform::Services
