#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Platform::Services {

/// The screen of the local store review. It destroys itself when it is answered.
class ReviewDialog final : public Engine::Component {
public:
    static void Describe(Engine::Table<ReviewDialog> table);
    /// Opens one that outlasts scene loads.
    static Engine::Ref<ReviewDialog> Open();

    Engine::Event<int> Answered; ///< With the stars; 0 for none.

private:
    void Answer(int stars);
};

} // namespace Platform::Services
