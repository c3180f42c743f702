/*
 * Plays the AppMetrica SDK locally by writing its calls and events to a journal, with only the
 * presence of the API key noted.
 */
#include "platform/services/appmetrica.h"
#include "platform/services/local/journal.h"

namespace Platform::Services {
namespace {

class LocalAppMetrica final : public IAppMetrica {
public:
    void Activate(std::string_view apiKey, bool isLogEnabled) override {
        _journal.Call("activate", {{"has_api_key", !apiKey.empty()}, {"logs", isLogEnabled}});
    }

    void ReportEvent(std::string_view event, std::string_view propertiesJson) override {
        // The properties arrive as JSON text, so `Write` parses them into the line; `Event` takes
        // typed fields instead.
        _journal.Write(Journal::kLogEvent, event, propertiesJson);
    }

    void SendEventsBuffer() override { _journal.Call("sendEventsBuffer"); }

private:
    Journal _journal{"appmetrica"};
};

} // namespace

IAppMetrica& AppMetrica() {
    static LocalAppMetrica appMetrica;
    return appMetrica;
}

} // namespace Platform::Services
