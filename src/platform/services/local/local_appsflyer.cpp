/*
 * Plays the AppsFlyer SDK locally: calls and events go into a journal, and a start is answered
 * with conversion data. `Init` stores the receiver, and `Start` schedules the answer that
 * `DeliverConversion` passes to it. The launch count and the device's id are kept in the system
 * preferences, so they carry over from one run to the next.
 */
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "platform/device.h"
#include "platform/services/appsflyer.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"
#include "platform/services/local/system_preferences.h"

namespace Platform::Services {
namespace {

// Changing either key loses what is stored under it: a new id would be made, and the next launch
// would count as the first.
constexpr const char* kIdKey = "appsflyer.id";
constexpr const char* kLaunchesKey = "appsflyer.launches";

class LocalAppsFlyer final : public IAppsFlyer {
public:
    std::string PluginVersion() const override { return "local"; }
    void SetDebug(bool isDebug) override { _journal.Call("setDebug", {{"enabled", isDebug}}); }

    void Init(std::string_view devKey, std::string_view appId, ConversionReceiver receiver) override {
        _receiver = std::move(receiver);
        _journal.Call("init", {{"has_dev_key", !devKey.empty()}, {"app_id", std::string(appId)}});
    }

    void EnableTcfDataCollection() override { _journal.Call("enableTcfDataCollection"); }
    void SetConsentOfNonGdprUser() override { _journal.Call("setConsentOfNonGdprUser"); }

    void Start() override {
        _journal.Call("start");
        // The count is read before it is raised: the first start sees 0 and stores 1, the second
        // sees 1 and is no longer a first launch. Starts whose conversion is never delivered count
        // as well.
        const int earlierLaunches = SystemPreferences::GetInt(kLaunchesKey);
        SystemPreferences::SetInt(kLaunchesKey, earlierLaunches + 1);
        OutsideWorld::AnswerLater("conversion", [this, earlierLaunches] { DeliverConversion(earlierLaunches == 0); });
    }

    std::string GetAppsFlyerId() override {
        // The id is made at the first request, from the time in milliseconds, as in
        // "local-1700000000000". Later calls return the stored one.
        if (SystemPreferences::GetString(kIdKey).empty()) {
            const auto now = std::chrono::floor<std::chrono::milliseconds>(Engine::Clock::UtcNow());
            SystemPreferences::SetString(kIdKey, fmt::format("local-{}", now.time_since_epoch().count()));
        }
        return SystemPreferences::GetString(kIdKey);
    }

    void SendEvent(std::string_view event, const EventValues& values) override {
        _journal.Event(event, {values.begin(), values.end()});
    }

    std::string AdRevenueConnectorVersion() const override { return "local"; }
    void SetAdRevenueDebug(bool isDebug) override { _journal.Call("setAdRevenueDebug", {{"enabled", isDebug}}); }
    void StartAdRevenue() override { _journal.Call("startAdRevenue"); }

    void LogAdRevenue(std::string_view network, Mediation mediation, double revenue,
                      std::string_view currency) override {
        _journal.Call("logAdRevenue", {{"network", std::string(network)},
                                       {"mediation", Engine::EnumName(mediation)},
                                       {"revenue", revenue},
                                       {"currency", std::string(currency)}});
    }

private:
    void DeliverConversion(bool isFirstLaunch) const {
        // With no receiver, no network or a failure set, the answer is dropped and not tried
        // again.
        if (!_receiver || !Device::IsOnline() || !OutsideWorld::Failure("conversion").empty()) return;
        // Doubled braces print as single ones, and the flag prints as `true` or `false`, which
        // keeps the text valid JSON.
        const std::string organic = fmt::format(R"({{"af_status":"Organic","is_first_launch":{}}})", isFirstLaunch);
        // Conversion data from the scenario replaces the whole text, `is_first_launch` included.
        _receiver(OutsideWorld::Scenario().ConversionData.value_or(organic));
    }

    Journal _journal{"appsflyer"};
    ConversionReceiver _receiver;
};

} // namespace

IAppsFlyer& AppsFlyer() {
    static LocalAppsFlyer appsFlyer;
    return appsFlyer;
}

} // namespace Platform::Services
