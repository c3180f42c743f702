#pragma once

#include "vehicle/parts/part.h"

namespace Game {

/// A part that shatters when it hits the level hard enough. Its first child is its model.
class BreakablePart : public Part {
public:
    Ref<SceneObject> Debris() const { return _debris; }
    float DestroyForce() const { return _destroyForce; }
    /// Sets the extra impulse that the part withstands; a second call replaces the first.
    void AddAddedBreakForce(float amount) { _addedBreakForce = amount; }
    /// Shatters the part.
    virtual void Explosion();

    Event<> OnBreak;

protected:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SceneObject> _debris; ///< Switched on when the part shatters.
    float _destroyForce = 10; ///< The collision impulse above which it does.

private:
    float _addedBreakForce = 0;
};

} // namespace Game
