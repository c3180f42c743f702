#pragma once

#include <any>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

class Reader;
class Remapper;
class Writer;
struct MethodInfo;

/// A field that designers fill with calls, each a target, a method and perhaps an argument:
///
///     [{"target": "Window", "method": "SetActive", "argument": true}, {"target": "Fade", "method": "FadeScreen.Show"}]
class EventList {
public:
    /// Makes the calls in order, skipping destroyed targets, then tells the `Listeners`.
    void Invoke() const;
    /// For code that wants to hear the event too. Listeners are not copied with the object.
    Event<>& Listeners() { return _listeners; }

    void Read(const Reader& from);
    void Write(const Writer& to) const;
    void Remap(const Remapper& remap);

private:
    struct Call {
        Handle target;
        const MethodInfo* method = nullptr;
        std::any argument;
    };

    static Call ReadCall(const Reader& from);

    std::vector<Call> _calls;
    Event<> _listeners;
};

} // namespace Engine
