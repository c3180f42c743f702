/*
 * Turns each analytics call into an entry in one shared journal and does nothing further with it.
 */
#include "platform/services/game_analytics.h"
#include "platform/services/local/journal.h"

namespace Platform::Services {
namespace {

class LocalGameAnalytics final : public IGameAnalytics {
public:
    void SetInfoLogInBuild(bool isEnabled) override { _journal.Call("setInfoLogInBuild", {{"enabled", isEnabled}}); }

    // Only whether each key is non-empty is recorded, never its text, so an entry shows that a key
    // was missing without revealing one that was given.
    void Initialize(std::string_view gameKey, std::string_view secretKey) override {
        _journal.Call("initialize", {{"has_game_key", !gameKey.empty()}, {"has_secret_key", !secretKey.empty()}});
    }

    void SubscribeIronSourceImpressions() override { _journal.Call("subscribeIronSourceImpressions"); }
    void SubscribeMaxImpressions() override { _journal.Call("subscribeMaxImpressions"); }

private:
    Journal _journal{"gameanalytics"};
};

} // namespace

IGameAnalytics& GameAnalytics() {
    static LocalGameAnalytics gameAnalytics;
    return gameAnalytics;
}

} // namespace Platform::Services
