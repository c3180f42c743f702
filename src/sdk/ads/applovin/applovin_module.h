#pragma once

#include "sdk/ads/applovin/applovin_action_params.h"
#include "sdk/ads/applovin/applovin_service.h"
#include "sdk/ads/modules/module_kinds.h"
#include "sdk/core/settings/advertising_settings.h"

namespace CorvunaSDK {

/// What the three AppLovin modules share: their ad unit, their records, and a load that first waits for the bids.
template <template <class> class TKind>
class AppLovinModule : public TKind<AppLovinAdvertisingServiceImplementor>, public IAdsInitializer {
public:
    void ResolveDependencies(IServiceLocator& locator) override {
        TKind<AppLovinAdvertisingServiceImplementor>::ResolveDependencies(locator);
        _appLovinSettings = locator.Resolve<AppLovinSdkSettings>();
        _adUnitId = _appLovinSettings->GetAdModuleSettingsForAdType(this->AdModuleType).AndroidModuleId();
    }

protected:
    using AdError = Platform::Services::AdError;
    using MaxAdInfo = Platform::Services::MaxAdInfo;
    using enum AdActionResultType;

    /// Does nothing while an earlier load is still waiting for bids.
    void Load() {
        if (!std::exchange(_isWaitingForBids, true)) this->Runner().Run(LoadAfterBids());
    }
    virtual Engine::Routine RequestBids() = 0;
    virtual void LoadFromMax() = 0;

    /// Has each custom adapter that is a `TAdapter` and has not been asked yet bid, one after the other.
    template <class TAdapter>
    Engine::Routine RequestFromAdapters(bool (TAdapter::*isRequested)() const,
                                        Engine::Routine (TAdapter::*request)(std::string)) {
        const auto adapters = OfType<TAdapter>(this->AdvertisingService().CustomAdapters);
        for (const auto& adapter : adapters) {
            if (!(*adapter.*isRequested)()) co_await (*adapter.*request)(_adUnitId);
        }
    }

    AppLovinAdActionParams Record(AdActionResultType result, const MaxAdInfo& ad) const {
        auto action = this->template CreateAdActionParameters<AppLovinAdActionParams>(result);
        action.SetBaseParameters(ad);
        return action;
    }

    void ReportLoadFailure(const AdError& error) {
        auto action = this->CreateAdActionParameters(Error);
        action.SetError(error.Code, error.Message);
        this->Invoke_OnAdRespond(std::move(action));
    }

    void ReportRevenue(const MaxAdInfo& ad) {
        auto action = Record(Unknown, ad);
        action.SetImpressionParameters(ad);
        this->Invoke_OnImpressionDataReceive(std::move(action));
    }

    std::shared_ptr<AppLovinSdkSettings> _appLovinSettings;
    std::string _adUnitId;

private:
    Engine::Routine LoadAfterBids() {
        co_await RequestBids();
        _isWaitingForBids = false;
        this->Invoke_OnAdRequested(this->CreateAdActionParameters(Unknown));
        LoadFromMax();
    }

    bool _isWaitingForBids = false;
};

} // namespace CorvunaSDK
