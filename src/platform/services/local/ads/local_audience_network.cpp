/*
 * Plays the Audience Network SDK locally by writing its two calls to a journal; nothing is
 * answered and no state is kept.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/services/audience_network.h"
#include "platform/services/local/journal.h"

namespace Platform::Services {
namespace {

class LocalAudienceNetwork final : public IAudienceNetwork {
public:
    std::string SdkBuild() const override { return "local"; }
    void Initialize() override { _journal.Call("initialize"); }

    void SetDataProcessingOptions(const std::vector<std::string>& options) override {
        // The options become one text, "A" and "B" giving "A,B"; an empty list is noted as an
        // empty text.
        _journal.Call("setDataProcessingOptions", {{"options", fmt::to_string(fmt::join(options, ","))}});
    }

private:
    Journal _journal{"audience_network"};
};

} // namespace

IAudienceNetwork& AudienceNetwork() {
    static LocalAudienceNetwork network;
    return network;
}

} // namespace Platform::Services
