#include "economy/rewards/vorn_cvuna_helper.h"

#include "engine/scene/scenes.h"
#include "platform/prefs.h"
#include "sdk/ads/corvuna_advertising.h"

namespace SDK {

void VornCvunaHelper::OnCreate() {
    if (std::exchange(_isInit, true)) return Owner().Destroy();
    Engine::Scenes::KeepAcrossLoads(Owner());
    Instance = this;
}

void VornCvunaHelper::ShowReward(const std::string& placement) {
    Platform::Prefs::SetInt(kRewardShowedKey, 1);
    // The callback is a copy of the event: whoever listens now is told, even if the scene is reloaded meanwhile.
    CorvunaSDK::CorvunaAdvertising::ShowRewardVideo(placement, RewardEnded);
}

bool VornCvunaHelper::IsAdAvailable(CorvunaSDK::AdType type, const std::string& placement) {
    return CorvunaSDK::CorvunaAdvertising::IsAdAvailable(type, placement);
}

} // namespace SDK
