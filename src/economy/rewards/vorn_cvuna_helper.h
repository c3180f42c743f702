#pragma once

#include "foundation/prelude.h"
#include "sdk/ads/ad_types.h"

namespace SDK {

/// The game's line to the SDK's advertising. The first one lives for the whole run; later ones remove themselves.
class VornCvunaHelper : public Engine::Component {
public:
    /// 1 once a video has been asked for.
    static constexpr const char* kRewardShowedKey = "RewardShowed";

    static void ShowReward(const std::string& placement);
    static bool IsAdAvailable(CorvunaSDK::AdType type, const std::string& placement);

    static inline Engine::Ref<VornCvunaHelper> Instance;
    static inline Engine::Event<CorvunaSDK::AdActionResultType> RewardEnded;

private:
    void OnCreate() override;

    static inline bool _isInit = false;
};

} // namespace SDK
