#pragma once

#include "engine/core/event.h"
#include "sdk/ads/ad_action_params.h"
#include "sdk/core/locator/service_locator.h"
#include "sdk/core/startup/routine_runner.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

/// An ad module: one kind of ad of one mediation, seen as the steps in the life of each ad.
class IEventAds {
public:
    virtual ~IEventAds() = default;

    Engine::Event<IAdActionParams&> OnImpressionDataReceive, OnAdRequested, OnAdRespond, OnAdTryShow, OnAdOpened,
        OnAdClosed, OnAdClick, OnAdFullyWatch, OnAdNeeded;

    virtual CorvunaSDK::AdType AdType() const = 0;
    virtual std::string ServiceName() const = 0;
    /// Raises `OnAdNeeded`, saying whether an ad is ready for `placement`.
    virtual void AdNeeded(const std::string& placement) = 0;
};

/// Base of the modules. A mediation's callbacks call the `Invoke_` methods, which complete the record and raise the
/// step's event.
class EventAdsImplementor : public IEventAds, public IResolvable, public Engine::Object {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _routineRunner = locator.Resolve<IRoutineRunner>(); }

protected:
    template <std::derived_from<AbstractAdActionParams> TParams = AbstractAdActionParams>
    TParams CreateAdActionParameters(AdActionResultType result, const std::string& placement = {}) const {
        TParams action;
        action.MediationName = ServiceName();
        action.AdType = AdType();
        action.ActionResultType = result;
        if (!CommonUtility::IsBlank(placement)) action.Placement = placement;
        return action;
    }

    virtual void Invoke_OnImpressionDataReceive(IAdActionParamsWriter action) { OnImpressionDataReceive(action); }
    void Invoke_OnAdRequested(IAdActionParams& action) { OnAdRequested(action); }
    virtual void Invoke_OnAdRespond(IAdActionParamsWriter action);
    void Invoke_OnAdTryShow(IAdActionParamsWriter action);
    virtual void Invoke_OnAdShow(IAdActionParamsWriter action);
    /// Settles the result: `Skip` for a rewarded video that was not fully watched, else `Success`.
    virtual void Invoke_OnAdHide(IAdActionParamsWriter action);
    void Invoke_OnAdClick(IAdActionParams& action) { OnAdClick(action); }
    virtual void Invoke_OnAdFullyWatch(IAdActionParams& action);

    /// Raises `OnAdNeeded`, with the result `NotAvailable` unless an ad `isAvailable`.
    void Invoke_OnAdNeeded(IAdActionParamsWriter action, bool isAvailable);

    IRoutineRunner& Runner() const { return *_routineRunner; }

    bool isFullyWatched = false;
    /// Of the current showing.
    std::string cachedPlacement;

private:
    std::string lastLoadedCreativeId;
    std::shared_ptr<IRoutineRunner> _routineRunner;
};

/// A module of the kind `TKind` that belongs to the mediation `TService`.
template <class TKind, class TService>
class GenericAdModule : public TKind {
public:
    void ResolveDependencies(IServiceLocator& locator) override {
        TKind::ResolveDependencies(locator);
        _service = locator.Resolve<TService>().get();
    }

    std::string ServiceName() const final { return _service->ServiceName(); }

protected:
    TService& AdvertisingService() const { return *_service; }

private:
    /// The service owns its modules.
    TService* _service = nullptr;
};

} // namespace CorvunaSDK
