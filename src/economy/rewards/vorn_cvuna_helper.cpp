#include "economy/rewards/vorn_cvuna_helper.h"

#include "engine/scene/scenes.h"
#include "platform/prefs.h"

namespace SDK {

void VornCvunaHelper::OnCreate() {
    if (std::exchange(_isInit, true)) return Owner().Destroy();
    Engine::Scenes::KeepAcrossLoads(Owner());
    Instance = this;
}

// Provisional, until the advertising facade exists.
void VornCvunaHelper::ShowReward(const std::string&) {
    Platform::Prefs::SetInt(kRewardShowedKey, 1);
    RewardEnded(CorvunaSDK::AdActionResultType::NotAvailable);
}

bool VornCvunaHelper::IsAdAvailable(CorvunaSDK::AdType, const std::string&) {
    return false;
}

} // namespace SDK
