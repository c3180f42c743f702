#pragma once

#include "engine/core/event.h"
#include "sdk/core/locator/bind_info.h"

namespace CorvunaSDK {

/// The SDK's own lock reasons.
namespace AdvertisingConstants {
inline constexpr std::string_view WebViewLockReason = "DisplayWebView";
inline constexpr std::string_view ConcentFormLockReason = "DisplayCMP";
} // namespace AdvertisingConstants

/// Holds banners and interstitials back while the web view or the consent form is on screen.
class AdvertisingMediator final : public Engine::Object, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;

private:
    void LockBetween(Engine::Event<>& shown, Engine::Event<>& closed, std::string_view reason);
};

} // namespace CorvunaSDK
