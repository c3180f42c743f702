/*
 * Starts the scene load first, so that it overlaps with the waits, and holds the scene back until
 * the last line of the routine. The bar follows time, not the load: about one second in all, plus
 * any wait for the SDK.
 */
#include "screens/loading/loading_screen.h"

#include "engine/scene/scenes.h"
#include "platform/prefs.h"
#include "sdk/consent/privacy/privacy_policy_service.h"
#include "sdk/core/corvuna.h"

namespace Game {
namespace {

constexpr int kGameSceneIndex = 1;
/// The bar stands still just above this until the SDK has started.
constexpr float kSdkMark = 0.6f;

} // namespace

using CorvunaSDK::Corvuna;

void LoadingScreen::Describe(Table<LoadingScreen> table) {
    table.Required<&LoadingScreen::fillLoad>("fillLoad");
}

void LoadingScreen::OnFirstRun() {
    Routines::Start(this, LoadMainScene());
}

Routine LoadingScreen::LoadMainScene() {
    Scenes::LoadInBackground(Scenes::NameAt(kGameSceneIndex));
    for (float progress = 0; progress <= 1;) {
        // Up to the mark the bar always moves; beyond it, only once the SDK is up.
        if (progress <= kSdkMark || Corvuna::IsInitialized()) progress += Time::Delta();
        fillLoad->SetFillAmount(progress);
        co_await WaitFrames(1);
    }
    while (!Corvuna::IsInitialized()) co_await WaitFrames(1);
    while (Platform::Prefs::GetInt(CorvunaSDK::PrivacyPolicyConstants::GdprKey) == 0) co_await WaitFrames(1);
    Scenes::AllowActivation();
}

} // namespace Game
