#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game::LevelThings {

/// A trigger that pays the first vehicle part to touch it. Coins lie only on a world's newest level.
class Coin : public Component, public ITriggerListener {
public:
    static constexpr int kValue = 5;
    static inline Event<> CollectEvent;

    static void Describe(Table<Coin> table);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> particle; ///< Left where the coin was.

    bool _collected = false;
};

} // namespace Game::LevelThings
