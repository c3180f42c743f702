/*
 * Stands in for the event library by writing its calls to a journal. Most calls go through Note,
 * which adds the instance name to the arguments; those that carry a JSON text write it directly.
 * The one state kept between calls is the set of A/B properties of each instance, which
 * SetAbProperties fills, LogEvent attaches to events and ClearAbProperties drops.
 */
#include <map>

#include "platform/services/local/journal.h"
#include "platform/services/nimbo_library.h"

namespace Platform::Services {
namespace {

class LocalNimboLibrary final : public INimboLibrary {
public:
    void Init(Text instance, Text apiKey, Text userId) override {
        // The key is reduced to a flag, while the user id is written as it is.
        Note("init", instance, {{"has_api_key", !apiKey.empty()}, {"user_id", std::string(userId)}});
    }

    void LogEvent(Text instance, Text event, Text propertiesJson, bool outOfSession) override {
        Journal::Fields extra;
        // The field appears only when true, so its absence from an entry means an event inside the
        // session.
        if (outOfSession) extra.emplace_back("out_of_session", true);
        for (const auto& [test, groups] : _abProperties[std::string(instance)]) {
            // Each stored group text becomes a field of its own. After SetAbProperties("main",
            // "shop", ...), an event of "main" carries "ab_shop", and an event of another instance
            // does not.
            extra.emplace_back("ab_" + test, Journal::Nested{groups});
        }
        _journal.Write(Journal::kLogEvent, event, propertiesJson, extra);
    }

    void SetAbProperties(Text instance, Text event, Text propertiesJson) override {
        // Kept cut, as every later event carries them.
        _abProperties[std::string(instance)][std::string(event)] = Journal::Bounded(propertiesJson);
        _journal.Write("setAbProperties", event, propertiesJson);
    }

    void ClearAbProperties(Text instance) override {
        // Drops all names of this instance at once; erasing an instance that has none does
        // nothing.
        _abProperties.erase(std::string(instance));
        Note("clearAbProperties", instance);
    }

    void SetMinTimeBetweenSessionsMillis(Text instance, int64_t milliseconds) override {
        Note("setMinTimeBetweenSessionsMillis", instance, {{"milliseconds", milliseconds}});
    }

    void SetLibraryName(Text instance, Text libraryName) override {
        Note("setLibraryName", instance, {{"name", std::string(libraryName)}});
    }

    void SetTrackingOptions(Text, Text optionsJson) override { _journal.Write("setTrackingOptions", {}, optionsJson); }
    void SetServer(Text instance, Text server) override {
        Note("setServer", instance, {{"server", std::string(server)}});
    }
    void SetDebug(Text instance, bool isDebug) override { Note("setDebug", instance, {{"enabled", isDebug}}); }
    void EnableForegroundTracking(Text instance) override { Note("enableForegroundTracking", instance); }
    void EnableCoppaControl(Text instance) override { Note("enableCoppaControl", instance); }
    void DisableCoppaControl(Text instance) override { Note("disableCoppaControl", instance); }
    void UploadEvents(Text instance) override { Note("uploadEvents", instance); }
    std::string GetLibraryVersion(Text) override { return "local"; }

private:
    // Takes the arguments by value so that the instance can be appended to them, which puts it
    // last in the entry.
    void Note(Text call, Text instance, Journal::Fields arguments = {}) {
        arguments.emplace_back("instance", std::string(instance));
        _journal.Call(call, arguments);
    }

    Journal _journal{"nimbo"};
    /// By instance, then by the name under which they were set.
    std::map<std::string, std::map<std::string, std::string>> _abProperties;
};

} // namespace

INimboLibrary* NimboLibrary() {
    static LocalNimboLibrary library;
    return &library;
}

} // namespace Platform::Services
