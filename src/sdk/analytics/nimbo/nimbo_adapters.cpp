/*
 * Translates the SDK's reports into named Nimbo events with flat keys and nested maps. Parts that
 * have nothing to tell are left out: empty maps, and the times without the user when no time
 * depended on the user. The user adapter sends through the `Analytics()` of its base, the
 * heartbeat adapter through the reference it was given.
 */
#include "sdk/analytics/nimbo/nimbo_adapters.h"

#include "sdk/core/startup/init_observer.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

void SetUnlessEmpty(Properties& properties, std::string_view key, const Properties& map) {
    if (!map.IsEmpty()) properties.Set(key, map);
}

Properties TimesOf(const ModuleInfo& info) {
    Properties times;
    // Records share one map with the two fixed keys below, so a record should not be named
    // `init_time` or `init_time_no_user`.
    for (const TimeRecord& record : info.Records) times.Set(record.Name, record.Time);
    times.Set("init_time", info.InitTime);
    // With an `InitTime` of 5, of which 3 depended on the user, this sends 2.
    if (info.UserDependentTime() > 0) times.Set("init_time_no_user", info.InitTime - info.UserDependentTime());
    return times;
}

} // namespace

void NimboAnalyticsUser::SendCorvunaSdkInited(const CorvunaInitInfo& initInfo) {
    Properties modules;
    float userTime = 0;
    for (const auto& [type, info] : initInfo.ModuleInfos) {
        modules.Set(info.Name, TimesOf(info));
        // Summed over all modules, to be taken off the total below: a total of 6 with modules that
        // waited 1.5 and 2.5 gives `sdk_init_time_no_user` = 2.
        userTime += info.UserDependentTime();
    }

    Properties summary{{"time_since_startup", initInfo.TimeSinceStartup}, {"sdk_init_time", initInfo.InitTime}};
    SetUnlessEmpty(summary, "modules_info", modules);
    if (userTime > 0) summary.Set("sdk_init_time_no_user", initInfo.InitTime - userTime);
    Analytics().SendEvent("cv_sdk_init", summary);
}

void NimboAnalyticsUser::SendCmpClosed(const ICmpInfo& info) {
    // The time goes out as text, unlike the times in the start-up summary, which stay numbers.
    Analytics().SendEvent("cmp_choice", {{"num", info.Num},
                                         {"tcf_string", info.TcfString},
                                         {"addtl_consents", info.AdditionalConsents},
                                         {"time", CommonUtility::ToStringInvariant(info.Time, 2)}});
}

void NimboAnalyticsUser::SendTryShowUpdateCmp(int formNumber) {
    Analytics().SendEvent("cmp_update_try_show", {{"num", formNumber}});
}

void NimboAnalyticsHeartbeats::SendHeartbeat(const HeartbeatData& data) {
    // These nine keys are sent with every heartbeat, even when zero or empty. A missing map among
    // the four below means that there was nothing to report.
    Properties heartbeat{{"d", data.Distance},           {"tt", data.TouchTime},    {"tnt", data.NonTouchTime},
                         {"tog", data.NonGameTime},      {"ta", data.AllTime},      {"tc", data.TouchCount},
                         {"so", data.ScreenOrientation}, {"bl", data.BatteryLevel}, {"bs", data.BatteryStatus}};
    SetUnlessEmpty(heartbeat, "vc", data.CurrentValues);
    SetUnlessEmpty(heartbeat, "vg", data.IncomeValues);
    SetUnlessEmpty(heartbeat, "vs", data.ExpensesValues);
    SetUnlessEmpty(heartbeat, "va", data.GameSpecificActions);
    _analytics.SendEvent("heartbeat", heartbeat);
}

} // namespace CorvunaSDK
