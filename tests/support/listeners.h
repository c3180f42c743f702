#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"

namespace Testing {

/// Subscriptions that end with this object, so that their handlers may use a test's own variables. A static event
/// outlives the test, and a subscription that stayed would call into freed memory in the next test that the same
/// process runs. Declare it after the variables that the handlers use, and after whatever owns the events.
///
///     std::vector<std::string> lines;
///     Listeners listeners;
///     listeners.Hear(Log::Written(), [&](Log::Severity, std::string_view line) { lines.emplace_back(line); });
class Listeners {
public:
    Listeners() = default;
    ~Listeners() {
        for (const auto& end : _ends) end();
    }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    template <class... Args>
    void Hear(Engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        const Engine::Subscription id = event.SubscribeUnowned(std::move(handler));
        _ends.push_back([&event, id] { event.Unsubscribe(id); });
    }

private:
    std::vector<std::function<void()>> _ends;
};

} // namespace Testing
