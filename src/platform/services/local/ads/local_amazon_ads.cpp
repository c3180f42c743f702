/*
 * Plays the Amazon ad service locally: settings go into a journal, and a bid request is answered
 * later through one of its two callbacks. The outcome depends on the device's network and on the
 * failure set for "prebid". Two flags remember what was last set, so that the getters can report
 * it, and `AmazonAds` hands out the one instance.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/enum_names.h"
#include "platform/device.h"
#include "platform/services/amazon_ads.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

constexpr int kNoNetworkCode = 1, kNoBidCode = 2;

class LocalAmazonAds final : public IAmazonAds {
public:
    std::string SdkVersion() const override { return "local"; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsTestMode() const override { return false; }
    bool IsLocationEnabled() const override { return _isLocationEnabled; }

    void Initialize(std::string_view appId) override {
        _isInitialized = true;
        // The id itself stays out of the journal; only whether it is empty is noted.
        _journal.Call("initialize", {{"has_app_id", !appId.empty()}});
    }

    void EnableLogging(bool isEnabled) override { _journal.Call("enableLogging", {{"enabled", isEnabled}}); }

    void UseGeoLocation(bool isUsed) override {
        _isLocationEnabled = isUsed;
        _journal.Call("useGeoLocation", {{"enabled", isUsed}});
    }

    void SetMraidPolicy(std::string_view policy) override {
        _journal.Call("setMraidPolicy", {{"policy", std::string(policy)}});
    }

    void SetAdNetworkInfo(std::string_view network) override {
        _journal.Call("setAdNetworkInfo", {{"network", std::string(network)}});
    }

    void SetMraidSupportedVersions(const std::vector<std::string>& versions) override {
        // The list becomes one text: "1.0" and "2.0" give "1.0,2.0", and an empty list gives an
        // empty text.
        _journal.Call("setMraidSupportedVersions", {{"versions", fmt::to_string(fmt::join(versions, ","))}});
    }

    void RequestBid(const BidRequest& request, std::function<void(const AdError&)> failed,
                    std::function<void(const AdBid&)> succeeded) override {
        _journal.Call("requestBid", {{"format", Engine::EnumName(request.AdFormat)},
                                     {"slot", request.SlotId},
                                     {"width", request.Size.x},
                                     {"height", request.Size.y}});
        // The request is in the journal by now, but neither callback will be called for it.
        if (OutsideWorld::Failure("prebid") == "Silent") return;
        // The slot and both callbacks are copied, since `request` is a reference that may be gone
        // when the answer comes.
        OutsideWorld::AnswerLater("prebid", [slot = request.SlotId, failed, succeeded] {
            if (!Device::IsOnline()) return failed({kNoNetworkCode, "No network"});
            // The failure is looked up again here, so one set while the request was under way
            // still counts. Being offline is tested first and wins, giving code 1 even under
            // "NoBid". Other failure texts end in a bid.
            if (OutsideWorld::Failure("prebid") == "NoBid") return failed({kNoBidCode, "No bid"});
            succeeded({slot});
        });
    }

private:
    Journal _journal{"amazon"};
    bool _isInitialized = false;
    bool _isLocationEnabled = false;
};

} // namespace

IAmazonAds& AmazonAds() {
    static LocalAmazonAds amazon;
    return amazon;
}

} // namespace Platform::Services
