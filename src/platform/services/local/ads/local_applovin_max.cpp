/*
 * Plays the AppLovin MAX SDK locally: privacy and debug settings only go into a journal, while the
 * start is answered later and waits for the network. `Initialize` leads to `FinishStart`, which
 * fills the configuration and then raises `SdkInitialized`. The three ad formats are separate
 * objects that write to the same journal as the SDK itself.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/device.h"
#include "platform/services/applovin_max.h"
#include "platform/services/local/ads/local_ad_formats.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

/// Seconds between looks at the network while the start waits for it.
constexpr float kOfflineRetryDelay = 1;
/// The code for an unknown country.
constexpr const char* kCountryCode = "ZZ";

class LocalAppLovinMax final : public IAppLovinMax {
public:
    std::string Version() const override { return "local"; }
    void SetHasUserConsent(bool hasConsent) override { NoteFlag("setHasUserConsent", hasConsent); }
    void SetIsAgeRestrictedUser(bool isRestricted) override { NoteFlag("setIsAgeRestrictedUser", isRestricted); }
    void SetDoNotSell(bool doNotSell) override { NoteFlag("setDoNotSell", doNotSell); }
    // Only the presence of a key is noted, never the key.
    void SetSdkKey(std::string_view key) override { _journal.Call("setSdkKey", {{"has_key", !key.empty()}}); }
    void SetVerboseLogging(bool isVerbose) override { NoteFlag("setVerboseLogging", isVerbose); }
    void SetCreativeDebuggerEnabled(bool isEnabled) override { NoteFlag("setCreativeDebuggerEnabled", isEnabled); }
    void ShowMediationDebugger() override { _journal.Call("showMediationDebugger"); }

    void Initialize(const std::vector<std::string>& adUnitIds) override {
        _journal.Call("initialize", {{"ad_units", fmt::to_string(fmt::join(adUnitIds, ","))}});
        OutsideWorld::AnswerLater("ad_sdk", [this] { FinishStart(); });
    }

    const MaxConfiguration& Configuration() const override { return _configuration; }
    IMaxFullScreenAds& Rewarded() override { return _rewarded; }
    IMaxFullScreenAds& Interstitials() override { return _interstitials; }
    IMaxBanners& Banners() override { return _banners; }

private:
    void NoteFlag(std::string_view call, bool value) { _journal.Call(call, {{"value", value}}); }

    void FinishStart() {
        // Being offline delays the start and does not fail it. If the network returns 2.5 seconds
        // after the first look, the looks at about 0, 1 and 2 seconds try again and the one at 3
        // finishes.
        if (!Device::IsOnline()) return OutsideWorld::AnswerAfter(kOfflineRetryDelay, [this] { FinishStart(); });
        // Any failure set for "ad_sdk" makes the first field false, but the event below is raised
        // all the same. The configuration is stored first, so that a listener calling
        // `Configuration` finds the new one.
        _configuration = {OutsideWorld::Failure("ad_sdk").empty(), kCountryCode};
        SdkInitialized(_configuration);
    }

    // Must stay above the formats: they keep a reference to it, so it has to be built before them
    // and destroyed after them.
    Journal _journal{"applovin"};
    MaxConfiguration _configuration;
    LocalFullScreenAds _rewarded{_journal, "REWARDED", "ads/video"};
    LocalFullScreenAds _interstitials{_journal, "INTER", "ads/interstitial"};
    LocalBanners _banners{_journal, "BANNER", "ads/banner"};
};

} // namespace

IAppLovinMax& AppLovinMax() {
    static LocalAppLovinMax max;
    return max;
}

} // namespace Platform::Services
