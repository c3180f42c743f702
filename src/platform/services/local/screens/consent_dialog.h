#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Platform::Services {

/// The screen of the local consent form. It destroys itself when it is answered.
class ConsentDialog final : public Engine::Component {
public:
    static void Describe(Engine::Table<ConsentDialog> table);

    /// Opens one that outlasts scene loads, with `earlierAnswer` marked.
    static Engine::Ref<ConsentDialog> Open(std::optional<bool> earlierAnswer);

    Engine::Event<bool> Answered;

private:
    void Answer(bool consents);

    Engine::Ref<Engine::SceneObject> consentMark, refusalMark;
};

} // namespace Platform::Services
