#pragma once

#include <string_view>

namespace Platform::Services {

/// The GameAnalytics service. It takes no events from the game: it watches sessions and ad impressions by itself.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void SetInfoLogInBuild(bool isEnabled) = 0;
    virtual void Initialize(std::string_view gameKey, std::string_view secretKey) = 0;
    virtual void SubscribeIronSourceImpressions() = 0;
    virtual void SubscribeMaxImpressions() = 0;
};

IGameAnalytics& GameAnalytics();

} // namespace Platform::Services
