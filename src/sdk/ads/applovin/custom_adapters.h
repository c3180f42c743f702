#pragma once

#include <string>

#include "engine/core/routine.h"

namespace CorvunaSDK {

/// A network that must bid before MAX holds its first auction for an ad unit. It starts before MAX does, and also
/// implements one of the interfaces below for each kind of ad that it bids on. A request ends when the bid has been
/// handed to MAX or given up on, and at once when that kind was requested before.
class IAppLovinCustomAdapter {
public:
    virtual ~IAppLovinCustomAdapter() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

class IAppLovinCustomBannerAdapter {
public:
    virtual ~IAppLovinCustomBannerAdapter() = default;

    virtual bool IsBannerRequested() const = 0;
    virtual Engine::Routine RequestBannerAd(std::string adUnitId) = 0;
};

class IAppLovinCustomInterAdapter {
public:
    virtual ~IAppLovinCustomInterAdapter() = default;

    virtual bool IsInterRequested() const = 0;
    virtual Engine::Routine RequestInterAd(std::string adUnitId) = 0;
};

class IAppLovinCustomRewardedAdapter {
public:
    virtual ~IAppLovinCustomRewardedAdapter() = default;

    virtual bool IsRewardedRequested() const = 0;
    virtual Engine::Routine RequestRewardedAd(std::string adUnitId) = 0;
};

} // namespace CorvunaSDK
