#pragma once

#include "sdk/ads/advertising_service.h"

namespace CorvunaSDK {

class IAnalyticsAds;

using AdvertisingServices = std::vector<std::shared_ptr<IAdvertisingService>>;

/// Follows the modules of one kind of ad: logs each step, reports it to analytics, raises it again, and answers the
/// caller when the ad has ended.
class AdvertisingControllerBase : public Engine::Object {
public:
    Engine::Event<IAdActionParams&> OnAdRespond, OnAdRequested, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClick,
        OnAdsFullyWatch;

    bool IsShowing() const { return _isShowing; }
    /// Of the last request.
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }

protected:
    void ListenTo(IEventAds& module);
    virtual void AdvertisingServiceOnAdOpened(IAdActionParams& action);
    /// What is left of hiding a full-screen ad, which no mediation can do.
    void RefuseToHide(const AdCallback& callback, std::string_view error);

    bool _isShowing = false;
    /// The caller's; it is answered once.
    AdCallback advertisingHideCallback;

private:
    void AdvertisingServiceOnAdRequested(IAdActionParams& action);
    void AdvertisingServiceOnAdRespond(IAdActionParams& action);
    void AdvertisingServiceOnAdTryShow(IAdActionParams& action);
    void AdvertisingServiceOnAdClick(IAdActionParams& action);
    void AdvertisingServiceOnAdFullyWatch(IAdActionParams& action);
    void AdvertisingServiceOnAdClosed(IAdActionParams& action);
    void AdvertisingServiceOnAdNeeded(IAdActionParams& action);
    void AdvertisingServiceOnImpressionDataReceive(IAdActionParams& action);

    std::string _advertisingPlacement;
    /// Never null once a module is followed.
    std::shared_ptr<IAnalyticsAds> _analyticsAdsService;
};

template <class TModule>
struct AdvertisingServiceInfo {
    std::shared_ptr<IAdvertisingService> advertisingService;
    std::shared_ptr<TModule> controlledElement;
};

/// Gathers the modules of the kind `TModule` from the mediations that start, and picks the first that has an ad.
template <class TModule>
class AdvertisingController : public AdvertisingControllerBase {
public:
    /// Comes before the services start.
    void Initialize(const AdvertisingServices& services) {
        for (const auto& service : services) {
            const auto modules = OfType<TModule>(service->SupportedAdsModules);
            if (!modules.empty()) Adopt({service, modules.front()});
        }
    }

protected:
    using Query = bool (TModule::*)() const;

    /// The first module that `hasAd`, or null. Each one asked is told that an ad is needed.
    TModule* FindAvailable(Query hasAd, const std::string& placement) const {
        for (const auto& [service, module] : advertisingServiceInfos) {
            module->AdNeeded(placement);
            if ((*module.*hasAd)()) return module.get();
        }
        return nullptr;
    }

    void ShowFullScreen(Query hasAd, void (TModule::*show)(const std::string&), const std::string& placement,
                        AdCallback callback) {
        TModule* module = FindAvailable(hasAd, placement);
        if (_isShowing || advertisingServiceInfos.empty()) return Answer(callback, AdActionResultType::NotAvailable);
        SetAdvertisingPlacement(placement);
        if (!module) return Answer(callback, AdActionResultType::NotAvailable);

        advertisingHideCallback = std::move(callback);
        _isShowing = true;
        (module->*show)(placement);
    }

private:
    void Adopt(const AdvertisingServiceInfo<TModule>& info) {
        auto& reported = info.advertisingService->OnServiceInitialized;
        reported.Subscribe(
            this, [this, weakService = std::weak_ptr(info.advertisingService), module = info.controlledElement](
                      IInitializable& service, InitializationStatus status) {
                if (status != InitializationStatus::Success) return;
                service.OnServiceInitialized.Unsubscribe(this);
                advertisingServiceInfos.push_back({weakService.lock(), module});
            });
        ListenTo(*info.controlledElement);
    }

    /// In the order in which the services finished starting.
    std::vector<AdvertisingServiceInfo<TModule>> advertisingServiceInfos;
};

} // namespace CorvunaSDK
