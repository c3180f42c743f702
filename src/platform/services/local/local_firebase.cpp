/*
 * Plays the Firebase SDK locally: calls and analytics events go into a journal, and the dependency
 * check is answered later with a status text.
 */
#include "engine/core/enum_names.h"
#include "platform/services/firebase.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

class LocalFirebase final : public IFirebase {
public:
    void CheckAndFixDependencies(std::function<void(const std::string&)> answer) override {
        _journal.Call("checkAndFixDependencies");
        // The failure is read now, not when the answer comes, and its text is itself the status
        // handed over; with none set, that is `kAvailable`. The view is copied into a string that
        // the pending answer owns.
        const std::string_view failure = OutsideWorld::Failure("firebase");
        OutsideWorld::AnswerLater(
            "firebase", std::bind_front(std::move(answer), std::string(failure.empty() ? kAvailable : failure)));
    }

    void CreateDefaultApp() override { _journal.Call("createDefaultApp"); }
    void SetLogLevel(LogLevel level) override { _journal.Call("setLogLevel", {{"level", Engine::EnumName(level)}}); }

    void LogEvent(std::string_view event, const std::vector<Parameter>& parameters) override {
        Journal::Fields properties;
        for (const Parameter& parameter : parameters) {
            // Visiting the value passes it on with its own type, so a number is not journaled as
            // text.
            std::visit([&](const auto& value) { properties.emplace_back(parameter.Name, value); }, parameter.Value);
        }
        _journal.Event(event, properties);
    }

private:
    Journal _journal{"firebase"};
};

} // namespace

IFirebase& Firebase() {
    static LocalFirebase firebase;
    return firebase;
}

} // namespace Platform::Services
