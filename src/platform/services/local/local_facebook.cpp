/*
 * Plays the Facebook SDK locally: calls go into a journal, and `Init` is answered later through
 * its callback. The failure set for "facebook" decides whether the SDK then counts as initialized.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/services/facebook.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

class LocalFacebook final : public IFacebook {
public:
    void Init(std::function<void()> done) override {
        _journal.Call("init");
        OutsideWorld::AnswerLater("facebook", [this, done = std::move(done)] {
            // The flag is set before `done` runs, so that the callback can ask `IsInitialized`. A
            // failure leaves it false, but `done` is called either way; callers must check the
            // flag.
            _isInitialized = OutsideWorld::Failure("facebook").empty();
            done();
        });
    }

    bool IsInitialized() const override { return _isInitialized; }

    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        _journal.Call("setDataProcessingOptions",
                      {{"options", fmt::to_string(fmt::join(options, ","))}, {"country", country}, {"state", state}});
    }

    void SetAdvertiserTrackingEnabled(bool isEnabled) override {
        _journal.Call("setAdvertiserTrackingEnabled", {{"enabled", isEnabled}});
    }

    void SetAdvertiserIdCollectionEnabled(bool isEnabled) override {
        _journal.Call("setAdvertiserIdCollectionEnabled", {{"enabled", isEnabled}});
    }

    void ActivateApp() override { _journal.Call("activateApp"); }

private:
    Journal _journal{"facebook"};
    bool _isInitialized = false;
};

} // namespace

IFacebook& Facebook() {
    static LocalFacebook facebook;
    return facebook;
}

} // namespace Platform::Services
