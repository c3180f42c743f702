#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The switch that says whether placers and tiled road meshes build their content.
class GeneratorsController {
public:
    /// Start-up hook: switches the generators on.
    static void InitInGame() { ChangeValue(true); }

    /// Raises `ChangeStateEvent` also when the value is the same.
    static void ChangeValue(bool value) {
        EnableGenerators = value;
        ChangeStateEvent(value);
    }

    static inline bool EnableGenerators = false;
    static inline Event<bool> ChangeStateEvent;
};

} // namespace Game
