/*
 * Declares the service that stands between the code that reports ad steps and the adapters of the
 * providers. It implements the same interfaces as the adapters, so a caller reports to it just as
 * it would to a single adapter. Providers register first, and a report reaches only the adapters
 * added before it, in the order in which they were added. Most ad reports are a one-line Send with
 * a pointer to the interface method.
 */
#pragma once

#include <map>

#include "sdk/analytics/adapter_set.h"
#include "sdk/analytics/ads/analytics_ads.h"

namespace CorvunaSDK {

/// The one entry for ad reports: hands each to the adapters that the providers registered for its kind of ad.
class IAnalyticsAdsService : public IAnalyticsAds,
                             public IAnalyticsAdMediations,
                             public IAnalyticsAdMediationsWithCustomAdapters {
public:
    /// The adapter also gets the pre-bid reports when it can take them.
    virtual void AddAnalyticsAdMediations(const std::shared_ptr<IAnalyticsAdMediations>& adapter) = 0;
    // An adapter is registered for one kind of ad per call; one that serves two kinds has to be
    // added twice, once under each type.
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> adapter, AdType type) = 0;
    /// The rewarded videos or interstitials that were ever watched to the end, with the one being reported.
    virtual int GetFullViewsCount(AdType type) const = 0;
};

// Holds its adapters by shared pointer, so a registered adapter lives at least as long as the
// service. There is no way to remove one.
class AnalyticsAdsService final : public IAnalyticsAdsService {
public:
    void AddAnalyticsAdMediations(const std::shared_ptr<IAnalyticsAdMediations>& adapter) override;
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> adapter, AdType type) override;
    int GetFullViewsCount(AdType type) const override;

    void SendAdRequested(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdRequested, action); }
    void SendAdLoaded(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdLoaded, action); }
    void SendAdLoadFailed(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdLoadFailed, action); }
    void SendAdTryShow(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdTryShow, action); }
    void SendAdShow(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdShow, action); }
    void SendAdShowFailed(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdShowFailed, action); }
    void SendAdNeeded(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdNeeded, action); }
    void SendAdFullyWatched(IAdActionParams& action) override;
    void SendAdClosed(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdClosed, action); }
    void SendAdClicked(IAdActionParams& action) override { Send(&IAnalyticsAds::SendAdClicked, action); }
    void SendAdImpressionReceived(IAdActionParams& action) override {
        Send(&IAnalyticsAds::SendAdImpressionReceived, action);
    }

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) override;

private:
    using CustomAdapters = IAnalyticsAdMediationsWithCustomAdapters;

    // `report` points to a virtual method of the interface, so each adapter runs its own override.
    // The adapters get the same mutable action one after another, so a change made by one is seen
    // by the next.
    void Send(void (IAnalyticsAds::*report)(IAdActionParams&), IAdActionParams& action);

    std::map<AdType, AdapterSet<IAnalyticsAds>> _analyticsAdsByAdType;
    AdapterSet<IAnalyticsAdMediations> _analyticsAdMediations;
    // The members of the set above that also take custom adapter reports. AddAnalyticsAdMediations
    // fills both, so one object may be in each of them.
    AdapterSet<CustomAdapters> _analyticsAdMediationsWithCustomAdapters;
};

} // namespace CorvunaSDK
