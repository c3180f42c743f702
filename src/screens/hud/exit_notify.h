#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The dot on the home button: something new waits on the map.
class ExitNotify : public Component {
public:
    static void Describe(Table<ExitNotify> table);
    /// Stored, so that it also reaches a button that does not exist yet.
    static void Notify(bool active);

private:
    void OnCreate() override;

    Ref<SceneObject> notifyObj;
    static inline Ref<ExitNotify> _instance;
};

} // namespace Game
