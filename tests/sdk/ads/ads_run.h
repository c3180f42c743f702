#pragma once

#include "sdk/ads/corvuna_advertising.h"
#include "sdk/sdk_run.h"

namespace Testing {

/// The SDK alone in a scene, with its advertising switched on.
class AdsRun : public SdkRun {
public:
    using Ads = CorvunaSDK::CorvunaAdvertising;

    /// Seconds in which a video has played to its end, closed, and waited for any late reward.
    static constexpr float kWholeVideo = 5;

    AdsRun() { Settings().CoreSettings().SetAdvertisingEnabled(true); }

    void Start(std::string_view services = "{}") {
        SetServices(services);
        StartQuietly();
    }

    /// A callback that notes its result in `Heard`.
    CorvunaSDK::AdCallback Listener() {
        return [this](CorvunaSDK::AdActionResultType result) { Heard.push_back(Engine::EnumName(result)); };
    }

    /// Notes the facade's events in `Heard` too.
    void FollowEvents() {
        const auto follow = [this](Engine::Event<CorvunaSDK::AdType>& event, const char* name) {
            event.Subscribe(this, [this, name](CorvunaSDK::AdType) { Heard.emplace_back(name); });
        };
        follow(Ads::OnAdLoaded, "loaded");
        follow(Ads::OnAdTryShow, "try");
        follow(Ads::OnAdOpened, "opened");
        follow(Ads::OnAdShowFailed, "failed");
        follow(Ads::OnAdClicked, "clicked");
        follow(Ads::OnAdClosed, "closed");
        Ads::OnRewardedVideoAdRewarded.Subscribe(this, [this] { Heard.emplace_back("rewarded"); });
    }

    static bool HasVideo() { return Ads::IsAdAvailable(CorvunaSDK::AdType::RewardedVideo, "p"); }

    /// The properties of each `call` in a journal.
    static std::vector<nlohmann::ordered_json> Calls(const std::string& provider, const std::string& call) {
        std::vector<nlohmann::ordered_json> calls;
        for (const auto& line : ReadJournal(provider)) {
            if (line["call"] == call) calls.push_back(line["properties"]);
        }
        return calls;
    }

    static size_t Sent(const std::string& event) { return ReadJournal("nimbo", event).size(); }

    Lines Heard;
};

} // namespace Testing
