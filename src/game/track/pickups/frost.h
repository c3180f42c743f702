#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/tween.h"
#include "foundation/prelude.h"

namespace Game::LevelThings {

/// The frost over the screen: it fades the image on its object.
class FrozenImage : public Component {
public:
    static inline Ref<FrozenImage> Instance;

    static void Describe(Table<FrozenImage> table);

    void Activate() { FadeTo(kWhite); }
    void Disable() { FadeTo(kClear); }

private:
    void OnCreate() override;
    void FadeTo(Color color);

    float animTime = 0.3f;

    Tween _fade;
};

/// A trigger that frosts the screen while the driver is inside it or another of its kind.
class FrozenArea : public Component, public ITriggerListener {
public:
    /// Forgets the zones that the driver is in; runs before each level load.
    static void Clear() { _vals = 0; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static inline int _vals = 0;
};

} // namespace Game::LevelThings
