#pragma once

#include <functional>

#include "foundation/prelude.h"
#include "sdk/ads/ad_types.h"

namespace Util {

/// The one gateway for rewards that cost a video. A ticket, when the player has one, pays instead.
class RewardController : public Engine::Component {
public:
    /// Either callback may be empty. A video can outlast the scene, so they capture `Ref`s and values, never `this`.
    /// One video is pending at a time: a new request replaces the callbacks of the last.
    static void ShowReward(const std::string& placement, std::function<void(bool byTicket)> completed,
                           std::function<void()> error = {});

private:
    void OnCreate() override;
    void OnDestroy() override;
    static void Completed(CorvunaSDK::AdActionResultType result);

    static inline std::function<void()> OnSuccses, Errored;
};

} // namespace Util
