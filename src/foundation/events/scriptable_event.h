#pragma once

#include <any>

#include "foundation/prelude.h"

namespace Utils::CustomEvents {

/// A named notification that code or an event list raises, and that `EventHandler`s forward to wired reactions.
class ScriptableEvent : public Asset {
public:
    static void Describe(Table<ScriptableEvent> table);
    /// The asset `name` of the "Events" settings folder.
    static Shared<ScriptableEvent> Load(const std::string& name);

    void Invoke() const { OnInvoke(); }

    Event<> OnInvoke;
};

/// A named notification with a sender and a value of any type.
class ScriptableEventBus : public Asset {
public:
    static Shared<ScriptableEventBus> Load(const std::string& name);

    template <class T>
    void Invoke(Ref<Object> sender, const T& data) const {
        if (OnInvoke.HasSubscribers()) OnInvoke(sender, std::any(data));
    }

    Event<Ref<Object>, const std::any&> OnInvoke;
};

} // namespace Utils::CustomEvents
