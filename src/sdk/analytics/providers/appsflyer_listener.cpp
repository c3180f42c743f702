/*
 * Turns AppsFlyer's conversion JSON into an event that is raised only when the data differs from
 * what was reported last. Advertising IDs are removed and the rest is sorted, then a hash of the
 * result is compared with the one in the preferences, so repeats are recognised across launches
 * too. Blank text, invalid JSON, JSON that is not an object and data left empty all end without an
 * event.
 */
#include "sdk/analytics/providers/appsflyer_listener.h"

#include <fmt/format.h>

#include <vector>

#include "platform/prefs.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"
#include "sdk/core/values/json_utility.h"

namespace CorvunaSDK {
namespace {

using CommonUtility::ToUpper;
using Platform::Prefs;

constexpr std::string_view kHashKey = "CorvunaSDK.AppsFlyer.ConversionHash";

bool IsAdvertisingId(const Property& property) {
    const std::string key = ToUpper(property.Key);
    return key == "IDFA" || key == "ADVERTISING_ID";
}

Properties SortedWithoutAdvertisingIds(const Properties& data) {
    std::vector<Property> pairs(data.begin(), data.end());
    std::erase_if(pairs, IsAdvertisingId);
    // The fixed order keeps the hash the same when the service lists the same keys in another
    // order.
    return CommonUtility::ToSortedDictionary(
        std::move(pairs), [](std::string_view left, std::string_view right) { return ToUpper(left) < ToUpper(right); });
}

/// FNV-1a. The result is stored, so it must be the same in every build.
int StableHash(std::string_view text) {
    uint32_t hash = 2166136261U;
    // The cast matters for bytes above 127: `char` is signed on some platforms, and sign extension
    // would change the hash there. The unsigned product wraps around by definition.
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

/// False when `data` is what was reported last, whether or not this is the first launch.
bool RememberIfChanged(const Properties& data) {
    std::string pairs;
    for (const auto& [key, value] : data) {
        // Data with `campaign` = x gives "[campaign, x]" whether `is_first_launch` is true or
        // false, so the second launch is no change. The flag is skipped for the hash only;
        // subscribers still get it.
        if (ToUpper(key) != "IS_FIRST_LAUNCH") pairs += fmt::format("[{}, {}]", key, value.ToString());
    }
    const int hash = StableHash(pairs);
    // `HasKey` keeps a missing entry apart from a stored hash that equals the default of `GetInt`.
    if (Prefs::HasKey(kHashKey) && Prefs::GetInt(kHashKey) == hash) return false;
    // Stored before the event is raised, so subscribe before the data arrives: the same data is
    // not announced again.
    Prefs::SetInt(kHashKey, hash);
    return true;
}

} // namespace

void AppsFlyerListener::OnConversionDataSuccess(const std::string& json) {
    if (CommonUtility::IsBlank(json)) return;
    const std::optional<Value> parsed = JsonUtility::Deserialize(json);
    if (!parsed) {
        return Corvuna::Logger().LogError(fmt::format(
            "Error while parsing {} conversion! Conversion: {}; Exception: {}", ServiceName(), json, "not valid JSON"));
    }

    const auto* map = parsed->TryGet<Properties>();
    if (!map) return;
    const Properties data = SortedWithoutAdvertisingIds(*map);
    // Empty data is tested first, so it does not replace the stored hash.
    if (!data.IsEmpty() && RememberIfChanged(data)) OnConversionDataReceived(*this, data);
}

} // namespace CorvunaSDK
