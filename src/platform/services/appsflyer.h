#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Services {

/// The AppsFlyer attribution service with its ad-revenue connector.
class IAppsFlyer {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;
    /// Gets the installation's attribution as JSON text, on the main thread, some time after `Start`.
    using ConversionReceiver = std::function<void(const std::string& json)>;

    enum class Mediation { IronSource, AppLovinMax, Custom };
    friend constexpr std::string_view EnumNames(Mediation) { return "IronSource AppLovinMax Custom"; }

    virtual ~IAppsFlyer() = default;

    virtual std::string PluginVersion() const = 0;
    virtual void SetDebug(bool isDebug) = 0;
    /// Sends nothing yet, so it may come before the player's consent.
    virtual void Init(std::string_view devKey, std::string_view appId, ConversionReceiver receiver) = 0;
    virtual void EnableTcfDataCollection() = 0;
    virtual void SetConsentOfNonGdprUser() = 0;
    virtual void Start() = 0;
    /// The id of this installation.
    virtual std::string GetAppsFlyerId() = 0;
    virtual void SendEvent(std::string_view event, const EventValues& values) = 0;

    virtual std::string AdRevenueConnectorVersion() const = 0;
    virtual void SetAdRevenueDebug(bool isDebug) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(std::string_view network, Mediation mediation, double revenue,
                              std::string_view currency) = 0;
};

IAppsFlyer& AppsFlyer();

} // namespace Platform::Services
