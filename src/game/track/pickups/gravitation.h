#pragma once

#include "foundation/prelude.h"

namespace Game::LevelThings {

/// Sets the world's gravity for as long as it is switched on.
class Gravitation : public Component {
public:
    static constexpr Vec3 kNormal{0, -20, 0};
    /// With the new gravity, when one is switched on; not when it is switched off.
    static inline Event<Vec3> GravitationChangedEvent;

    static void Describe(Table<Gravitation> table);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 gravitation = kNormal;
};

} // namespace Game::LevelThings
